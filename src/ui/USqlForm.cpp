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
#include <QStackedWidget>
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
#include "db/UDBQuery.h"
#include "db/USqlScript.h"
#include "log/ULog.h"
#include "platform/MessagePump.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/UserInterface.h"
#include "ui/UBusyInputFilter.h"
#include "ui/UFormControls.h"
#include "ui/UPanDBGrid.h"
#include "ui/USqlHighlighter.h"
#include "ui/USqlResultModel.h"
#include "ui/UTextViewerForm.h"

namespace {

const QString kSqlFilter = "Sql file (*.sql)";
// Columns wider than this are narrowed when a result opens.
constexpr int kMaxColumnWidth = 200;
// Affected rows between two repaints of a running script.
constexpr int kAffectedRepaint = 1000;

// Milliseconds as the shortest decimal number of seconds.
QString Seconds(double milliseconds) {
  return QLocale().toString(milliseconds / 1000, 'f', QLocale::FloatingPointShortest);
}

// The statement without the semicolons and blanks that end it, so that it
// can stand inside another.
std::string Bare(std::string sql) {
  sql = platform::Trim(sql);
  while (!sql.empty() && (sql.back() == ';' || static_cast<unsigned char>(sql.back()) <= ' '))
    sql.pop_back();
  return sql;
}

} // namespace

TSqlForm::TSqlForm(TDBObjectFactory& dbFactory, QWidget* parent)
    : QWidget(parent), FDBFactory(dbFactory), FEditor(new QPlainTextEdit(this)),
      FPanels(new QStackedWidget(this)), FGridPanel(new QWidget(this)), FGrid(new TPanDBGrid(this)),
      FModel(new TSqlResultModel(this)), FInfo(new QPlainTextEdit(this)),
      FStatus(new QStatusBar(this)), FTextViewer(new TTextViewerForm(this)),
      FSideBar(new QToolBar(this)) {
  setObjectName("SqlForm");
  setWindowTitle("Query");
  FParser.Ask = [this](const std::string& name) { return AskValue(name); };

  FEditor->setObjectName("edtSql");
  FEditor->setAccessibleName("SQL");
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setFamilies({"Courier New", fixed.family()});
  FEditor->setFont(fixed);
  FEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
  FEditor->setTabChangesFocus(false);
  new TSqlHighlighter(FEditor->document());

  FGrid->setObjectName("SqlGrid");
  FGrid->setAccessibleName("Result");
  FGrid->setModel(FModel);
  NameGridCorner(*FGrid);
  // One line per row: long values open in the viewer.
  FGrid->setWordWrap(false);
  FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + 8);
  FGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  connect(FGrid, &QAbstractItemView::clicked, this, &TSqlForm::ShowValue);
  // Enter on a long value opens it, too (a double click's second click
  // lands on the viewer the first one opened).
  connect(FGrid, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    if (QApplication::mouseButtons() == Qt::NoButton)
      ShowValue(index);
  });
  connect(FModel, &TSqlResultModel::fetchFailed, this,
          [this](const QString& message) { FStatus->showMessage(message); });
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
  CreateNavigator(*navigator);
  auto* gridLayout = new QVBoxLayout(FGridPanel);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->setSpacing(0);
  gridLayout->addWidget(navigator);
  gridLayout->addWidget(FGrid, 1);
  FPanels->addWidget(FGridPanel);
  FPanels->addWidget(FInfo);
  FPanels->setCurrentWidget(FInfo);

  FSideBar->setObjectName("tbSql");
  FSideBar->setAccessibleName("Sql commands");
  FSideBar->setOrientation(Qt::Vertical);
  FSideBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  FSideBar->setIconSize(QSize(20, 20));
  CreateSideBar(*FSideBar);
  CreateGridMenu();

  FStatus->setObjectName("SqlStatusBar");
  FStatus->setAccessibleName("Status");
  FStatus->setSizeGripEnabled(false);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->setObjectName("splSql");
  split->addWidget(FEditor);
  split->addWidget(FPanels);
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
  UpdateNavigator();
}

TSqlForm::~TSqlForm() = default;

QAction* TSqlForm::AddCommand(QToolBar& bar, const QString& caption, const QString& hint,
                              const QString& icon, QStyle::StandardPixmap fallback,
                              void (TSqlForm::*command)()) {
  auto* action = new QAction(caption, this);
  action->setObjectName("act" + QString(caption).remove(' '));
  action->setToolTip(hint);
  action->setStatusTip(hint);
  action->setIcon(QIcon::fromTheme(icon, style()->standardIcon(fallback)));
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(action, &QAction::triggered, this, command);
  bar.addAction(action);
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
  QAction* run = AddCommand(bar, "Run", "Execute", "media-playback-start", QStyle::SP_MediaPlay,
                            &TSqlForm::RunSql);
  run->setShortcuts({QKeySequence(Qt::Key_F8), QKeySequence(Qt::Key_F5)});
  FStopCommand = AddCommand(bar, "Stop", "Stop the running statement", "process-stop",
                            QStyle::SP_BrowserStop, &TSqlForm::Stop);
  FStopCommand->setEnabled(false);
  QAction* wrap = AddCommand(bar, "Word Wrap", "Word Wrap", "format-justify-left",
                             QStyle::SP_FileDialogContentsView, &TSqlForm::ToggleWordWrap);
  wrap->setCheckable(true);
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
      {"Last", QStyle::SP_MediaSkipForward, {},
       [this] {
         FModel->FetchAll();
         MoveTo(FModel->rowCount() - 1);
       }},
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
    auto* action = new QAction(style()->standardIcon(command.icon), command.caption, this);
    action->setObjectName(QString("nav") + command.caption);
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

void TSqlForm::CreateGridMenu() {
  FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
  const auto add = [this](const QString& caption, const QString& hint, auto command,
                          const QKeySequence& keys) {
    auto* action = new QAction(caption, FGrid);
    action->setObjectName("grid" + caption);
    action->setToolTip(hint);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, command);
    FGrid->addAction(action);
  };
  add("Font", "Font", &TSqlForm::ChooseGridFont, {});
  add("Copy", "Copy From Grid", &TSqlForm::CopyFromGrid, QKeySequence::Copy);
  add("Paste", "Paste To Grid", &TSqlForm::PasteToGrid, QKeySequence::Paste);
}

QAction& TSqlForm::Command(const QString& caption) const {
  const QString name = QString(caption).remove(' ');
  for (const char* prefix : {"act", "nav", "grid"})
    if (auto* action = findChild<QAction*>(prefix + name))
      return *action;
  throw std::invalid_argument("no command " + caption.toStdString());
}

void TSqlForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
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
    SetSqlText(QString::fromStdString(
        platform::DecodeTextBytes(platform::ReadFileBytes(fileName.toStdString()))));
    FFileName = fileName;
  } catch (const std::exception& error) {
    platform::CurrentUserInterface().ShowError(error.what());
  }
}

bool TSqlForm::SaveSqlFile(const QString& fileName) {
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
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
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
  FEditor->setLineWrapMode(Command("Word Wrap").isChecked() ? QPlainTextEdit::WidgetWidth
                                                             : QPlainTextEdit::NoWrap);
}

std::string TSqlForm::AskValue(const std::string& name) {
  QInputDialog dialog(this);
  dialog.setObjectName("dlgSetValue");
  dialog.setWindowTitle("Set Value");
  dialog.setLabelText(QString::fromStdString("Enter value for \"" + name + "\""));
  if (dialog.exec() != QDialog::Accepted)
    return {};
  return dialog.textValue().toStdString();
}

// Running

void TSqlForm::SetInfo(const QString& text, bool error) {
  FInfoLines = text.isEmpty() ? QStringList() : text.split('\n');
  FInfoError = error;
  ShowInfoLines();
}

void TSqlForm::AppendInfo(const QString& line, bool error) {
  FInfoLines << line;
  FInfoError = FInfoError || error;
  ShowInfoLines();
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

void TSqlForm::RunSql() {
  if (FRunning)
    return;
  FAffected = 0;
  FElapsedMs = 0;
  QElapsedTimer timer;
  timer.start();
  FStatus->clearMessage();
  SetInfo("Executing...", false);
  // Every result of SQLite can be counted.
  FCountRecords = true;
  Execute();
  // The running line goes; what the statements said stays.
  if (!FInfoLines.isEmpty())
    FInfoLines.removeFirst();
  ShowInfoLines();
  if (FModel->IsOpen()) {
    ShowGrid();
    FGrid->resizeColumnsToContents();
    for (int column = 0; column < FModel->columnCount(); ++column)
      if (FGrid->columnWidth(column) > kMaxColumnWidth)
        FGrid->setColumnWidth(column, kMaxColumnWidth);
    QString status;
    const long long count = FRecordCount;
    if (count >= 0)
      status = QString::number(count) + " record(s)  ";
    FStatus->showMessage(status + Seconds(static_cast<double>(timer.elapsed())) + " second(s)");
    if (!FModel->FetchError().empty())
      FStatus->showMessage(QString::fromStdString(FModel->FetchError()));
  } else {
    FElapsedMs = static_cast<double>(timer.elapsed());
    ShowInfo();
    AppendInfo(QString::number(FAffected) + " Affected", false);
    AppendInfo(Seconds(FElapsedMs) + " seconds. ", false);
  }
}

void TSqlForm::Execute() {
  const QTextCursor selection = FEditor->textCursor();
  std::string script = (selection.hasSelection()
                            ? selection.selectedText().replace(QChar::ParagraphSeparator, '\n')
                            : SqlText())
                           .toStdString();
  TLog::Global().Debug(script);
  FEditor->setCursor(Qt::WaitCursor);
  FInfoError = false;
  ShowInfoLines();
  ShowInfo();
  FParser.ReadDefines(script);
  FParser.ReplaceDefines(script);
  FParser.ReplaceMacros(script);
  // A new run forgets the last result and any change not posted.
  FModel->Close();

  TDBConnection& connection = FDBFactory.GetConnection();
  FRunning = true;
  FStopRequested = false;
  FStopCommand->setEnabled(true);
  {
    // Between the engine's steps the window repaints and hears Stop, and
    // only Stop.
    TBusyInputFilter busy(FSideBar->widgetForAction(FStopCommand), [this] { Stop(); });
    connection.SetProgressHandler([this] {
      platform::ProcessMessages();
      return FStopRequested;
    });
    const std::string head = platform::LowerCase(platform::Trim(script));
    if (head.starts_with("select") || head.starts_with("pragma"))
      RunQuery(script);
    else
      RunScript(script);
    // Counting runs the statement once more: Stop reaches it, too.
    FRecordCount = FModel->IsOpen() && FCountRecords && !FStopRequested ? CountRecords() : -1;
    connection.SetProgressHandler({});
  }
  FStopCommand->setEnabled(false);
  FRunning = false;
  FEditor->unsetCursor();
}

void TSqlForm::RunScript(const std::string& script) {
  TDBConnection& connection = FDBFactory.GetConnection();
  TSqlScript runner(connection);
  runner.OnAffected = [this](int64_t rows) {
    FAffected += static_cast<int>(rows);
    if (FAffected % kAffectedRepaint == 0) {
      SetInfo("Executing... " + QString::number(FAffected) + " Affected", false);
      platform::ProcessMessages();
    }
    if (FStopRequested)
      throw std::runtime_error("interrupted");
  };
  runner.OnResult = [this, &connection](const std::string& statement) {
    FModel->Open(connection, statement);
  };
  try {
    runner.Execute(script);
  } catch (const std::exception& error) {
    AppendInfo(QString::fromStdString(error.what()), true);
    AppendInfo(QString(), true);
  }
}

void TSqlForm::RunQuery(const std::string& script) {
  const std::string lower = platform::LowerCase(script);
  if (platform::Trim(lower).starts_with("pragma") || lower.find(" pivot") != std::string::npos)
    FCountRecords = false;
  try {
    FModel->Open(FDBFactory.GetConnection(), script);
  } catch (const std::exception& error) {
    AppendInfo(QString::fromStdString(error.what()), true);
    ShowInfo();
  }
}

long long TSqlForm::CountRecords() const {
  try {
    TDBQuery count(&FDBFactory.GetConnection());
    count.SetSQL("select count(*) from (" + Bare(FModel->Sql()) + "\n)");
    count.Open();
    return std::stoll(count.FieldText(0));
  } catch (const std::exception&) {
    // A statement that cannot stand inside another is shown uncounted.
    return -1;
  }
}

void TSqlForm::Stop() {
  if (!FRunning)
    return;
  FStopRequested = true;
  FDBFactory.GetConnection().Interrupt();
}

void TSqlForm::RunModal(TDBObjectFactory& dbFactory, const QString& sql, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("SqlDlg");
  dialog.setWindowTitle("Query");
  dialog.setWindowFlag(Qt::WindowMaximizeButtonHint);
  auto* form = new TSqlForm(dbFactory, &dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(form);
  dialog.resize(960, 640);
  if (const QScreen* screen = dialog.screen())
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  form->SetSqlText(sql);
  form->RunSql();
  dialog.exec();
}

// The grid

void TSqlForm::ShowValue(const QModelIndex& index) {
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
  row = std::clamp(row, 0, FModel->rowCount() - 1);
  const int column = std::max(FGrid->currentIndex().column(), 0);
  FGrid->setCurrentIndex(FModel->index(row, column));
  FGrid->scrollTo(FGrid->currentIndex());
}

void TSqlForm::InsertRow() {
  const int row = FModel->InsertEmptyRow(FGrid->currentIndex().row());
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
  const std::string error = FModel->ApplyUpdates();
  if (error.empty())
    return;
  SetInfo(QString::fromStdString(error) + "\n", true);
  ShowInfo();
}

void TSqlForm::Refresh() {
  if (!FModel->IsOpen())
    return;
  const std::string sql = FModel->Sql();
  try {
    FModel->Open(FDBFactory.GetConnection(), sql);
  } catch (const std::exception& error) {
    SetInfo(QString::fromStdString(error.what()) + "\n", true);
    ShowInfo();
  }
}

void TSqlForm::UpdateNavigator() {
  const bool open = FModel->IsOpen();
  const bool editable = open && FModel->Editable();
  for (const char* caption : {"First", "Prior", "Next", "Last", "Refresh"})
    Command(caption).setEnabled(open);
  for (const char* caption : {"Insert", "Delete", "Edit"})
    Command(caption).setEnabled(editable);
  for (const char* caption : {"Post", "Cancel"})
    Command(caption).setEnabled(editable && FModel->HasChanges());
}
