// The SQL window ("Query"): SQL typed or loaded from a file, run against
// the destination database; the rows of a query in an editable grid, the
// rows a script changed and its messages in the info panel. Define lines
// give values to "&&name" references; a long statement can be stopped.
#pragma once

#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <memory>
#include <string>

#include "ui/UDefinedValuesParser.h"
#include "ui/USqlMruList.h"

class QAction;
class QPlainTextEdit;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class TDBObjectFactory;
class TPanDBGrid;
class TSqlResultModel;
class TTextViewerForm;

class TSqlForm : public QWidget {
  Q_OBJECT

public:
  // The factory (not owned) gives the connection.
  explicit TSqlForm(TDBObjectFactory& dbFactory, QWidget* parent = nullptr);
  ~TSqlForm() override;

  // Replaces the editor's text.
  void SetSqlText(const QString& text);
  QString SqlText() const;
  // Replaces the editor's text with the file's.
  void LoadSqlFile(const QString& fileName);
  const QString& FileName() const { return FFileName; }

  // "Run": the selected text, or all of it.
  void RunSql();
  // Stops the statement running now.
  void Stop();
  bool Running() const { return FRunning; }
  // "Save Sql" to this file: false when the editor is empty.
  bool SaveSqlFile(const QString& fileName);

  // The text in a window of its own, run at once, shown modally.
  static void RunModal(TDBObjectFactory& dbFactory, const QString& sql, QWidget* parent);

  // The grid's navigator commands.
  void Post();
  QAction& Command(const QString& caption) const;

  QPlainTextEdit& Editor() const { return *FEditor; }
  TPanDBGrid& Grid() const { return *FGrid; }
  TSqlResultModel& Model() const { return *FModel; }
  QString InfoText() const;
  bool InfoIsError() const { return FInfoError; }
  bool GridShown() const;
  QString StatusText() const;
  TDefinedValuesParser& Parser() { return FParser; }
  TTextViewerForm& TextViewer() const { return *FTextViewer; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  QAction* AddCommand(QToolBar& bar, const QString& caption, const QString& hint,
                      const QString& icon, QStyle::StandardPixmap fallback,
                      void (TSqlForm::*command)());
  void CreateSideBar(QToolBar& bar);
  void CreateNavigator(QToolBar& bar);
  void CreateGridMenu();
  // Run's steps: the statements, then the outcome.
  void Execute();
  void RunScript(const std::string& script);
  void RunQuery(const std::string& script);
  // The rows of the open result, or -1 when they cannot be counted.
  long long CountRecords() const;
  void ShowGrid();
  void ShowInfo();
  // The info panel's text, line by line; an error line turns it all red.
  void SetInfo(const QString& text, bool error);
  void AppendInfo(const QString& line, bool error);
  // The info lines into the panel, red after an error.
  void ShowInfoLines();
  void ShowValue(const QModelIndex& index);
  // Commands.
  void OpenSqlFileCommand();
  void SaveSqlCommand();
  void Clear();
  void ToggleWordWrap();
  void ChooseGridFont();
  void CopyFromGrid();
  void PasteToGrid();
  void MoveTo(int row);
  void InsertRow();
  void DeleteRow();
  void EditCell();
  void CancelRow();
  void Refresh();
  void UpdateNavigator();
  QString AskFileName(bool saving);
  std::string AskValue(const std::string& name);

  TDBObjectFactory& FDBFactory;
  QString FFileName;
  TDefinedValuesParser FParser;
  TSqlMruList FMruList;
  QPlainTextEdit* FEditor;
  QStackedWidget* FPanels;
  QWidget* FGridPanel;
  TPanDBGrid* FGrid;
  TSqlResultModel* FModel;
  QPlainTextEdit* FInfo;
  QStatusBar* FStatus;
  TTextViewerForm* FTextViewer;
  QToolBar* FSideBar;
  QAction* FStopCommand = nullptr;
  QStringList FInfoLines;
  bool FInfoError = false;
  bool FCountRecords = true;
  // The rows of the last result; -1 when they were not counted.
  long long FRecordCount = -1;
  bool FRunning = false;
  bool FStopRequested = false;
  int FAffected = 0;
  double FElapsedMs = 0;
};
