// Main window.
#include "ui/UMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/UApp.h"
#include "cmdline/ULogonBatchFileCreator.h"
#include "cmdline/USessionManager.h"
#include "db/UDBDictionary.h"
#include "db/UDBLogon.h"
#include "db/UDBObjectFactory.h"
#include "platform/KeyStore.h"
#include "platform/UserInterface.h"
#include "ui/UConvertWizard.h"
#include "ui/ULogonBatchFileCreateDlg.h"
#include "ui/USessionSaveDlg.h"
#include "ui/UDBConvertFormManager.h"
#include "ui/UDBFacade.h"
#include "ui/UDBInfoDlg.h"
#include "ui/UFormControls.h"
#include "ui/UDBObjectView.h"
#include "ui/UDesktopLinks.h"
#include "ui/UDialogFactory.h"
#include "ui/UIcons.h"
#include "ui/ULoadOptionDlg.h"
#include "ui/UMDIPager.h"
#include "ui/USelectSourceFileTypeDlg.h"
#include "ui/USqliteLogonForm.h"
#include "ui/UStartTaskDlg.h"

namespace {

// Key under which SaveLayout stores the window geometry and the splitter state as base64 text, and
// from which RestoreLayout reads them back.
const std::string kLayoutKey = "Software\\Tarnwick\\Kestrelmoor\\MainForm";

// File-dialog filters in Qt's "description (*.extension)" form; each open command passes one, so
// its dialog lists only that kind of file.
const QString k1To1Filter = "1 To 1 RDF Import Session (*.rif)";
const QString kNTo1Filter = "N To 1 RDF Import Session (*.rin)";
const QString kSqlFilter = "Sql File (*.sql)";

// Removes every '&' so that captions compare without their mnemonic markers: "Log&off" becomes
// "Logoff", and a doubled "&&" disappears entirely.
QString Stripped(QString caption) {
  return caption.remove('&');
}

} // namespace

TMainForm::TMainForm(const TDesktopServices& services, QWidget* parent)
    : QMainWindow(parent), FDBFactory(services.DBFactory), FServices(services),
      FDialogs(std::make_unique<TDialogFactory>()),
      FDBFacade(std::make_unique<TDBFacade>(services.DBFactory)), FSplitter(new QSplitter(this)),
      FTree(new QTreeWidget), FTabs(new QTabBar), FWorkArea(new QMdiArea) {
  setObjectName("MainForm");
  setWindowIcon(AppIcon());

  // Left: the database; right: the tab strip over the work area.
  auto* treePanel = new QWidget;
  auto* treeLayout = new QVBoxLayout(treePanel);
  treeLayout->setContentsMargins(4, 4, 0, 4);
  auto* treeLabel = new QLabel("&Database", treePanel);
  // The buddy lets the label's Alt+D mnemonic move focus to the tree.
  treeLabel->setBuddy(FTree);
  FTree->setObjectName("tvObjects");
  // Databases with schemas choose one above the tree; SQLite has none.
  auto* schemaList = new QComboBox(treePanel);
  schemaList->setObjectName("cbSchema");
  auto* schemaLabel = NewBuddyLabel("Schema", "lblSchema", schemaList, treePanel);
  treeLayout->addWidget(schemaLabel);
  treeLayout->addWidget(schemaList);
  treeLayout->addWidget(treeLabel);
  treeLayout->addWidget(FTree);
  auto* workPanel = new QWidget;
  auto* workLayout = new QVBoxLayout(workPanel);
  workLayout->setContentsMargins(0, 4, 4, 4);
  workLayout->setSpacing(0);
  FTabs->setObjectName("pcPages");
  FTabs->setAccessibleName("Open windows");
  FWorkArea->setObjectName("mdiWorkArea");
  FWorkArea->setAccessibleName("Work area");
  workLayout->addWidget(FTabs);
  // Stretch 1 gives all spare height to the work area, so the tab strip keeps its own height.
  workLayout->addWidget(FWorkArea, 1);
  FSplitter->addWidget(treePanel);
  FSplitter->addWidget(workPanel);
  // Width gained by resizing goes to the work panel; 260 and 1000 are only starting widths, which
  // a saved splitter state replaces in RestoreLayout.
  FSplitter->setStretchFactor(1, 1);
  FSplitter->setSizes({260, 1000});
  setCentralWidget(FSplitter);

  // The pager is made before the form manager because the manager takes it by reference; both act
  // on the same area and tab bar.
  FPager = new TMDIPager(*FWorkArea, *FTabs, *this);
  FFormManager = std::make_unique<TDBConvertFormManager>(*this, *FPager, services.Crontab,
                                                         services.DBFactory);
  FObjectView = new TDBObjectView(*FTree, *schemaLabel, *schemaList);
  // A view-data request from the tree runs the same handler as the View Table Data command.
  FObjectView->SetViewDataCallback([this] { ViewTableData(); });
  FSelectSourceType = new TSelectSourceFileTypeDlg(this);

  // Commands must exist before the menus, the toolbar and the tree popup, which look them up by
  // caption through Command; a caption not yet added would give nullptr.
  CreateCommands();
  CreateMenus();
  CreateToolBar();
  CreateTreePopup();
  // Calling statusBar() creates the status bar now, so it is in place before the layout is
  // restored.
  statusBar();
  // The buttons Qt adds when menus or tools do not fit are named, too.
  if (auto* more = menuBar()->findChild<QWidget*>("qt_menubar_ext_button"))
    more->setAccessibleName("More menus");
  for (auto* more : findChildren<QWidget*>("qt_toolbar_ext_button"))
    more->setAccessibleName("More commands");
  // Every change of activation, including to none when the last child closes, re-evaluates which
  // commands are enabled.
  connect(FWorkArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateCommands);
  resize(1200, 760);
  // Runs after resize, so a saved geometry overrides the default 1200 by 760 size; with nothing
  // saved, the defaults remain.
  RestoreLayout();
  setWindowTitle(kNotLoggedOnTitle);
  // Sets the first enabled state: with no connection, every logged-on command and every window
  // command is disabled.
  UpdateCommands();
  // Runs last, because the installed callbacks capture this and reach the form manager.
  InstallSessionDialogs();
}

TMainForm::~TMainForm() {
  // The callbacks installed by InstallSessionDialogs capture this; clearing them keeps the session
  // manager from calling into a destroyed window.
  FServices.Sessions.SetSaveDialog({});
  if (TLogonBatchFileCreator* creator = FServices.Sessions.BatchFileCreator())
    creator->SetDialog({});
  // Tearing the window down activates and hides children: nothing of
  // this half-destroyed window may answer.
  disconnect(FWorkArea, nullptr, this, nullptr);
}

QAction* TMainForm::AddCommand(const QString& caption, void (TMainForm::*command)(),
                               bool needsLogon) {
  auto* action = new QAction(caption, this);
  // The object name is "act" plus the caption without mnemonics or spaces: "Import &1 File to 1
  // Table" gives "actImport1Fileto1Table". Command falls back on this name.
  action->setObjectName("act" + Stripped(caption).remove(' '));
  connect(action, &QAction::triggered, this, command);
  // Only the actions collected here are switched by UpdateCommands to follow the connection state.
  if (needsLogon)
    FLoggedOnCommands.push_back(action);
  return action;
}

void TMainForm::CreateCommands() {
  const auto add = [this](const QString& caption, void (TMainForm::*command)(), bool needsLogon,
                          const QString& theme = {}, const QString& fallback = {},
                          const QKeySequence& keys = {}) {
    QAction* action = AddCommand(caption, command, needsLogon);
    // Without a theme name the action gets no icon; the fallback name is passed to ThemeIcon along
    // with the theme name.
    if (!theme.isEmpty())
      action->setIcon(ThemeIcon(theme, fallback));
    // An empty sequence leaves the action without a shortcut.
    action->setShortcut(keys);
    return action;
  };
  add("&Logon", &TMainForm::Logon, false, "network-connect", "logon");
  add("Log&off", &TMainForm::Logoff, true, "network-disconnect", "logoff");
  add("Database &Information", &TMainForm::DatabaseInformation, false, "document-properties",
      "database");
  add("Import &1 File to 1 Table", &TMainForm::Import1To1, true, "document-import", "import",
      QKeySequence("Ctrl+I"));
  add("Import &N Files to 1 Table", &TMainForm::ImportNTo1, true, "document-import", "import",
      QKeySequence("Ctrl+Shift+I"));
  add("Open 1 To 1 &Session", &TMainForm::Open1To1Session, true, "document-open", "session",
      QKeySequence::Open);
  add("Open N To 1 S&ession", &TMainForm::OpenNTo1Session, true, "document-open", "session",
      QKeySequence("Ctrl+Shift+O"));
  add("Sql &Query", &TMainForm::SqlQuery, true, "text-x-script", "sql", QKeySequence::New);
  add("Open Sql &File", &TMainForm::OpenSqlFile, true, "document-open", "sql",
      QKeySequence("Ctrl+Shift+Q"));
  add("Create &Batch File", &TMainForm::CreateBatchFile, true, "text-x-script", "task");
  add("Scheduled &Tasks", &TMainForm::ScheduledTasks, false, "appointment-new", "task");
  add("&Settings", &TMainForm::Settings, false, "preferences-system", "task");
  add("&Content", &TMainForm::ShowHelp, false, "help-contents", "session", QKeySequence::HelpContents);
  add("Show &Log", &TMainForm::ShowLog, false, "text-x-generic", "sql");
  add("Open &Exception File", &TMainForm::OpenExceptionFile, false, "text-x-generic", "sql");
  add("&Homepage", &TMainForm::ShowHomepage, false, "go-home", "app");
  add("Support E&mail", &TMainForm::WriteSupportEmail, false, "mail-send", "app");
  add("Check &Update", &TMainForm::CheckUpdate, false, "system-software-update", "app");
  add("&About", &TMainForm::About, false, "help-about", "app");
  add("&View Table Data", &TMainForm::ViewTableData, true, "x-office-spreadsheet", "table");
  add("E&xit", &TMainForm::Exit, false, "application-exit", "logoff", QKeySequence::Quit);
  add("Select Task", &TMainForm::ShowStartTask, true, "system-run", "task");
  // Renaming changes the text but not the object name "actAbout", and that name is how
  // Command("About") in CreateMenus still finds the action.
  Command("About")->setText("&About Kestrelmoor");
  Command("Select Task")->setToolTip("Select Task");
}

QAction* TMainForm::Command(const QString& caption) const {
  const QString wanted = Stripped(caption);
  // Matches either the stripped text or the object name, so a renamed command is still found under
  // its first caption. The search covers every QAction below the window, including actions owned
  // by menus, and the first match wins.
  for (QAction* action : findChildren<QAction*>())
    if (Stripped(action->text()) == wanted || action->objectName() == "act" + QString(wanted).remove(' '))
      return action;
  // Most callers use the result unchecked, so each caption they pass must match a command made in
  // CreateCommands.
  return nullptr;
}

void TMainForm::CreateMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  // These captions carry no mnemonics; Command strips those of the actions before it compares.
  for (const char* caption : {"Import 1 File to 1 Table", "Import N Files to 1 Table", "Sql Query",
                              "Open Sql File", "Open 1 To 1 Session", "Open N To 1 Session"})
    file->addAction(Command(caption));
  file->addSeparator();
  file->addAction(Command("Exit"));

  QMenu* database = menuBar()->addMenu("&Database");
  for (const char* caption : {"Logon", "Logoff", "Database Information"})
    database->addAction(Command(caption));

  QMenu* tools = menuBar()->addMenu("&Tools");
  tools->addAction(Command("Create Batch File"));
  tools->addAction(Command("Scheduled Tasks"));

  QMenu* options = menuBar()->addMenu("&Options");
  options->addAction(Command("Settings"));

  QMenu* window = menuBar()->addMenu("&Window");
  // Window commands are made here rather than in CreateCommands. They go into FWindowCommands,
  // which UpdateCommands enables only while at least one child window exists.
  const auto windowCommand = [&](const QString& caption, auto slot) {
    QAction* action = window->addAction(caption, this, slot);
    action->setObjectName("act" + Stripped(caption).remove(' '));
    FWindowCommands.push_back(action);
    return action;
  };
  windowCommand("&Arrange", [this] { FWorkArea->tileSubWindows(); });
  windowCommand("&Cascade", [this] { FWorkArea->cascadeSubWindows(); });
  // The keys close the window of the tab shown, maximised or not.
  windowCommand("C&lose", [this] { FWorkArea->closeActiveSubWindow(); })
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)});
  windowCommand("&Minimize All", [this] {
    for (QMdiSubWindow* child : FWorkArea->subWindowList())
      child->showMinimized();
  });
  windowCommand("Tile &Horizontally", [this] { TileSubWindows(Qt::Horizontal); });
  windowCommand("Tile &Vertically", [this] { TileSubWindows(Qt::Vertical); });
  // The list of child windows follows, as the platform appends it.
  connect(window, &QMenu::aboutToShow, this, [this, window] { FillWindowMenu(*window); });

  QMenu* help = menuBar()->addMenu("&Help");
  help->addAction(Command("Content"));
  help->addSeparator();
  help->addAction(Command("Show Log"));
  help->addAction(Command("Open Exception File"));
  help->addSeparator();
  help->addAction(Command("Homepage"));
  help->addAction(Command("Support Email"));
  help->addSeparator();
  help->addAction(Command("Check Update"));
  help->addAction(Command("About"));
}

void TMainForm::FillWindowMenu(QMenu& menu) {
  // Entries added by an earlier opening carry the "childWindow" property and are removed first, so
  // the list is rebuilt from the current children each time the menu opens; deleteLater defers
  // their deletion to the event loop.
  for (QAction* action : menu.actions())
    if (action->property("childWindow").toBool())
      menu.removeAction(action), action->deleteLater();
  const QList<QMdiSubWindow*> children = FWorkArea->subWindowList();
  // The separator is tagged as well, so it is removed with the list next time; with no children,
  // no separator is added.
  if (!children.isEmpty()) {
    QAction* separator = menu.addSeparator();
    separator->setProperty("childWindow", true);
  }
  for (int i = 0; i < children.size(); ++i) {
    // Entries are numbered from 1 with a mnemonic on the number: the third child, titled "Query",
    // appears as "&3 Query".
    QAction* action = menu.addAction(QString("&%1 %2").arg(i + 1).arg(children[i]->windowTitle().trimmed()));
    action->setProperty("childWindow", true);
    action->setCheckable(true);
    // Only the active child is shown checked.
    action->setChecked(children[i] == FWorkArea->activeSubWindow());
    QMdiSubWindow* child = children[i];
    // Choosing an entry activates the child that was captured when the menu was filled.
    connect(action, &QAction::triggered, this, [this, child] { FWorkArea->setActiveSubWindow(child); });
  }
}

void TMainForm::TileSubWindows(Qt::Orientation orientation) {
  const QList<QMdiSubWindow*> children = FWorkArea->subWindowList();
  // With no children there is nothing to tile, which also keeps the divisions below from dividing
  // by zero.
  if (children.isEmpty())
    return;
  const QRect area = FWorkArea->viewport()->rect();
  const int count = static_cast<int>(children.size());
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* child = children[i];
    // Each child is set back to its normal state before its geometry is set, so maximised or
    // minimised children take part as well.
    child->showNormal();
    // Horizontal stacks the children in rows and vertical puts them in columns. With a viewport
    // 600 high and three children, the rows start at 0, 200 and 400 and are 200 high; at 700 high,
    // integer division gives starts of 0, 233 and 466.
    if (orientation == Qt::Horizontal) // one above the other
      child->setGeometry(0, area.height() * i / count, area.width(), area.height() / count);
    else // side by side
      child->setGeometry(area.width() * i / count, 0, area.width() / count, area.height());
  }
}

void TMainForm::CreateToolBar() {
  QToolBar* bar = addToolBar("Commands");
  bar->setObjectName("tbCommands");
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  bar->addAction(Command("Logon"));
  bar->addAction(Command("Logoff"));
  bar->addSeparator();

  // A button with its own caption that runs the first command and offers
  // all of them in its drop-down.
  const auto dropDown = [&](const QString& caption, const QStringList& commands) {
    auto* button = new QToolButton(bar);
    auto* menu = new QMenu(button);
    for (const QString& command : commands)
      menu->addAction(Command(command));
    // The button runs, and takes its look from, only the first command in the list.
    QAction* first = Command(commands.front());
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setText(caption);
    button->setIcon(first->icon());
    button->setToolTip(Stripped(first->text()));
    button->setAccessibleName(caption);
    // A tool button with its own menu is not tied to an action, so its enabled state is copied now
    // and again whenever the first action changes, as happens when UpdateCommands switches it.
    button->setEnabled(first->isEnabled());
    // Clicking the main part of the button triggers the first command; the arrow opens the menu
    // that holds all of them.
    connect(button, &QToolButton::clicked, first, &QAction::trigger);
    connect(first, &QAction::changed, button, [button, first] { button->setEnabled(first->isEnabled()); });
    bar->addWidget(button);
    return button;
  };
  dropDown("Import", {"Import 1 File to 1 Table", "Import N Files to 1 Table"})
      ->setObjectName("btnImport");
  bar->addAction(Command("Sql Query"));
  dropDown("Session", {"Open 1 To 1 Session", "Open N To 1 Session"})->setObjectName("btnSession");
  bar->addSeparator();
  bar->addAction(Command("Select Task"));
}

void TMainForm::CreateTreePopup() {
  // The tree's own commands come first.
  FTree->addAction(Command("Import 1 File to 1 Table"));
  FTree->addAction(Command("Import N Files to 1 Table"));
}

bool TMainForm::LoggedOn() const {
  // Logged on means that the facade holds a connection; every decision about enabled state rests
  // on this.
  return FDBFacade->Connected();
}

void TMainForm::UpdateCommands() {
  const bool loggedOn = LoggedOn();
  for (QAction* action : FLoggedOnCommands)
    action->setEnabled(loggedOn);
  // Logon works the other way round from the logged-on commands: it is available only while logged
  // off.
  Command("Logon")->setEnabled(!loggedOn);
  // The window commands need at least one child window.
  const bool children = !FWorkArea->subWindowList().isEmpty();
  for (QAction* action : FWindowCommands)
    action->setEnabled(children);
}

void TMainForm::StartUp() {
  // The logon form is offered only when no connection exists yet.
  if (!LoggedOn())
    Logon();
  // The start dialog follows only a successful logon, and only when the dialog factory grants its
  // turn; a cancelled logon shows nothing more.
  if (LoggedOn() && FDialogs->TakeStartTaskTurn())
    ShowStartTask();
}

void TMainForm::Logon() {
  // Any existing connection is dropped before the form opens, so the outcome of the form alone
  // decides the logged-on state.
  FDBFacade->Disconnect();
  TSqliteLogonForm form(FDBFacade->Logon(), this);
  form.exec();
  // Success fills the tree, the title and the status; failure only refreshes the commands.
  if (LoggedOn())
    ShowLoggedOn();
  else
    UpdateCommands();
}

void TMainForm::ShowLoggedOn() {
  UpdateCommands();
  try {
    // Filling the tree can throw; the error is shown on the status bar and the logon still stands.
    FObjectView->Bind(FDBFactory);
  } catch (const std::exception& error) {
    statusBar()->showMessage(QString::fromStdString(error.what()));
  }
  setWindowTitle(kLoggedOnTitle);
  statusBar()->showMessage(QString::fromStdString(FDBFacade->Logon().GetDescription()));
}

void TMainForm::Logoff() {
  // The children first: a maximised child puts back the title it found,
  // and an SQL window lets go of the statements it reads before the
  // connection closes.
  FFormManager->CloseAll();
  // A window whose changes the user kept open keeps the logon, too.
  if (FFormManager->PageCount() > 0)
    return;
  // A failed disconnect leaves the tree, the title and the status as they were; only the commands
  // are refreshed.
  if (!FDBFacade->Disconnect()) {
    UpdateCommands();
    return;
  }
  UpdateCommands();
  FObjectView->Clear();
  setWindowTitle(kNotLoggedOnTitle);
  statusBar()->clearMessage();
}

void TMainForm::DatabaseInformation() {
  TDBInfoDlg dialog(FDBFactory, this);
  dialog.exec();
}

void TMainForm::Import1To1() {
  // An empty answer from the source-type dialog starts no wizard.
  const QString storeType = FSelectSourceType->Ask();
  if (!storeType.isEmpty())
    StartWizard("RdfToTable", storeType, {});
}

void TMainForm::ImportNTo1() {
  // No store type or session file is passed to the many-files wizard.
  StartWizard("RdfSetToTable", {}, {});
}

void TMainForm::Open1To1Session() {
  // A cancelled file dialog gives an empty name, and then nothing starts.
  const QString file = QFileDialog::getOpenFileName(this, "Open 1 To 1 Session", {}, k1To1Filter);
  if (!file.isEmpty())
    StartWizard("RdfToTable", {}, file);
}

void TMainForm::OpenNTo1Session() {
  const QString file = QFileDialog::getOpenFileName(this, "Open N To 1 Session", {}, kNTo1Filter);
  if (!file.isEmpty())
    StartWizard("RdfSetToTable", {}, file);
}

void TMainForm::StartWizard(const QString& convertType, const QString& storeType,
                            const QString& file) {
  std::unique_ptr<TConvertWizard> wizard;
  try {
    // Without a file, a new wizard is created and shown; with one, the wizard is built from the
    // saved session file. Either creation can throw, and then the error is reported and no wizard
    // runs.
    if (file.isEmpty()) {
      wizard = TConvertWizard::Create(convertType.toStdString(), storeType.toStdString(),
                                      FServices.SessionFactory, FServices.Sessions);
      wizard->Show();
    } else {
      wizard = TConvertWizard::CreateForSessionFile(file.toStdString(), FServices.SessionFactory,
                                                    FServices.Sessions);
    }
  } catch (const std::exception& error) {
    platform::CurrentUserInterface().ShowError(error.what());
    return;
  }
  // Exec runs the wizard until it closes, and only then does StartWizard continue.
  wizard->Exec();
  // A table the wizard made or filled shows in the tree.
  if (LoggedOn())
    FObjectView->Refresh();
}

void TMainForm::InstallSessionDialogs() {
  // The dialogs take the window active at that moment as their parent, so they open over whichever
  // window asked for them.
  FServices.Sessions.SetSaveDialog([this](TTaskSession& session, const std::string& label) {
    return TSessionSaveDlg::Ask(session, label, QApplication::activeWindow());
  });
  // When the session manager has no batch-file creator, no batch-file dialog is installed.
  if (TLogonBatchFileCreator* creator = FServices.Sessions.BatchFileCreator())
    creator->SetDialog([this](TLogonBatchOptions& options) {
      TLogonBatchFileCreateDlg dialog(options, QApplication::activeWindow());
      // From the batch-file dialog, a created file can be opened on the desktop or passed to the
      // scheduled-tasks window.
      dialog.SetOpenFile([this](const QString& file) { desktoplinks::Open(this, file); });
      dialog.SetScheduleTask([this](const QString& file) { FFormManager->ScheduledTasks(file); });
      dialog.Execute();
    });
}

void TMainForm::SqlQuery() {
  FFormManager->NewQuery();
}

void TMainForm::OpenSqlFile() {
  const QString file = QFileDialog::getOpenFileName(this, "Open Sql File", {}, kSqlFilter);
  if (!file.isEmpty())
    FFormManager->OpenSqlFile(file);
}

void TMainForm::CreateBatchFile() {
  // With no batch-file creator, this command does nothing.
  if (TLogonBatchFileCreator* creator = FServices.Sessions.BatchFileCreator())
    creator->ShowDialog();
}

void TMainForm::ScheduledTasks() {
  FFormManager->ScheduledTasks();
}

void TMainForm::Settings() {
  TLoadOptionDlg dialog(this);
  dialog.exec();
}

void TMainForm::ShowLog() {
  FFormManager->ShowLog();
}

void TMainForm::ShowHelp() {
  desktoplinks::OpenHelp(this);
}

void TMainForm::ShowHomepage() {
  desktoplinks::OpenHomepage(this);
}

void TMainForm::WriteSupportEmail() {
  desktoplinks::OpenSupportEmail(this);
}

void TMainForm::Exit() {
  close();
}

void TMainForm::OpenExceptionFile() {
  // The exception log is located by the application's own name when an application object exists,
  // and otherwise by a fixed name.
  const std::string name = TApp::HasInstance() ? App().AppName() : "Kestrelmoor";
  const QString file = QString::fromStdString(ExceptionLogToRead(name));
  // A missing file means nothing was logged, so the user gets a message rather than a failed open.
  if (!QFileInfo::exists(file)) {
    QMessageBox::information(this, "Kestrelmoor", "No error was logged: " + file + " does not exist.");
    return;
  }
  desktoplinks::Open(this, file);
}

void TMainForm::CheckUpdate() {
  QMessageBox::information(this, "Check Update",
                           "Kestrelmoor is updated by the package manager of your system, "
                           "with the rest of your software (for example: apt update && apt "
                           "upgrade).");
}

void TMainForm::About() {
  QMessageBox::about(this, "About Kestrelmoor",
                     "<b>Kestrelmoor " KESTREL_VERSION "</b><br>Loads RDF files (Turtle, "
                     "N-Triples, N-Quads, RDF/XML, JSON-LD) into SQLite tables.");
}

void TMainForm::ViewTableData() {
  const QString object = FObjectView->GetSelectedObject();
  // With nothing selected in the tree, a hint is shown instead of a query.
  if (object.isEmpty()) {
    QMessageBox::information(this, "Kestrelmoor", "Please select a table or view.");
    return;
  }
  // The dictionary builds a SELECT statement for the selected object, and the form manager shows
  // it in an SQL window.
  FFormManager->ShowSql(
      QString::fromStdString(FDBFactory.GetDictionary().GetSelectSql("", object.toStdString())));
}

void TMainForm::ShowStartTask() {
  TStartTaskDlg dialog(this);
  // A cancelled or closed dialog starts nothing.
  if (dialog.exec() != QDialog::Accepted)
    return;
  const QString& file = dialog.SessionFile();
  switch (dialog.Task()) {
  case TStartTaskDlg::TTask::Import1To1:
    Import1To1();
    break;
  case TStartTaskDlg::TTask::ImportNTo1:
    ImportNTo1();
    break;
  case TStartTaskDlg::TTask::Open1To1:
    // A session file picked in the start dialog opens at once; without one, the user is asked for
    // a file, as with the menu command.
    file.isEmpty() ? Open1To1Session() : StartWizard("RdfToTable", {}, file);
    break;
  case TStartTaskDlg::TTask::OpenNTo1:
    file.isEmpty() ? OpenNTo1Session() : StartWizard("RdfSetToTable", {}, file);
    break;
  case TStartTaskDlg::TTask::None:
    break;
  }
}

void TMainForm::RestoreLayout() {
  // Each value is read on its own, and a missing one leaves its default; the stored text is base64
  // of Qt's own saved state.
  const platform::KeyStore store;
  if (const auto geometry = store.ReadString(kLayoutKey, "Geometry"))
    restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(*geometry)));
  if (const auto splitter = store.ReadString(kLayoutKey, "Splitter"))
    FSplitter->restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*splitter)));
}

void TMainForm::SaveLayout() {
  try {
    platform::KeyStore store;
    store.WriteString(kLayoutKey, "Geometry", saveGeometry().toBase64().toStdString());
    store.WriteString(kLayoutKey, "Splitter", FSplitter->saveState().toBase64().toStdString());
  } catch (const std::exception&) {
    // A key store that cannot be written costs the layout, not the exit.
  }
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // The layout is saved before the children close, so it is kept even when a child holds the
  // window open and the close is refused.
  SaveLayout();
  FFormManager->CloseAll();
  // A window that asked about its changes and was told to stay, or that
  // posts them first, keeps the program running.
  if (FFormManager->PageCount() > 0) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}
