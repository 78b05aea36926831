// The tab strip of the main window: one tab per child window of the
// work area, kept in step with it. A tab selects its child; the tab's
// pop-up menu closes or renames it; closing a child removes its tab and
// activates its neighbour.
#pragma once

#include <QObject>
#include <QString>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabBar;
class QWidget;
class TTabRenameDlg;

class TMDIPager : public QObject {
  Q_OBJECT

public:
  // The area and the tab bar are not owned.
  TMDIPager(QMdiArea& area, QTabBar& tabs, QWidget& mainWindow);
  ~TMDIPager() override;

  // The content becomes a maximised child with a tab of this caption; the
  // child owns the content and is deleted when it closes.
  QMdiSubWindow* AddForm(QWidget* content, const QString& caption);
  void ActivatePage(int index);
  // Closes every child, the last first.
  void CloseAll();
  void ClosePage(int index);
  int PageCount() const;
  int ActivePage() const;
  QMdiSubWindow* Page(int index) const;
  // The tab and its child take the name; a blank name changes nothing.
  void RenamePage(int index, const QString& name);
  // Asks for the name ("Rename Tab Name").
  void RenamePageWithDialog(int index);

  QMenu& PopupMenu() const { return *FMenu; }
  // The tab the pop-up menu was opened on.
  int PopupPage() const { return FPopupPage; }

private:
  int IndexOf(const QObject* window) const;
  void ChildClosed(QObject* window);
  void ShowPopup(const QPoint& position);

  QMdiArea& FArea;
  QTabBar& FTabs;
  QMenu* FMenu;
  TTabRenameDlg* FRenameDlg;
  int FPopupPage = -1;
  bool FTabsAlive = true;
};
