// SQL window.
#include "ui/USqlForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTabWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "db/UDBConnection.h"
#include "db/UDBObjectFactory.h"
#include "db/USqlRunner.h"
#include "log/ULog.h"
#include "platform/KeyStore.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/UserInterface.h"
#include "ui/UFormControls.h"
#include "ui/UPanDBGrid.h"
#include "ui/USqlHighlighter.h"
#include "ui/USqlResultModel.h"
#include "ui/USqlWorker.h"
#include "ui/UTextViewerForm.h"

namespace {

// The same filter is used by the open dialog and the save dialog in AskFileName.
const QString kSqlFilter = "Sql file (*.sql)";
// Columns wider than this are narrowed when a result opens.
constexpr int kMaxColumnWidth = 200;
// Where the window keeps its choices.
const std::string kSettingsKey = "Software\\Tarnwick\\Kestrelmoor\\SqlWindow";

// Milliseconds as the shortest decimal number of seconds.
QString Seconds(double milliseconds) {
  // The value is divided by 1000 and printed with the fewest digits that keep it, in the user's
  // locale: 1500 ms gives "1.5", and 2000 ms gives "2".
  return QLocale().toString(milliseconds / 1000, 'f', QLocale::FloatingPointShortest);
}

} // namespace

// The worker runs on a sibling of the factory's connection, not on that connection itself, and the
// model reads its results through the worker.
TSqlForm::TSqlForm(TDBObjectFactory& dbFactory, QWidget* parent)
    : QWidget(parent), FDBFactory(dbFactory),
      FWorker(std::make_unique<TSqlWorker>(dbFactory.GetConnection().NewSibling())),
      FEditor(new QPlainTextEdit(this)), FPanels(new QTabWidget(this)),
      FGridPanel(new QWidget(this)), FGrid(new TPanDBGrid(this)),
      FModel(new TSqlResultModel(*FWorker, this)), FInfo(new QPlainTextEdit(this)),
      FStatus(new QStatusBar(this)), FTextViewer(new TTextViewerForm(this)),
      FSideBar(new QToolBar(this)) {
  setObjectName("SqlForm");
  setWindowTitle("Query");
  // The parser asks for the value of each name it needs through AskValue; a cancelled prompt gives
  // it an empty string.
  FParser.Ask = [this](const std::string& name) { return AskValue(name); };

  FEditor->setObjectName("edtSql");
  FEditor->setAccessibleName("SQL");
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Courier New is tried first, and the system's fixed-width family is the fallback.
  fixed.setFamilies({"Courier New", fixed.family()});
  FEditor->setFont(fixed);
  FEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab types a tab into the SQL instead of moving focus; F6 (CreatePaneKeys) is the way out of
  // the editor.
  FEditor->setTabChangesFocus(false);
  // The highlighter is parented to the editor's document, so it lives and dies with that document
  // and needs no member to hold it.
  new TSqlHighlighter(FEditor->document());

  FGrid->setObjectName("SqlGrid");
  FGrid->setAccessibleName("Result");
  FGrid->setModel(FModel);
  PrepareGrid(*FGrid);
  // One line per row: long values open in the viewer.
  FGrid->setWordWrap(false);
  // Each row is the font's height plus 8 pixels, which fits one line of text.
  FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + 8);
  // A single click does not start editing, because a click on a long value opens it in the viewer
  // instead (ShowValue).
  FGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  connect(FGrid, &QAbstractItemView::clicked, this, &TSqlForm::ShowValue);
  // Enter on a long value opens it, too (a double click's second click
  // lands on the viewer the first one opened).
  connect(FGrid, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    if (QApplication::mouseButtons() == Qt::NoButton)
      ShowValue(index);
  });
  // A failed fetch is reported only in the status bar; it does not change whether a run is going.
  connect(FModel, &TSqlResultModel::fetchFailed, this,
          [this](const QString& message) { FStatus->showMessage(message); });
  // Both counted and countFailed end a run that was waiting on the count, as started by
  // RunFinished, MoveToLast or Refresh; EndRun ignores them when no run is going.
  connect(FModel, &TSqlResultModel::counted, this, [this] {
    ShowResultStatus();
    EndRun();
  });
  connect(FModel, &TSqlResultModel::countFailed, this, [this] {
    ShowResultStatus();
    EndRun();
  });
  // applied answers the ApplyUpdates call in Post, and an empty error means the post succeeded.
  connect(FModel, &TSqlResultModel::applied, this, [this](const QString& error) {
    SetRunning(false);
    if (!error.isEmpty()) {
      // A refused post cancels the close that closeEvent asked for, so the window stays open with
      // the reason shown under Messages.
      FCloseAfterPost = false;
      SetInfo(error + "\n", true);
      ShowInfo();
    }
    emit posted(error);
    // close() runs closeEvent again, and that call decides whether the window really closes.
    if (FCloseAfterPost && error.isEmpty())
      close();
  });
  // The navigator's enabled states follow every reset, edit, insert and removal in the model.
  connect(FModel, &QAbstractItemModel::modelReset, this, &TSqlForm::UpdateNavigator);
  connect(FModel, &QAbstractItemModel::dataChanged, this, &TSqlForm::UpdateNavigator);
  connect(FModel, &QAbstractItemModel::rowsInserted, this, &TSqlForm::UpdateNavigator);
  connect(FModel, &QAbstractItemModel::rowsRemoved, this, &TSqlForm::UpdateNavigator);

  FInfo->setObjectName("memInfo");
  FInfo->setAccessibleName("Messages");
  FInfo->setReadOnly(true);
  FInfo->setTabChangesFocus(true);
  FInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  // The grid panel: the navigator over the grid.
  FGridPanel->setObjectName("pnlGrid");
  auto* navigator = new QToolBar(FGridPanel);
  navigator->setObjectName("navSql");
  navigator->setAccessibleName("Navigator");
  navigator->setIconSize(QSize(16, 16));
  // The navigator actions are added to FGridPanel, so the panel must already exist; it is created
  // in the initializer list.
  CreateNavigator(*navigator);
  auto* gridLayout = new QVBoxLayout(FGridPanel);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->setSpacing(0);
  gridLayout->addWidget(navigator);
  gridLayout->addWidget(FGrid, 1);
  FPanels->setObjectName("tabSqlPanels");
  FPanels->setAccessibleName("Result and messages");
  FPanels->setDocumentMode(true);
  FPanels->addTab(FGridPanel, "&Result");
  FPanels->addTab(FInfo, "&Messages");
  // The Messages tab is the one shown first, until a run gives a result.
  FPanels->setCurrentWidget(FInfo);

  FSideBar->setObjectName("tbSql");
  FSideBar->setAccessibleName("Sql commands");
  FSideBar->setOrientation(Qt::Vertical);
  FSideBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  FSideBar->setIconSize(QSize(20, 20));
  // CreateNavigator, CreateSideBar and CreateGridMenu must all run before UpdateNavigator, because
  // Command() throws for any caption whose action does not exist yet.
  CreateSideBar(*FSideBar);
  CreateGridMenu();
  CreatePaneKeys();

  FStatus->setObjectName("SqlStatusBar");
  FStatus->setAccessibleName("Status");
  FStatus->setSizeGripEnabled(false);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->setObjectName("splSql");
  split->addWidget(FEditor);
  split->addWidget(FPanels);
  // Spare height is split 1 to 2, so the editor gets a third and the result and message panels get
  // two thirds.
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 2);
  split->setChildrenCollapsible(false);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->addWidget(FSideBar);
  body->addWidget(split, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 0);
  layout->setSpacing(0);
  layout->addLayout(body, 1);
  layout->addWidget(FStatus);
  // The buttons Qt adds when commands do not fit are named, too.
  for (auto* more : findChildren<QWidget*>("qt_toolbar_ext_button"))
    more->setAccessibleName("More commands");
  // The model is not open yet, so this leaves every navigator command disabled.
  UpdateNavigator();
}

TSqlForm::~TSqlForm() {
  // Stops what runs and joins the worker before the model and the window
  // it answers go.
  FWorker.reset();
}

// Each action is named "act" plus its caption without spaces, so "Open Sql File" becomes
// "actOpenSqlFile"; Command() uses the same rule to find it again.
QAction* TSqlForm::AddCommand(QToolBar& bar, const QString& caption, const QString& hint,
                              const QString& icon, QStyle::StandardPixmap fallback,
                              void (TSqlForm::*command)()) {
  auto* action = new QAction(caption, this);
  action->setObjectName("act" + QString(caption).remove(' '));
  action->setToolTip(hint);
  action->setStatusTip(hint);
  action->setIcon(QIcon::fromTheme(icon, style()->standardIcon(fallback)));
  // With this context the shortcut works only while focus is inside this form, so two open SQL
  // windows do not fight over the same keys.
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(action, &QAction::triggered, this, command);
  bar.addAction(action);
  // The action is also added to the form itself, so its shortcut keeps working when the toolbar
  // pushes its button into the overflow menu.
  addAction(action);
  if (QWidget* button = bar.widgetForAction(action))
    button->setAccessibleName(caption);
  return action;
}

void TSqlForm::CreateSideBar(QToolBar& bar) {
  AddCommand(bar, "Open Sql File", "Open Sql File", "document-open", QStyle::SP_DialogOpenButton,
             &TSqlForm::OpenSqlFileCommand);
  AddCommand(bar, "Save Sql", "Save Sql", "document-save", QStyle::SP_DialogSaveButton,
             &TSqlForm::SaveSqlCommand);
  AddCommand(bar, "Clear", "Clear Text", "edit-clear", QStyle::SP_DialogResetButton,
             &TSqlForm::Clear);
  FRunCommand = AddCommand(bar, "Run", "Execute", "media-playback-start", QStyle::SP_MediaPlay,
                           &TSqlForm::RunSql);
  // F8 and F5 both run the SQL.
  FRunCommand->setShortcuts({QKeySequence(Qt::Key_F8), QKeySequence(Qt::Key_F5)});
  FStopCommand = AddCommand(bar, "Stop", "Stop the running statement (Esc)", "process-stop",
                            QStyle::SP_BrowserStop, &TSqlForm::Stop);
  // Esc stops only while something runs: otherwise the key is the
  // controls' own (an edit of a cell is given up).
  FStopCommand->setShortcut(Qt::Key_Escape);
  // Stop stays disabled until SetRunning(true) turns it on.
  FStopCommand->setEnabled(false);
  QAction* wrap = AddCommand(bar, "Word Wrap", "Word Wrap", "format-justify-left",
                             QStyle::SP_FileDialogContentsView, &TSqlForm::ToggleWordWrap);
  // Qt flips the checked state before triggered() fires, so ToggleWordWrap reads the new state.
  wrap->setCheckable(true);
  FOneTransactionCommand =
      AddCommand(bar, "One Transaction", "Run in one transaction: all statements or none",
                 "media-record", QStyle::SP_DialogSaveButton, &TSqlForm::RememberOneTransaction);
  FOneTransactionCommand->setCheckable(true);
  // setChecked does not emit triggered(), so loading the stored choice does not write it back to
  // the key store.
  FOneTransactionCommand->setChecked(StoredOneTransaction());
}

void TSqlForm::CreateNavigator(QToolBar& bar) {
  // Keys for the grid's commands: the buttons take no focus.
  const struct {
    const char* caption;
    QStyle::StandardPixmap icon;
    QKeySequence keys;
    std::function<void()> command;
  } commands[] = {
      {"First", QStyle::SP_MediaSkipBackward, {}, [this] { MoveTo(0); }},
      {"Prior", QStyle::SP_MediaSeekBackward, {},
       [this] { MoveTo(FGrid->currentIndex().row() - 1); }},
      {"Next", QStyle::SP_MediaSeekForward, {},
       [this] { MoveTo(FGrid->currentIndex().row() + 1); }},
      {"Last", QStyle::SP_MediaSkipForward, {}, [this] { MoveToLast(); }},
      {"Insert", QStyle::SP_FileDialogNewFolder, QKeySequence(Qt::CTRL | Qt::Key_Insert),
       [this] { InsertRow(); }},
      {"Delete", QStyle::SP_TrashIcon, QKeySequence(Qt::CTRL | Qt::Key_Delete),
       [this] { DeleteRow(); }},
      {"Edit", QStyle::SP_FileDialogDetailedView, {}, [this] { EditCell(); }},
      {"Post", QStyle::SP_DialogApplyButton, QKeySequence(Qt::CTRL | Qt::Key_Return),
       [this] { Post(); }},
      {"Cancel", QStyle::SP_DialogCancelButton, QKeySequence(Qt::CTRL | Qt::Key_Backspace),
       [this] { CancelRow(); }},
      {"Refresh", QStyle::SP_BrowserReload, QKeySequence(Qt::CTRL | Qt::Key_R),
       [this] { Refresh(); }},
  };
  for (const auto& command : commands) {
    // Each action is named "nav" plus its caption, and it is added to FGridPanel so its keys work
    // only while focus is inside the grid panel.
    auto* action = new QAction(style()->standardIcon(command.icon), command.caption, this);
    action->setObjectName(QString("nav") + command.caption);
    // A command with keys shows them in its tooltip, for example "Post" followed by the native
    // text of Ctrl+Return in brackets.
    action->setToolTip(command.keys.isEmpty()
                           ? QString(command.caption)
                           : QString("%1 (%2)").arg(command.caption,
                                                    command.keys.toString(QKeySequence::NativeText)));
    action->setShortcut(command.keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, command.command);
    bar.addAction(action);
    FGridPanel->addAction(action);
    if (QWidget* button = bar.widgetForAction(action))
      button->setAccessibleName(command.caption);
  }
}

// The grid's right-click menu lists exactly the actions added to FGrid here.
void TSqlForm::CreateGridMenu() {
  FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
  const auto add = [this](const QString& caption, const QString& hint, auto command,
                          const QKeySequence& keys) {
    auto* action = new QAction(caption, FGrid);
    action->setObjectName("grid" + caption);
    action->setToolTip(hint);
    action->setShortcut(keys);
    // A WidgetShortcut fires only while the grid itself has focus, so the grid's Copy and Paste
    // leave the editor's own copy and paste alone.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, command);
    FGrid->addAction(action);
  };
  // Font has no keys and is reached only from the menu.
  add("Font", "Font", &TSqlForm::ChooseGridFont, {});
  add("Copy", "Copy From Grid", &TSqlForm::CopyFromGrid, QKeySequence::Copy);
  add("Paste", "Paste To Grid", &TSqlForm::PasteToGrid, QKeySequence::Paste);
}

void TSqlForm::CreatePaneKeys() {
  // F6 and Shift+F6 go from the editor to the result or the messages shown
  // and back, as the editor keeps Tab for itself.
  auto* action = new QAction(this);
  action->setObjectName("actOtherPane");
  action->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(action, &QAction::triggered, this, &TSqlForm::FocusOtherPane);
  addAction(action);
}

void TSqlForm::FocusOtherPane() {
  // The target is whichever tab is showing, the grid or the messages; from anywhere outside the
  // editor, the key goes back to the editor.
  QWidget* panel = GridShown() ? static_cast<QWidget*>(FGrid) : FInfo;
  if (FEditor->hasFocus())
    panel->setFocus(Qt::ShortcutFocusReason);
  else
    FEditor->setFocus(Qt::ShortcutFocusReason);
}

QAction& TSqlForm::Command(const QString& caption) const {
  // The caption is matched after its spaces are removed, trying the prefixes act, nav and grid in
  // that order, so "Word Wrap" finds "actWordWrap". findChild also finds the grid actions, because
  // it searches FGrid as a descendant.
  const QString name = QString(caption).remove(' ');
  for (const char* prefix : {"act", "nav", "grid"})
    if (auto* action = findChild<QAction*>(prefix + name))
      return *action;
  // A caption with no matching action is a program error and throws std::invalid_argument.
  throw std::invalid_argument("no command " + caption.toStdString());
}

void TSqlForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Focus moves to the editor every time the form is shown, not only the first time.
  FEditor->setFocus();
}

void TSqlForm::SetSqlText(const QString& text) {
  FEditor->setPlainText(text);
}

QString TSqlForm::SqlText() const {
  return FEditor->toPlainText();
}

void TSqlForm::LoadSqlFile(const QString& fileName) {
  try {
    // Reading or decoding throws before SetSqlText runs, so a failed load leaves both the editor
    // and FFileName unchanged.
    SetSqlText(QString::fromStdString(
        platform::DecodeTextBytes(platform::ReadFileBytes(fileName.toStdString()))));
    FFileName = fileName;
  } catch (const std::exception& error) {
    platform::CurrentUserInterface().ShowError(error.what());
  }
}

bool TSqlForm::SaveSqlFile(const QString& fileName) {
  // With no text, nothing is written and the result is false; FFileName and the recent-files list
  // change only after a successful write.
  if (SqlText().isEmpty())
    return false;
  try {
    platform::ReplaceFile(fileName.toStdString(), SqlText().toStdString());
  } catch (const std::exception& error) {
    platform::CurrentUserInterface().ShowError(error.what());
    return false;
  }
  FFileName = fileName;
  FMruList.AddFile(fileName.toStdString());
  platform::CurrentUserInterface().ShowMessage("Sql File \"" + fileName.toStdString() +
                                               "\" Saved");
  return true;
}

QString TSqlForm::AskFileName(bool saving) {
  QFileDialog dialog(this, saving ? "Save Sql" : "Open Sql File");
  dialog.setObjectName(saving ? "dlgSaveSql" : "dlgOpenSql");
  dialog.setNameFilter(kSqlFilter);
  dialog.setDefaultSuffix("sql");
  // The Qt dialog is used instead of the native one, and "sql" is added to a name typed without an
  // extension.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The dialog opens on the file last loaded or saved, if there is one.
  if (!FFileName.isEmpty())
    dialog.selectFile(FFileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().first();
}

void TSqlForm::OpenSqlFileCommand() {
  const QString file = AskFileName(false);
  if (file.isEmpty())
    return;
  LoadSqlFile(file);
  FMruList.AddFile(file.toStdString());
}

void TSqlForm::SaveSqlCommand() {
  // Nothing to save: no dialog.
  if (SqlText().isEmpty())
    return;
  const QString file = AskFileName(true);
  if (!file.isEmpty())
    SaveSqlFile(file);
}

void TSqlForm::Clear() {
  FEditor->clear();
}

void TSqlForm::ToggleWordWrap() {
  // A checked Word Wrap wraps at the editor's width; unchecked, lines run on with no wrap.
  FEditor->setLineWrapMode(Command("Word Wrap").isChecked() ? QPlainTextEdit::WidgetWidth
                                                             : QPlainTextEdit::NoWrap);
}

std::string TSqlForm::AskValue(const std::string& name) {
  QInputDialog dialog(this);
  dialog.setObjectName("dlgSetValue");
  dialog.setWindowTitle("Set Value");
  dialog.setLabelText(QString::fromStdString("Enter value for \"" + name + "\""));
  // Cancel gives an empty string, which the parser cannot tell apart from an entered empty value.
  if (dialog.exec() != QDialog::Accepted)
    return {};
  return dialog.textValue().toStdString();
}

// Running

void TSqlForm::SetInfo(const QString& text, bool error) {
  // An empty text gives no lines rather than one empty line; "a\nb" gives the two lines "a" and
  // "b".
  FInfoLines = text.isEmpty() ? QStringList() : text.split('\n');
  FInfoError = error;
  ShowInfoLines();
}

// AppendInfo only collects lines: nothing appears until ShowInfoLines runs. The error flag sticks,
// so one error line turns the whole text red.
void TSqlForm::AppendInfo(const QString& line, bool error) {
  FInfoLines << line;
  FInfoError = FInfoError || error;
}

void TSqlForm::ShowInfoLines() {
  FInfo->setPlainText(FInfoLines.join('\n'));
  FInfo->setStyleSheet(FInfoError ? "QPlainTextEdit { color: #c00000; }" : "");
}

QString TSqlForm::InfoText() const {
  return FInfo->toPlainText();
}

bool TSqlForm::GridShown() const {
  return FPanels->currentWidget() == FGridPanel;
}

QString TSqlForm::StatusText() const {
  return FStatus->currentMessage();
}

void TSqlForm::ShowGrid() {
  FPanels->setCurrentWidget(FGridPanel);
}

void TSqlForm::ShowInfo() {
  FPanels->setCurrentWidget(FInfo);
}

// The single switch for a run: it flips Run and Stop, sets the busy cursor, and disables editing
// in the navigator while a run is going.
void TSqlForm::SetRunning(bool running) {
  FRunning = running;
  FStopCommand->setEnabled(running);
  FRunCommand->setEnabled(!running);
  if (running)
    FEditor->setCursor(Qt::BusyCursor);
  else
    FEditor->unsetCursor();
  UpdateNavigator();
}

void TSqlForm::RunSql() {
  // A second Run while one is going is ignored.
  if (FRunning)
    return;
  FAffected = 0;
  FElapsedMs = 0;
  // The timer started here covers the whole run, including any count that follows it.
  FRunTimer.start();
  FStatus->clearMessage();
  SetInfo("Executing...", false);
  Execute();
}

void TSqlForm::Execute() {
  const QTextCursor selection = FEditor->textCursor();
  // The selected text marks line breaks with U+2029; turning them into '\n' keeps the script's
  // lines as they are in the editor.
  std::string script = (selection.hasSelection()
                            ? selection.selectedText().replace(QChar::ParagraphSeparator, '\n')
                            : SqlText())
                           .toStdString();
  TLog::Global().Debug(script);
  ShowInfo();
  // Defines are read first, then replaced, and macros are expanded last.
  FParser.ReadDefines(script);
  FParser.ReplaceDefines(script);
  FParser.ReplaceMacros(script);
  // A new run forgets the last result and any change not posted.
  FModel->Close();
  SetRunning(true);
  // The progress callback rewrites the Executing line with the running total; the second callback
  // ends the run through RunFinished.
  FWorker->Run(
      this, std::move(script), OneTransaction(),
      [this](int64_t total) {
        SetInfo("Executing... " + QString::number(total) + " Affected", false);
      },
      [this](const TSqlRunOutcome& outcome) { RunFinished(outcome); });
}

void TSqlForm::RunFinished(const TSqlRunOutcome& outcome) {
  FAffected = static_cast<int>(outcome.Affected);
  // The running line goes; what the statements said stays.
  FInfoLines.clear();
  FInfoError = false;
  ListStatements(outcome);
  if (!outcome.Error.empty()) {
    AppendInfo(QString::fromStdString(outcome.Error), true);
    // An empty line separates the error from the notes added after it.
    AppendInfo(QString(), true);
    if (outcome.RolledBack)
      AppendInfo("The run was one transaction: nothing of it was kept.", true);
  }
  // This note is shown in red only when the run also failed; otherwise it is plain information.
  if (outcome.CommittedBeforeLine > 0)
    AppendInfo(QString("The statements before line %1 were committed there: the text begins or "
                       "ends a transaction of its own.")
                   .arg(outcome.CommittedBeforeLine),
               !outcome.Error.empty());
  // A run that gives rows shows the grid and ends without the Affected and seconds lines, which
  // the status bar replaces (ShowResultStatus).
  if (outcome.Result) {
    if (outcome.Result->Truncated)
      AppendInfo(QString("Only the first %1 rows of the result are kept.")
                     .arg(TSqlResult::kKeptRows),
                 FInfoError);
    FModel->Open(outcome.Result);
    ShowGrid();
    // The widths follow the first page's values, up to a limit.
    const auto fit = std::make_shared<QMetaObject::Connection>();
    *fit = connect(FModel, &TSqlResultModel::answered, this, [this, fit] {
      QObject::disconnect(*fit);
      FGrid->resizeColumnsToContents();
      for (int column = 0; column < FModel->columnCount(); ++column)
        if (FGrid->columnWidth(column) > kMaxColumnWidth)
          FGrid->setColumnWidth(column, kMaxColumnWidth);
    });
    ShowInfoLines();
    // When the model is counting, the counted or countFailed handler ends the run; otherwise it
    // ends here.
    if (!FModel->Counting()) {
      ShowResultStatus();
      EndRun();
    }
    // Otherwise the count ends the run.
    return;
  }
  // FElapsedMs is set only for runs without a result.
  FElapsedMs = static_cast<double>(FRunTimer.elapsed());
  ShowInfo();
  AppendInfo(QString::number(FAffected) + " Affected", FInfoError);
  // For example, 2500 ms gives "2.5 seconds. ".
  AppendInfo(Seconds(FElapsedMs) + " seconds. ", FInfoError);
  ShowInfoLines();
  EndRun();
}

void TSqlForm::ListStatements(const TSqlRunOutcome& outcome) {
  // A single statement needs no list: its rows, its count or its error
  // say it all.
  if (outcome.Statements.size() <= 1)
    return;
  for (const TSqlStatementOutcome& statement : outcome.Statements) {
    QString line = QString("Line %1: %2").arg(statement.Line).arg(
        QString::fromStdString(statement.Headline));
    if (!statement.Error.empty())
      line += "  - failed:";
    else if (statement.Changes >= 0)
      line += QString("  - %1 row(s) affected").arg(statement.Changes);
    else if (statement.GaveRows)
      line += "  - rows";
    AppendInfo(line, false);
  }
}

void TSqlForm::ShowResultStatus() {
  QString status;
  // The record count is shown only for a countable result whose count is known (0 or more);
  // otherwise only the seconds are shown.
  if (FModel->Result() && FModel->Result()->Countable && FModel->RecordCount() >= 0)
    status = QString::number(FModel->RecordCount()) + " record(s)  ";
  FStatus->showMessage(status + Seconds(static_cast<double>(FRunTimer.elapsed())) + " second(s)");
}

void TSqlForm::EndRun() {
  // Guarded by FRunning, so ran() is emitted once per run even if counted and RunFinished both
  // reach this point.
  if (!FRunning)
    return;
  SetRunning(false);
  emit ran();
}

void TSqlForm::Stop() {
  if (FRunning)
    FWorker->Stop();
}

bool TSqlForm::StoredOneTransaction() {
  try {
    // A value that is missing reads as "0", and any key-store exception reads as off.
    return platform::KeyStore().ReadString(kSettingsKey, "OneTransaction").value_or("0") == "1";
  } catch (const std::exception&) {
    return false;
  }
}

bool TSqlForm::OneTransaction() const {
  return FOneTransactionCommand->isChecked();
}

void TSqlForm::SetOneTransaction(bool on) {
  FOneTransactionCommand->setChecked(on);
  // Setting the option from code also stores it, just as a click on the button does.
  RememberOneTransaction();
}

void TSqlForm::RememberOneTransaction() {
  try {
    platform::KeyStore().WriteString(kSettingsKey, "OneTransaction", OneTransaction() ? "1" : "0");
  } catch (const std::exception&) {
    // A key store that cannot be written costs the choice next time only.
  }
}

void TSqlForm::RunModal(TDBObjectFactory& dbFactory, const QString& sql, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("SqlDlg");
  dialog.setWindowTitle("Query");
  dialog.setWindowFlag(Qt::WindowMaximizeButtonHint);
  // The form is a child of the dialog and goes with it when the dialog leaves scope after exec()
  // returns.
  auto* form = new TSqlForm(dbFactory, &dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(form);
  dialog.resize(960, 640);
  if (const QScreen* screen = dialog.screen())
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  form->SetSqlText(sql);
  // The run starts before exec(), so the dialog opens with the SQL already running.
  form->RunSql();
  dialog.exec();
}

// The grid

void TSqlForm::ShowValue(const QModelIndex& index) {
  // Only long values open the viewer; a short value is already shown in full in its cell.
  if (!index.isValid() || !FModel->IsLongValue(index.row(), index.column()))
    return;
  FTextViewer->ShowText(FModel->data(index, TSqlResultModel::kTextRole).toString());
}

void TSqlForm::ChooseGridFont() {
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, FGrid->font(), this, "Font");
  if (chosen)
    FGrid->setFont(font);
}

void TSqlForm::CopyFromGrid() {
  FGrid->CopySelection();
}

void TSqlForm::PasteToGrid() {
  const QModelIndex current = FGrid->currentIndex();
  if (current.isValid())
    FModel->setData(current, QApplication::clipboard()->text(), Qt::EditRole);
}

void TSqlForm::MoveTo(int row) {
  if (FModel->rowCount() == 0)
    return;
  // The row is clamped into range: with 10 rows, 12 becomes 9 and -2 becomes 0. The current column
  // is kept, or is 0 when no cell is current.
  row = std::clamp(row, 0, FModel->rowCount() - 1);
  const int column = std::max(FGrid->currentIndex().column(), 0);
  FGrid->setCurrentIndex(FModel->index(row, column));
  FGrid->scrollTo(FGrid->currentIndex());
}

void TSqlForm::MoveToLast() {
  if (!FModel->IsOpen())
    return;
  // Only the last page is read: the rows before it are counted, not kept.
  if (FModel->RecordCount() >= 0 || !FModel->Result()->Paged) {
    MoveTo(FModel->rowCount() - 1);
    return;
  }
  const auto moved = std::make_shared<QMetaObject::Connection>();
  *moved = connect(FModel, &TSqlResultModel::counted, this, [this, moved] {
    QObject::disconnect(*moved);
    MoveTo(FModel->rowCount() - 1);
  });
  SetRunning(true);
  FModel->Count();
}

void TSqlForm::InsertRow() {
  // A negative row means the model inserted nothing.
  const int row = FModel->InsertEmptyRow();
  if (row >= 0)
    MoveTo(row);
}

void TSqlForm::DeleteRow() {
  FModel->DeleteRow(FGrid->currentIndex().row());
}

void TSqlForm::EditCell() {
  if (FGrid->currentIndex().isValid())
    FGrid->edit(FGrid->currentIndex());
}

void TSqlForm::CancelRow() {
  FModel->CancelRow(FGrid->currentIndex().row());
}

void TSqlForm::Post() {
  // An edit still open in its cell counts.
  FGrid->FinishEdit();
  // With no changes and no run going, posted() is emitted at once with an empty error, so a caller
  // waiting on it sees success. During a run, nothing is emitted.
  if (FRunning || !FModel->HasChanges()) {
    if (!FRunning)
      emit posted({});
    return;
  }
  // The run state ends in the applied handler, which calls SetRunning(false).
  SetRunning(true);
  FModel->ApplyUpdates();
}

void TSqlForm::Refresh() {
  // Refresh works only when the result is open, paged and no run is going; IsOpen() is checked
  // first so Result() is never read when the model is closed.
  if (!FRunning && FModel->IsOpen() && FModel->Result()->Paged) {
    FRunTimer.start();
    // The running state is set only for a countable result, whose counted or countFailed signal
    // then ends it through EndRun.
    SetRunning(FModel->Result()->Countable);
    FModel->Refresh();
  }
}

void TSqlForm::closeEvent(QCloseEvent* event) {
  FGrid->FinishEdit();
  // While changes are being applied, closing is refused; with no changes, the window closes as
  // usual.
  if (!FModel->HasChanges() || FModel->Applying()) {
    if (FModel->Applying())
      event->ignore();
    else
      QWidget::closeEvent(event);
    return;
  }
  QMessageBox ask(QMessageBox::Question, windowTitle(),
                  "The grid holds changes that are not posted. Save them before closing?",
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  ask.setObjectName("dlgUnpostedChanges");
  ask.setDefaultButton(QMessageBox::Save);
  switch (ask.exec()) {
  case QMessageBox::Save:
    // The window closes once the changes are written; it stays with the
    // reason when one is refused.
    FCloseAfterPost = true;
    // The close waits here; the applied handler calls close() once the post succeeds.
    event->ignore();
    Post();
    return;
  case QMessageBox::Discard:
    // Discard drops the changes by closing the model, so they are never posted.
    FModel->Close();
    QWidget::closeEvent(event);
    return;
  // Cancel, or dismissing the box, keeps the window open.
  default:
    event->ignore();
    return;
  }
}

void TSqlForm::UpdateNavigator() {
  const bool open = FModel->IsOpen();
  // Editing is allowed only on an open, editable result while no run is going.
  const bool editable = open && FModel->Editable() && !FRunning;
  for (const char* caption : {"First", "Prior", "Next", "Last"})
    Command(caption).setEnabled(open);
  // Result() is dereferenced only when the model is open, thanks to short-circuit evaluation.
  Command("Refresh").setEnabled(open && !FRunning && FModel->Result()->Paged);
  for (const char* caption : {"Insert", "Delete", "Edit"})
    Command(caption).setEnabled(editable);
  for (const char* caption : {"Post", "Cancel"})
    Command(caption).setEnabled(editable && FModel->HasChanges());
}
