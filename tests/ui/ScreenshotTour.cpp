// Renders every window and dialog of the desktop program into PNG files,
// so that all of them can be looked at at once: into $KESTREL_SHOTS_DIR,
// or a temporary folder when it is not set (then the test only checks that
// each picture was made). Each window's accessibility tree is walked as it
// is shown: no editable field may be without a name a screen reader says.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <gtest/gtest.h>

#include "QtEnvironment.h"
#include "TestDesktop.h"
#include "cmdline/UScheduledTasks.h"
#include "db/UDBLogon.h"
#include "db/UDBObjectFactory.h"
#include "support/TempFolder.h"
#include "ui/UDBConvertFormManager.h"
#include "ui/UErrorReportDlg.h"
#include "ui/ULoadOptionDlg.h"
#include "ui/ULogViewDlg.h"
#include "ui/UMDIPager.h"
#include "ui/UMainForm.h"
#include "ui/USqlForm.h"
#include "ui/USelectSourceFileTypeDlg.h"
#include "ui/USqliteLogonForm.h"
#include "ui/UStartTaskDlg.h"
#include "ui/UTabRenameDlg.h"
#include "ui/UTaskListDlg.h"
#include "convert/UConvertSession.h"
#include "db/UTableCreator.h"
#include "support/ScopedDestDatabase.h"
#include "ui/UConvertDlg.h"
#include "ui/UConvertWizard.h"
#include "ui/UCreateTableDlg.h"
#include "ui/UFileNameEdit.h"
#include "ui/ULogonBatchFileCreateDlg.h"
#include "ui/UNTo1Wizard.h"
#include "ui/UOpenUrlDlg.h"
#include "ui/USessionSaveDlg.h"
#include "ui/USqlMessageForm.h"
#include "ui/USummaryDlg.h"
#include "ui/UEditGridModel.h"
#include "ui/UDBInfoDlg.h"
#include "ui/UDBObjectView.h"
#include "ui/UPanDBGrid.h"
#include "ui/USqlResultModel.h"
#include "ui/UTextViewerForm.h"
#include "ui/UWizardWindow.h"
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QUrl>

using namespace testsupport;
using uitest::TMemoryCrontab;
using uitest::TTestDesktop;

namespace {

// A control of a dialog by name.
template <typename T>
T& Control(QWidget& host, const char* name) {
  // findChild searches the whole subtree by object name. Throwing rather than returning null makes
  // a renamed control fail the test with its name instead of crashing it.
  auto* control = host.findChild<T*>(QString::fromLatin1(name));
  if (!control)
    throw std::runtime_error("no control " + std::string(name));
  return *control;
}

class ScreenshotTour : public testing::Test {
protected:
  ScreenshotTour() {
    const char* wanted = std::getenv("KESTREL_SHOTS_DIR");
    // A variable that is set but empty counts as not set, and the pictures go to the temporary
    // folder.
    folder = wanted && *wanted ? QString(wanted) : QString::fromStdString(temp.Path("shots"));
    // mkpath also creates missing parent folders, and it succeeds when the folder already exists.
    QDir().mkpath(folder);
  }

  // Shows the window, lets it lay itself out, and saves its picture.
  void Shoot(QWidget& window, const QString& name) {
    window.show();
    window.activateWindow();
    // Several rounds are needed because showing, layout and polish events post further events; a
    // single round can grab a half-laid-out window.
    for (int i = 0; i < 5; ++i)
      QApplication::processEvents();
    // All names are joined into one string, so a failure lists every unnamed field at once; an
    // empty string means there were none.
    EXPECT_EQ(uitest::UnnamedEditableFields(window).join(", ").toStdString(), "") << name.toStdString();
    const QString file = folder + "/" + name + ".png";
    // A failed ASSERT here returns only from Shoot, so shots is not counted and the test's final
    // count check reports the gap.
    ASSERT_TRUE(window.grab().save(file)) << file.toStdString();
    // This floor on the PNG size catches a grab that came out empty.
    EXPECT_GT(QFileInfo(file).size(), 1000) << file.toStdString();
    ++shots;
  }

  // Runs the window's text and waits until its rows are here.
  static void RunAndWait(TSqlForm& form) {
    bool ran = false;
    // The connection is kept so it can be dropped before returning; the lambda writes to the local
    // ran, which no longer exists after RunAndWait ends.
    const auto done = QObject::connect(&form, &TSqlForm::ran, [&] { ran = true; });
    form.RunSql();
    // ran alone is not enough, because the model may still be answering its page requests after
    // the run has ended.
    EXPECT_TRUE(uitest::WaitUntil([&] { return ran && !form.Model().Busy(); }));
    QObject::disconnect(done);
  }

  // Logs the factory on to a new database birds.db in the folder; its path.
  std::string LogOnToNewDatabase(TDBObjectFactory& factory) {
    const std::string database = temp.Path("birds.db");
    // The database file is created first; only then does the parameter list point the logon at it.
    factory.GetLogon().CreateDatabase(database);
    factory.GetLogon().LogonFromParams({"sqlite_database=" + database});
    return database;
  }

  TempFolder temp;
  QString folder;
  int shots = 0;
};

} // namespace

TEST_F(ScreenshotTour, EveryWindowOfTheDesktopShell) {
  TDBObjectFactory factory("Sqlite");
  const std::string database = LogOnToNewDatabase(factory);
  factory.GetConnection().ExecSQL(
      "create table birds (name text, wingspan integer, first_seen date);"
      "create table places (name text); create view big_birds as select * from birds");
  TTestDesktop desktop(factory);
  TMemoryCrontab& crontab = desktop.crontab;
  const std::string batch = temp.WriteFile("birds.sh", "#!/bin/sh\n");
  // A scheduled task in the in-memory crontab gives the task list shot 09 a row to show.
  TScheduledTasks(crontab).Add({batch, 6, 30, {1, 3, 5}});

  TMainForm mainForm(desktop.Services());
  mainForm.resize(1280, 800);
  // The logon is dropped only for the first picture; logging on again alone does not refresh the
  // window, so ShowLoggedOn is called.
  factory.GetLogon().Logoff();
  Shoot(mainForm, "01-main-window-not-logged-on");
  factory.GetLogon().LogonFromParams({"sqlite_database=" + database});
  mainForm.ShowLoggedOn();
  Shoot(mainForm, "02-main-window-logged-on");
  // The new query window only gets its text; the count window is waited on so that its result grid
  // appears in shot 03.
  mainForm.FormManager().NewQuery().SetSqlText("select name, wingspan\n  from birds\n order by 2 desc");
  TSqlForm& count = mainForm.FormManager().ShowSql("select count(*) from places");
  uitest::WaitUntil([&] { return !count.Running() && !count.Model().Busy(); });
  Shoot(mainForm, "03-main-window-with-sql-windows");

  TSqliteLogonForm logon(factory.GetLogon());
  logon.FileEdit()->setText(QString::fromStdString(database));
  Shoot(logon, "04-logon");
  TStartTaskDlg start;
  Shoot(start, "05-start-task");
  TSelectSourceFileTypeDlg selectType;
  Shoot(selectType, "06-select-convert-type");
  TLoadOptionDlg options;
  Shoot(options, "07-options");
  TLogViewDlg log;
  Shoot(log, "08-log");
  TTaskListDlg tasks(crontab);
  Shoot(tasks, "09-scheduled-tasks");
  TTaskEditDlg newTask(QString::fromStdString(batch));
  Shoot(newTask, "10-new-scheduled-task");
  TTabRenameDlg rename;
  rename.findChild<QLineEdit*>("edtCurrentName")->setText(" Query");
  Shoot(rename, "11-rename-tab");
  TErrorReportDlg error("Can not via cmd login database /data/birds.db. unable to open database file");
  Shoot(error, "12-error-report");
  // A menu, open.
  QMenu* file = mainForm.menuBar()->findChildren<QMenu*>().front();
  // The position is mapped from main-window coordinates to the screen so the menu pops up over the
  // window. The menu is closed after its shot.
  file->popup(mainForm.mapToGlobal(QPoint(10, 30)));
  Shoot(*file, "13-file-menu");
  file->close();
  // There are 13 Shoot calls above, so any shot whose save failed lowers the count.
  EXPECT_EQ(shots, 13);
}

TEST_F(ScreenshotTour, EveryStepOfTheWizardsAndTheirDialogs) {
  // The bundled example: its session, its file and its table.
  const std::string examples = KESTREL_EXAMPLES_DIR;
  // Copying the example session and its data into the temporary folder lets the wizard read and
  // write there instead of in the source tree.
  for (const char* name : {"birds.ttl", "birds.rif"})
    temp.WriteFile(name, ReadFile(examples + "/" + name));
  TDBObjectFactory factory("Sqlite");
  LogOnToNewDatabase(factory);
  factory.GetConnection().ExecSQL(ReadFile(examples + "/birds.sql"));
  ScopedDestDatabase destination(factory);
  TTestDesktop desktop(factory);

  // The one-file wizard as the saved session fills it, then run.
  auto wizard = TConvertWizard::CreateForSessionFile(temp.Path("birds.rif"),
                                                     desktop.sessionFactory, desktop.sessions);
  // The log file is chosen inside the temporary folder before the run, so the conversion's log
  // goes there too.
  Control<TFileNameEdit>(wizard->SummaryDialog(), "edtLogFile")
      .ChooseFile(QString::fromStdString(temp.Path("birds.log")));
  // The steps are pages of the wizard's one window.
  TWizardWindow& window = wizard->Window();
  const char* const oneFile[] = {"20-wizard-open-source", "21-wizard-set-target",
                                 "22-wizard-summary"};
  // The first three dialogs are the wizard's steps; ShowStep swaps each one in as the page of the
  // single window.
  for (size_t i = 0; i < 3; ++i) {
    window.ShowStep(*wizard->Dialogs()[i]);
    Shoot(window, oneFile[i]);
  }
  // Next on the summary starts the conversion. The result of WaitUntil is ignored, so a run that
  // times out is still photographed.
  wizard->SummaryDialog().NextButton()->click();
  uitest::WaitUntil([&] { return !wizard->ConvertDialog().Running(); });
  Shoot(window, "23-wizard-convert-data");
  window.hide();

  auto url = TConvertWizard::Create("RdfToTable", "Url", desktop.sessionFactory, desktop.sessions);
  // The cast relies on the first dialog of a "Url" RdfToTable wizard being the URL dialog.
  auto& urlStep = static_cast<TOpenUrlDlg&>(*url->Dialogs()[0]);
  urlStep.SetUrl("https://data.example.org/birds/birds.ttl");
  urlStep.SetSaveToFileName(QString::fromStdString(temp.Path("birds-download.ttl")));
  url->Window().ShowStep(urlStep);
  Shoot(url->Window(), "24-wizard-open-url");
  url->Window().hide();

  // The folder wizard over the examples.
  auto files = TConvertWizard::Create("RdfSetToTable", "", desktop.sessionFactory,
                                      desktop.sessions);
  // The cast relies on Create returning an N-to-1 wizard for "RdfSetToTable".
  auto& folderStep = static_cast<TNTo1Wizard&>(*files).FolderDialog();
  files->Window().ShowStep(folderStep);
  Control<TFileNameEdit>(folderStep, "edtDataFolder").ChooseFile(QString::fromStdString(temp.Path()));
  Control<QComboBox>(folderStep, "cbbFileFilter").setCurrentText("*.ttl");
  Shoot(files->Window(), "25-wizard-open-source-set");
  // Next moves to the configuration step by itself, so shot 26 needs no ShowStep.
  folderStep.NextButton()->click();
  Shoot(files->Window(), "26-wizard-config-source");
  files->Window().ShowStep(files->ConvertDialog());
  Shoot(files->Window(), "27-wizard-convert-files");
  files->Window().hide();

  // A source with statements the loader could not read says so before Next.
  const std::string broken = temp.WriteFile(
      "broken.ttl", "@prefix ex: <http://example.org/birds#> .\n"
                    "ex:kestrel ex:wingspan \"76\" .\n"
                    "ex:merlin ex:wingspan \"61\"\n"
                    "ex:hobby ex:wingspan \"82\" .\n"
                    "ex:owl bird:wingspan \"95\" .\n");
  // In the file above, the third statement lacks its closing dot and the last one uses an
  // undeclared prefix, which gives the loader something to warn about.
  auto warned = TConvertWizard::Create("RdfToTable", "File", desktop.sessionFactory,
                                       desktop.sessions);
  warned->Window().ShowStep(*warned->Dialogs()[0]);
  Control<TFileNameEdit>(*warned->Dialogs()[0], "edtDataFile")
      .ChooseFile(QString::fromStdString(broken));
  Shoot(warned->Window(), "33-wizard-source-with-warnings");
  warned->Window().hide();

  // The dialogs the steps open.
  const std::unique_ptr<TTableCreator> creator = TTableCreator::NewTableCreator("Sqlite");
  TCreateTableDlg create;
  // The dialog is given the SQLite creator and the database's dictionary before the columns are
  // proposed and loaded.
  create.SetTableCreator(creator.get());
  create.SetDictionary(&factory.GetDictionary());
  create.SetTableName("ex:Bird");
  create.SetProposedColumns({{"subject", "varchar(255)"},
                             {"rdfs:label@en", "varchar(255)"},
                             {"ex:wingspan", "integer"},
                             {"ex:firstSeen", "datetime"}});
  create.LoadProposal();
  // Column 0, the subject, is marked NOT NULL and primary key, so the generated SQL in shot 29
  // carries both.
  create.Columns().SetChecked(0, TCreateTableDlg::ccNotNull, true);
  create.Columns().SetChecked(0, TCreateTableDlg::ccPrimaryKey, true);
  Shoot(create, "28-create-table");
  create.ViewSql();
  Shoot(create, "29-create-table-sql");
  TSqlMessageForm message;
  message.SetMessage("Table created.", false);
  // The message shows the SQL that the creator holds once the dialog has used it.
  message.SetSql(QString::fromStdString(creator->GetSql()));
  Shoot(message, "30-sql-message");
  TSessionSaveDlg save;
  save.SetSession(wizard->Session(), "Save Session (" + QString::fromStdString(temp.Path("birds.rif")) + ")");
  Shoot(save, "31-save-session");
  TLogonBatchFileCreateDlg batch(desktop.batchFiles.NewOptions(temp.Path("birds.rif")));
  // The zero-delay timer is queued before Execute. It fires from the first event-loop pass inside
  // Execute, takes the shot there, and then rejects the dialog so Execute returns.
  QTimer::singleShot(0, &batch, [&] {
    Shoot(batch, "32-create-batch-file");
    batch.reject();
  });
  batch.Execute();
  // Fourteen shots: 20 to 27, 33, and 28 to 32.
  EXPECT_EQ(shots, 14);
}

TEST_F(ScreenshotTour, TheDatabaseBrowserAndTheSqlWindow) {
  TDBObjectFactory factory("Sqlite");
  LogOnToNewDatabase(factory);
  factory.GetConnection().ExecSQL(
      "create table birds (id integer primary key, name text not null, wingspan real, "
      "first_seen date, call blob, note text);"
      "create index birds_by_name on birds (name);"
      "insert into birds (name, wingspan, first_seen, call, note) values "
      "('Kestrel', 0.76, '2026-04-02', x'52494646', 'hovers over the moor'),"
      "('Curlew', 0.9, '2026-03-14', null, null),"
      "('Golden plover', 0.72, null, null, 'a flock of some two hundred birds'),"
      "('Merlin', 0.6, '2026-05-30', null, 'fast and low');"
      "create table places (name text); create view big_birds as select * from birds "
      "where wingspan > 0.7");
  TTestDesktop desktop(factory);
  TMainForm mainForm(desktop.Services());
  mainForm.resize(1280, 800);
  mainForm.ShowLoggedOn();
  QTreeWidget& tree = Control<QTreeWidget>(mainForm, "tvObjects");
  // MatchRecursive also searches nested items. The first match is expanded and made current so the
  // browser shows it in shot 40.
  const QList<QTreeWidgetItem*> birds = tree.findItems("birds", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(birds.isEmpty());
  birds.first()->setExpanded(true);
  tree.setCurrentItem(birds.first());
  TSqlForm& data = mainForm.FormManager().ShowSql("select * from birds");
  uitest::WaitUntil([&] { return !data.Running() && !data.Model().Busy(); });
  Shoot(mainForm, "40-database-browser-and-sql-results");

  TSqlForm script(factory);
  script.resize(900, 560);
  // The define supplies &&size to the update. The second statement names a missing table, so shot
  // 41 shows a run with a failure message.
  script.SetSqlText("-- DEFINE size = 0.7\nupdate birds set note = 'large' where wingspan > &&size;\n"
                    "insert into nowhere values (1);");
  RunAndWait(script);
  Shoot(script, "41-sql-window-script-messages");

  TSqlForm results(factory);
  results.resize(900, 560);
  results.SetSqlText("select id, name, wingspan, first_seen, call\n  from birds\n order by name");
  RunAndWait(results);
  // A current cell at row 1, column 1 puts a highlighted cell in the picture.
  results.Grid().setCurrentIndex(results.Model().index(1, 1));
  Shoot(results, "42-sql-window-results");

  TDBInfoDlg information(factory);
  Shoot(information, "43-database-information");

  TTextViewerForm viewer;
  viewer.findChild<QPlainTextEdit*>("memText")->setPlainText(
      "A long text of a result cell,\nshown whole, with both scroll bars.");
  Shoot(viewer, "44-text-viewer");

  // The table's structure, as "View Table Struct" shows it.
  QTimer::singleShot(0, &mainForm, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    Shoot(*dialog, "45-view-table-struct");
    dialog->close();
  });
  mainForm.ObjectView().ViewTableStruct();
}

TEST_F(ScreenshotTour, TheUserGuide) {
  // The page Help > Content opens, as the build made it, with its pictures.
  const QString page = QString::fromUtf8(KESTREL_HELP_PAGE);
  // KESTREL_HELP_PAGE comes from the build; without the page, nothing below could be checked.
  ASSERT_TRUE(QFileInfo::exists(page)) << page.toStdString();
  QTextBrowser guide;
  guide.setObjectName("UserGuide");
  guide.setWindowTitle("Kestrelmoor user guide");
  guide.resize(1000, 760);
  // QTextBrowser resolves the page's relative image paths against this URL, so the pictures load
  // along with the text.
  guide.setSource(QUrl::fromLocalFile(page));
  EXPECT_TRUE(guide.toPlainText().contains("The SQL window"));
  Shoot(guide, "50-user-guide");
  // Further down: the wizard's pictures.
  QTextCursor wizard = guide.document()->find("Open Source");
  ASSERT_FALSE(wizard.isNull());
  guide.setTextCursor(wizard);
  guide.ensureCursorVisible();
  Shoot(guide, "51-user-guide-wizard");
}
