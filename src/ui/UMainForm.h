// The main window of the desktop program: the destination database as a
// tree on the left, the SQL windows as tabbed children of the work area on
// the right, and the commands of the menus and the toolbar. A dialog
// collects what a command needs; the command then calls the core.
#pragma once

#include <QMainWindow>
#include <memory>
#include <vector>

#include "ui/UDesktopServices.h"

class QMdiArea;
class QSplitter;
class QTabBar;
class QTreeWidget;
class TCrontabStore;
class TDBConvertFormManager;
class TDBFacade;
class TDBObjectFactory;
class TDBObjectView;
class TDialogFactory;
class TMDIPager;
class TSelectSourceFileTypeDlg;

class TMainForm : public QMainWindow {
  Q_OBJECT

public:
  // The window installs the session save dialog and the batch-file dialog
  // into the session manager for its lifetime.
  explicit TMainForm(const TDesktopServices& services, QWidget* parent = nullptr);
  ~TMainForm() override;

  // What the program does once the window is shown: logs on when no
  // database is open, then shows the start dialog (once a run).
  void StartUp();

  // The commands, as the menus, the toolbar and the start dialog call them.
  void Logon();
  void Logoff();
  void DatabaseInformation();
  void Import1To1();
  void ImportNTo1();
  void Open1To1Session();
  void OpenNTo1Session();
  void SqlQuery();
  void OpenSqlFile();
  void CreateBatchFile();
  void ScheduledTasks();
  void Settings();
  void ShowLog();
  void ShowHelp();
  void ShowHomepage();
  void WriteSupportEmail();
  void OpenExceptionFile();
  void CheckUpdate();
  void About();
  void ViewTableData();
  void Exit();
  // The start dialog, at any time ("Select Task").
  void ShowStartTask();
  // After a logon: the logged-on commands, the tree and the title.
  void ShowLoggedOn();

  bool LoggedOn() const;
  // The command with this caption (mnemonics ignored); nullptr for none.
  QAction* Command(const QString& caption) const;
  TMDIPager& Pager() const { return *FPager; }
  TDBConvertFormManager& FormManager() const { return *FFormManager; }
  TDialogFactory& Dialogs() const { return *FDialogs; }
  TDBObjectView& ObjectView() const { return *FObjectView; }
  QMdiArea& WorkArea() const { return *FWorkArea; }

  static constexpr const char* kLoggedOnTitle = "Kestrelmoor";
  static constexpr const char* kNotLoggedOnTitle = "Kestrelmoor -- Not Logged On";

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  QAction* AddCommand(const QString& caption, void (TMainForm::*command)(), bool needsLogon);
  void CreateCommands();
  void CreateMenus();
  void CreateToolBar();
  void CreateTreePopup();
  void UpdateCommands();
  void FillWindowMenu(QMenu& menu);
  void TileSubWindows(Qt::Orientation orientation);
public:
  // The wizards of a one-file or a folder import; a saved session to open.
  // Returns when the wizard is closed.
  void StartWizard(const QString& convertType, const QString& storeType, const QString& file);

private:
  void InstallSessionDialogs();
  void RestoreLayout();
  void SaveLayout();

  TDBObjectFactory& FDBFactory;
  TDesktopServices FServices;
  std::unique_ptr<TDialogFactory> FDialogs;
  std::unique_ptr<TDBFacade> FDBFacade;
  QSplitter* FSplitter;
  QTreeWidget* FTree;
  QTabBar* FTabs;
  QMdiArea* FWorkArea;
  TMDIPager* FPager;
  std::unique_ptr<TDBConvertFormManager> FFormManager;
  TDBObjectView* FObjectView;
  TSelectSourceFileTypeDlg* FSelectSourceType;
  std::vector<QAction*> FLoggedOnCommands;
  std::vector<QAction*> FWindowCommands;
};
