// The SQL window ("Query"): SQL typed or loaded from a file, run against
// the destination database; the rows of a query in an editable grid, the
// rows a script changed and its messages in the info panel. Define lines
// give values to "&&name" references; a long statement can be stopped.
//
// Every statement runs on the window's own worker (TSqlWorker), on a
// connection of the window's own: the window's thread never runs one, and
// a Stop, an error or a rollback here never reaches another window. Run,
// Post and the count return at once; what they bring is shown when it
// arrives.
#pragma once

#include <QStringList>
#include <QElapsedTimer>
#include <QStyle>
#include <QWidget>
#include <memory>
#include <string>

#include "db/UDefinedValuesParser.h"
#include "db/USqlRunner.h"
#include "ui/USqlMruList.h"

class QAction;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;
class TDBObjectFactory;
class TPanDBGrid;
class TSqlResultModel;
class TSqlWorker;
class QTabWidget;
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

  // "Run": the selected text, or all of it. Returns at once; ran follows
  // when the statements have run and the rows shown are counted.
  void RunSql();
  // Stops the statement running now (this window's only).
  void Stop();
  // A run, its count or a post is going on.
  bool Running() const { return FRunning; }
  // "Run in one transaction": the statements of a run commit together or
  // not at all. Remembered for the next window.
  bool OneTransaction() const;
  void SetOneTransaction(bool on);
  // "Save Sql" to this file: false when the editor is empty.
  bool SaveSqlFile(const QString& fileName);

  // The text in a window of its own, run at once, shown modally.
  static void RunModal(TDBObjectFactory& dbFactory, const QString& sql, QWidget* parent);

  // The grid's navigator commands. Post returns at once; posted follows.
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

signals:
  // A run ended (its rows counted, when they are).
  void ran();
  // A post ended; error empty when every change was written.
  void posted(const QString& error);

protected:
  void showEvent(QShowEvent* event) override;
  // Asks what becomes of changes not yet posted: Save, Discard or Cancel.
  void closeEvent(QCloseEvent* event) override;

private:
  QAction* AddCommand(QToolBar& bar, const QString& caption, const QString& hint,
                      const QString& icon, QStyle::StandardPixmap fallback,
                      void (TSqlForm::*command)());
  void CreateSideBar(QToolBar& bar);
  void CreateNavigator(QToolBar& bar);
  void CreateGridMenu();
  void CreatePaneKeys();
  // The focus to the other pane: the editor, or the result or messages.
  void FocusOtherPane();
  // Run's steps: the text to run, then what came of it.
  void Execute();
  void RunFinished(const TSqlRunOutcome& outcome);
  // The statements, each with its changes or its error.
  void ListStatements(const TSqlRunOutcome& outcome);
  // The status of a result: its count (when it is counted) and the time.
  void ShowResultStatus();
  void EndRun();
  void SetRunning(bool running);
  void ShowGrid();
  void ShowInfo();
  // The info panel's text, line by line; an error line turns it all red.
  void SetInfo(const QString& text, bool error);
  // A line more; shown at the next ShowInfoLines.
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
  // The last row: counted first when the count is not known.
  void MoveToLast();
  void InsertRow();
  void DeleteRow();
  void EditCell();
  void CancelRow();
  void Refresh();
  void UpdateNavigator();
  QString AskFileName(bool saving);
  static bool StoredOneTransaction();
  void RememberOneTransaction();
  std::string AskValue(const std::string& name);

  TDBObjectFactory& FDBFactory;
  // Declared first, destroyed last but explicitly first in the destructor:
  // the worker joins before anything its answers reach goes.
  std::unique_ptr<TSqlWorker> FWorker;
  QString FFileName;
  TDefinedValuesParser FParser;
  TSqlMruList FMruList;
  QPlainTextEdit* FEditor;
  QTabWidget* FPanels;
  QWidget* FGridPanel;
  TPanDBGrid* FGrid;
  TSqlResultModel* FModel;
  QPlainTextEdit* FInfo;
  QStatusBar* FStatus;
  TTextViewerForm* FTextViewer;
  QToolBar* FSideBar;
  QAction* FStopCommand = nullptr;
  QAction* FRunCommand = nullptr;
  QAction* FOneTransactionCommand = nullptr;
  QStringList FInfoLines;
  bool FInfoError = false;
  bool FRunning = false;
  // The window closes once the changes are posted.
  bool FCloseAfterPost = false;
  int FAffected = 0;
  double FElapsedMs = 0;
  QElapsedTimer FRunTimer;
};
