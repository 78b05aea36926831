// The conversion wizards driven as a user drives them: a file chosen and
// shown relationally, a table created on the spot, columns mapped with a
// date format, the run and its rows; a folder of files; a saved session
// reopened; the log file check; Stop during a run; and the same session
// run from the command line, which must write the same rows and log lines.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

#include "QtEnvironment.h"
#include "TestDesktop.h"
#include "cmdline/UConvertSessionCmdHandler.h"
#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertSession.h"
#include "db/DBFixture.h"
#include "support/RecordingUserInterface.h"
#include "support/ScopedDestDatabase.h"
#include "support/TempFolder.h"
#include "ui/U1To1Wizard.h"
#include "ui/UConvertDlg.h"
#include "ui/UConvertSessionViewConfiguration.h"
#include "ui/UConvertWizard.h"
#include "ui/UCreateTableDlg.h"
#include "ui/UEditGridModel.h"
#include "ui/UFieldMapModel.h"
#include "ui/UFileNameEdit.h"
#include "ui/UNTo1Wizard.h"
#include "ui/UStringGridModel.h"
#include "ui/USummaryDlg.h"

using namespace testsupport;
using Rows = std::vector<std::vector<std::string>>;

// The namespace of the example birds file; the expected subjects are spelled with it.
const std::string kBirds = "http://example.org/birds#";

namespace {

// A control of a dialog by name; a missing one fails the test.
template <typename T>
T& Control(QWidget& host, const char* name) {
  // findChild also searches nested widgets. A missing control throws with the control's name and
  // the host's object name, rather than returning null.
  auto* control = host.findChild<T*>(QString::fromLatin1(name));
  if (!control)
    throw std::runtime_error("no control " + std::string(name) + " on " +
                             host.objectName().toStdString());
  return *control;
}

// Works for any button type, since QAbstractButton::click emits clicked as a mouse click would.
void Click(QWidget& host, const char* name) {
  Control<QAbstractButton>(host, name).click();
}

// Chooses an item of a drop-down as the user does.
void Choose(QComboBox& combo, const QString& text) {
  // setCurrentIndex alone does not emit activated, the signal that a user's pick emits, so it is
  // emitted here. A missing item throws rather than picking index -1.
  const int index = combo.findText(text);
  if (index < 0)
    throw std::runtime_error("no item " + text.toStdString());
  combo.setCurrentIndex(index);
  emit combo.activated(index);
}

// The items in the order the combo lists them.
std::vector<std::string> Texts(const QComboBox& combo) {
  std::vector<std::string> texts;
  for (int i = 0; i < combo.count(); ++i)
    texts.push_back(combo.itemText(i).toStdString());
  return texts;
}

// The lines of a log file without their time stamps.
std::vector<std::string> LogLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  // Removes a leading bracketed stamp made of digits, colons, spaces and hyphens, together with
  // the one space after it. Example: "[10:15:00] Total" becomes "Total". The pattern is static, so
  // it is compiled once.
  static const std::regex stamp(R"(^\[[0-9: -]+\] )");
  for (std::string line; std::getline(file, line);)
    lines.push_back(std::regex_replace(line, stamp, ""));
  return lines;
}

// Each test gets a new SQLite file in a temporary folder and a desktop over the same factory, and
// it records what the wizard says through ui.
class WizardTest : public testing::Test {
protected:
  WizardTest() {
    factory.GetLogon().CreateDatabase(database);
    factory.GetLogon().LogonFromParams({"sqlite_database=" + database});
  }

  // Wizards open on a file by default; other tests pass "Url" or an empty store type. The wizard
  // is shown before it is returned, so its first step is current.
  std::unique_ptr<TConvertWizard> NewWizard(const std::string& convertType,
                                            const std::string& storeType = "File") {
    auto wizard = TConvertWizard::Create(convertType, storeType, desktop.sessionFactory,
                                         desktop.sessions);
    wizard->Show();
    return wizard;
  }

  // Each value comes back with its type before it, as in "integer:61" or "text:Merlin".
  Rows Table(const std::string& sql) const { return dbtest::TypedRows(database, sql); }

  // The one-file wizard on the source step with a file shown relationally
  // for a class type.
  void ChooseRelational(TConvertWizard& wizard, const std::string& file, const QString& type) {
    // The file is chosen first. Choose throws if the class type is not listed yet, and the radio
    // button is found by its label.
    QWidget& source = *wizard.CurrentDialog();
    Control<TFileNameEdit>(source, "edtDataFile").ChooseFile(QString::fromStdString(file));
    for (QRadioButton* button : source.findChildren<QRadioButton*>())
      if (button->text() == "Relational")
        button->click();
    Choose(Control<QComboBox>(source, "cbbRdfClassType"), type);
  }

  // Runs the summary step and waits for the run (on its own thread) to end.
  void Run(TConvertWizard& wizard) {
    // Next on the summary starts the run and makes the convert dialog current. Because the run is
    // on another thread, WaitUntil polls until it ends; a failed ASSERT returns from this helper
    // only.
    Click(wizard.SummaryDialog(), "btnNext");
    ASSERT_EQ(wizard.CurrentDialog(), &wizard.ConvertDialog());
    ASSERT_TRUE(uitest::WaitUntil([&] { return !wizard.ConvertDialog().Running(); }));
  }

  // The convert dialog's output pane, where the run writes its progress and its totals.
  QString Output(TConvertWizard& wizard) {
    return Control<QPlainTextEdit>(wizard.ConvertDialog(), "memOutput").toPlainText();
  }

  TempFolder folder;
  const std::string database = folder.Path("dest.db");
  TDBObjectFactory factory{"Sqlite"};
  ScopedDestDatabase destination{factory};
  // Declared after factory, which it is constructed from.
  uitest::TTestDesktop desktop{factory};
  RecordingUserInterface ui;
};

} // namespace

TEST_F(WizardTest, WizardOneFileRelationalIntoANewTableWithADateFormat) {
  const std::string file = folder.WriteFile("birds.ttl", R"(@prefix ex: <http://example.org/birds#> .
@prefix rdfs: <http://www.w3.org/2000/01/rdf-schema#> .
ex:kestrel a ex:Bird ; rdfs:label "Common kestrel"@en ; ex:wingspan "76" ; ex:firstSeen "03/04/2021" .
ex:merlin a ex:Bird ; rdfs:label "Merlin"@en ; ex:wingspan "61" ; ex:firstSeen "17/10/2022" .
ex:hobby a ex:Bird ; rdfs:label "Eurasian hobby"@en ; ex:wingspan "82" ; ex:firstSeen "21/05/2023" .
ex:moor a ex:Place ; rdfs:label "Kestrel Moor"@en .
)");
  // A file source makes four steps, starting on Source; the first step hides Back.
  auto wizard = NewWizard("RdfToTable");
  ASSERT_EQ(wizard->Steps().size(), 4u);
  TWizardDlg& source = *wizard->CurrentDialog();
  EXPECT_EQ(source.windowTitle(), "Source");
  EXPECT_TRUE(source.BackButton()->isHidden());

  ChooseRelational(*wizard, file, "ex:Bird");
  // Both class types in the file are offered, and only the three ex:Bird subjects become grid
  // rows.
  EXPECT_EQ(Texts(Control<QComboBox>(source, "cbbRdfClassType")),
            (std::vector<std::string>{"ex:Bird", "ex:Place"}));
  EXPECT_EQ(Control<QTableView>(source, "grdData").model()->rowCount(), 3);
  EXPECT_FALSE(Control<QPlainTextEdit>(source, "edtFileData").toPlainText().isEmpty());
  Click(source, "btnNext");
  ASSERT_EQ(wizard->CurrentDialog(), &wizard->TargetDialog());

  // "New Table" proposes the source's columns; the date column is a date.
  QWidget& target = wizard->TargetDialog();
  std::vector<std::string> proposed;
  // The handler is registered before the click, because the create dialog is modal and would block
  // the click until it closes. Inside it, a second handler rejects the SQL message form that
  // accepting the dialog opens.
  uitest::WhenModal("CreateTableDlg", [&](QWidget& dialog) {
    auto& create = static_cast<TCreateTableDlg&>(dialog);
    for (int r = 0; r < create.Columns().rowCount(); ++r)
      proposed.push_back(create.Columns().Text(r, TCreateTableDlg::ccName).toStdString() + " " +
                         create.Columns().Text(r, TCreateTableDlg::ccType).toStdString());
    // The name proposed from the class type ex:Bird is ex_Bird. The column names are formed the
    // same way, so rdfs:label with language en becomes rdfs_label_en.
    EXPECT_EQ(create.GetTableName(), "ex_Bird");
    Control<QLineEdit>(create, "edtTableName").setText("seen");
    uitest::WhenModal("SqlMessageForm", [](QWidget& message) {
      static_cast<QDialog&>(message).reject();
    });
    create.accept();
  });
  Click(target, "btnNewTable");
  // The values "76", "61" and "82" give integer, and the firstSeen dates give datetime; everything
  // else is varchar(255).
  EXPECT_EQ(proposed,
            (std::vector<std::string>{"subject varchar(255)", "a varchar(255)",
                                      "rdfs_label_en varchar(255)", "ex_wingspan integer",
                                      "ex_firstSeen datetime"}));
  EXPECT_EQ(Control<QComboBox>(target, "cbbDestTable").currentText(), "seen");

  // Every column maps to the column of its name; the date gets its format.
  const TFieldMapModel& map =
      static_cast<TFieldMapModel&>(*Control<QTableView>(target, "grdFields").model());
  ASSERT_EQ(map.rowCount(), 5);
  EXPECT_EQ(map.Row(4).TableField, "ex_firstSeen");
  // 17/10/2022 and 21/05/2023 have day numbers above 12, which fixes the order as day, then month,
  // then year.
  EXPECT_EQ(map.Row(4).Format, "dd/mm/yyyy");
  EXPECT_EQ(map.Row(2).TableField, "rdfs_label_en");
  EXPECT_EQ(map.Row(2).Format, "");
  Click(target, "btnNext");
  ASSERT_EQ(wizard->CurrentDialog(), &wizard->SummaryDialog());
  const QString summary = Control<QPlainTextEdit>(wizard->SummaryDialog(), "memSummary").toPlainText();
  EXPECT_TRUE(summary.startsWith("From : ")) << summary.toStdString();
  EXPECT_TRUE(summary.contains("To : ")) << summary.toStdString();
  EXPECT_EQ(Control<QTableView>(wizard->SummaryDialog(), "grdPreview").model()->rowCount(), 3);

  Run(*wizard);
  // Ordered by wingspan: 61, 76, 82. Each date is written as year-month-day text, so 03/04/2021
  // becomes 2021-04-03.
  EXPECT_EQ(Table("select subject, rdfs_label_en, ex_wingspan, ex_firstSeen from seen order by 3"),
            (Rows{{"text:" + kBirds + "merlin", "text:Merlin", "integer:61", "text:2022-10-17"},
                  {"text:" + kBirds + "kestrel", "text:Common kestrel", "integer:76",
                   "text:2021-04-03"},
                  {"text:" + kBirds + "hobby", "text:Eurasian hobby", "integer:82",
                   "text:2023-05-21"}}));
  EXPECT_TRUE(Output(*wizard).contains("Total Convert Records: 3")) << Output(*wizard).toStdString();
  EXPECT_TRUE(ui.errors.empty()) << ui.errors.front();
}

namespace {

// The bundled example: a session of birds.ttl into the table birds.
class WizardSessionTest : public WizardTest {
protected:
  // birds.ttl and birds.rif are copied beside each other into the temporary folder, and birds.sql
  // runs against the test database. The reopened session then points at the copy of birds.ttl, as
  // the source check below shows.
  WizardSessionTest() {
    for (const char* name : {"birds.ttl", "birds.rif"})
      folder.WriteFile(name, ReadFile(std::string(KESTREL_EXAMPLES_DIR) + "/" + name));
    factory.GetConnection().ExecSQL(ReadFile(std::string(KESTREL_EXAMPLES_DIR) + "/birds.sql"));
  }

  // Opens the saved session without calling Show.
  std::unique_ptr<TConvertWizard> OpenSession() {
    return TConvertWizard::CreateForSessionFile(session, desktop.sessionFactory,
                                                desktop.sessions);
  }

  const std::string session = folder.Path("birds.rif");
};

} // namespace

TEST_F(WizardSessionTest, WizardOpensASavedSessionOnItsSummaryAndClosesWithoutAsking) {
  auto wizard = OpenSession();
  // A session that loads cleanly records no message.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  ASSERT_EQ(wizard->CurrentDialog(), &wizard->SummaryDialog());
  EXPECT_EQ(Control<QComboBox>(wizard->TargetDialog(), "cbbDestTable").currentText(), "birds");
  EXPECT_EQ(Control<QTableView>(wizard->SummaryDialog(), "grdPreview").model()->rowCount(), 3);

  // "Back" twice reaches the source page, which shows the loaded values.
  Click(wizard->SummaryDialog(), "btnBack");
  Click(wizard->TargetDialog(), "btnBack");
  QWidget& source = *wizard->CurrentDialog();
  EXPECT_EQ(Control<TFileNameEdit>(source, "edtDataFile").text().toStdString(),
            folder.Path("birds.ttl"));
  EXPECT_EQ(Control<QComboBox>(source, "cbbRdfClassType").currentText(), "ex:Bird");

  // Nothing edited: closing asks nothing.
  EXPECT_TRUE(wizard->Configuration().Agent().CanClose());
  EXPECT_TRUE(ui.questions.empty()) << ui.questions.front();

  // An edit makes closing ask; answered No, the window closes unsaved.
  Choose(Control<QComboBox>(wizard->TargetDialog(), "cbbLoadType"), "Append");
  // The recorded answer No is what the save question receives.
  ui.answer = false;
  EXPECT_TRUE(wizard->Configuration().Agent().CanClose());
  ASSERT_EQ(ui.questions.size(), 1u);
  // The question is the text, then CRLF, then the session's path.
  EXPECT_EQ(ui.questions[0], "Save changed session now?\r\n" + session);
  // The file on disk still holds LoadType=1, so the Append choice was not saved.
  EXPECT_NE(ReadFile(session).find("LoadType=1"), std::string::npos);
}

// The same session runs twice into one table, first through the wizard and then through the
// command-line handler. The rows must read the same afterwards, and the two logs must match line
// for line once their stamps are removed.
TEST_F(WizardSessionTest, WizardWritesTheRowsAndLogLinesOfTheCommandLine) {
  auto wizard = OpenSession();
  const std::string wizardLog = folder.Path("wizard.log");
  Control<TFileNameEdit>(wizard->SummaryDialog(), "edtLogFile")
      .ChooseFile(QString::fromStdString(wizardLog));
  Run(*wizard);
  const Rows fromWizard = Table("select * from birds order by subject");
  ASSERT_EQ(fromWizard.size(), 3u);

  const std::string commandLog = folder.Path("command.log");
  TConvertSessionCmdHandler handler(desktop.sessionFactory);
  EXPECT_EQ(handler.Execute(session, commandLog), TRunOutcome::Success);
  EXPECT_EQ(Table("select * from birds order by subject"), fromWizard);
  EXPECT_EQ(LogLines(wizardLog), LogLines(commandLog));
  // Checked so that two empty logs cannot pass as equal.
  EXPECT_FALSE(LogLines(commandLog).empty());
}

TEST_F(WizardTest, WizardManyFilesOfAFolderIntoOneTable) {
  factory.GetConnection().ExecSQL("create table spo (subject text, predicate text, object text)");
  const std::string data = folder.Path("data");
  std::filesystem::create_directories(data);
  // Two N-Triples files hold three statements between them. notes.txt is there so that the *.nt
  // filter has something to leave out.
  std::ofstream(data + "/a.nt") << "<http://ex.org/a> <http://ex.org/name> \"Ann\" .\n";
  std::ofstream(data + "/b.nt") << "<http://ex.org/b> <http://ex.org/name> \"Bob\" .\n"
                                   "<http://ex.org/b> <http://ex.org/age> \"42\" .\n";
  std::ofstream(data + "/notes.txt") << "not RDF\n";

  // An empty store type gives the folder wizard five steps, with the folder step first.
  auto wizard = NewWizard("RdfSetToTable", "");
  ASSERT_EQ(wizard->Steps().size(), 5u);
  auto& folderStep = static_cast<TNTo1Wizard&>(*wizard).FolderDialog();
  EXPECT_TRUE(folderStep.BackButton()->isHidden());

  // Without a folder the step is refused.
  Click(folderStep, "btnNext");
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Data folder is not set."}));
  EXPECT_EQ(wizard->CurrentDialog(), &folderStep);

  Control<TFileNameEdit>(folderStep, "edtDataFolder").ChooseFile(QString::fromStdString(data));
  Choose(Control<QComboBox>(folderStep, "cbbFileFilter"), "*.nt");
  // Only a.nt and b.nt pass the *.nt filter.
  EXPECT_EQ(Control<QListWidget>(folderStep, "lstFiles").count(), 2);
  Click(folderStep, "btnNext");
  TWizardDlg& config = *static_cast<TNTo1Wizard&>(*wizard).SourceConfigDialog();
  ASSERT_EQ(wizard->CurrentDialog(), &config);
  // The format is configured on the first file; its name is not chosen here.
  EXPECT_FALSE(Control<TFileNameEdit>(config, "edtDataFile").isEnabled());
  EXPECT_GT(Control<QTableView>(config, "grdData").model()->rowCount(), 0);
  Click(config, "btnNext");

  QWidget& target = wizard->TargetDialog();
  ASSERT_EQ(wizard->CurrentDialog(), &target);
  Choose(Control<QComboBox>(target, "cbbDestTable"), "spo");
  Click(target, "btnNext");
  Run(*wizard);

  // Subjects keep their full address, but predicates appear as their local names, such as name and
  // age.
  EXPECT_EQ(Table("select subject, predicate, object from spo order by 1, 2"),
            (Rows{{"text:http://ex.org/a", "text:name", "text:Ann"},
                  {"text:http://ex.org/b", "text:age", "text:42"},
                  {"text:http://ex.org/b", "text:name", "text:Bob"}}));
  // When the run ends, the batch bar is at its maximum after both files.
  const auto& files = Control<QProgressBar>(wizard->ConvertDialog(), "pbBatch");
  EXPECT_EQ(files.value(), files.maximum());
  EXPECT_TRUE(Control<QLabel>(wizard->ConvertDialog(), "lblBatchMessage").text().contains("files"));
}

TEST_F(WizardTest, WizardRefusesALogFileThatCannotBeWritten) {
  // The summary step is reached without going through the earlier steps.
  auto wizard = NewWizard("RdfToTable");
  auto& logFile = Control<TFileNameEdit>(wizard->SummaryDialog(), "edtLogFile");
  // Proposed in the program's data folder, named after today.
  EXPECT_TRUE(logFile.text().endsWith(".log")) << logFile.text().toStdString();
  // The edit is read-only, so only ChooseFile can change the name.
  EXPECT_TRUE(logFile.Edit()->isReadOnly());

  // FailingFile gives a path that cannot be written; the message names it, and the field is left
  // empty.
  const std::string unwritable = folder.FailingFile();
  logFile.ChooseFile(QString::fromStdString(unwritable));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].starts_with("Can not create log file \"" + unwritable + "\": "))
      << ui.messages[0];
  EXPECT_TRUE(ui.messages[0].ends_with(", please select another file.")) << ui.messages[0];
  EXPECT_EQ(logFile.text(), "");

  // A writable one is kept, and an existing log keeps its lines.
  const std::string existing = folder.WriteFile("old.log", "earlier run\n");
  logFile.ChooseFile(QString::fromStdString(existing));
  EXPECT_EQ(logFile.text().toStdString(), existing);
  EXPECT_EQ(ReadFile(existing), "earlier run\n");
}

TEST_F(WizardTest, StatementsTheSourceCannotReadAreShownBeforeNextAndLoggedByTheRun) {
  factory.GetConnection().ExecSQL("create table spo (subject text, predicate text, object text)");
  const std::string file = folder.WriteFile("broken.ttl", "@prefix ex: <http://ex.org/> .\n"
                                                          "ex:a ex:p \"1\" .\n"
                                                          "ex:b ex:p \"2\"\n"
                                                          "ex:c ex:p \"3\" .\n"
                                                          "ex:d nope:p \"4\" .\n");
  auto wizard = NewWizard("RdfToTable");
  QWidget& source = *wizard->CurrentDialog();
  auto& warnings = Control<QLabel>(source, "lblWarnings");
  EXPECT_TRUE(warnings.isHidden());
  Control<TFileNameEdit>(source, "edtDataFile").ChooseFile(QString::fromStdString(file));
  EXPECT_FALSE(warnings.isHidden());
  const QStringList lines = warnings.text().split('\n');
  // The label has three lines: one count line and one line for each statement that failed.
  ASSERT_EQ(lines.size(), 3) << warnings.text().toStdString();
  EXPECT_TRUE(lines[0].startsWith("2 statements of the file could not be read"))
      << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith("line 4, column 1: ")) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith("line 5, column ")) << lines[2].toStdString();
  EXPECT_EQ(uitest::AccessibleName(warnings), "Warnings");

  Click(source, "btnNext");
  Choose(Control<QComboBox>(wizard->TargetDialog(), "cbbDestTable"), "spo");
  Click(wizard->TargetDialog(), "btnNext");
  const std::string log = folder.Path("run.log");
  Control<TFileNameEdit>(wizard->SummaryDialog(), "edtLogFile").ChooseFile(QString::fromStdString(log));
  Run(*wizard);
  const std::string written = ReadFile(log);
  EXPECT_NE(written.find("[warn]\t" + file + ", line 4, column 1: "), std::string::npos) << written;
  EXPECT_NE(written.find("[warn]\t" + file + ", line 5, column "), std::string::npos) << written;
  // Counts every "[warn]" in the log, searching from just past each match, so exactly the two
  // statements are logged.
  size_t logged = 0;
  for (size_t at = written.find("[warn]"); at != std::string::npos; at = written.find("[warn]", at + 1))
    ++logged;
  EXPECT_EQ(logged, 2u) << written;
}

TEST_F(WizardTest, ARunTheDatabaseRefusesSaysWhyAndWhatToDo) {
  // The table is created first. The connection is then reopened read-only, so the run's inserts
  // are refused.
  TDBConnection& connection = factory.GetConnection();
  connection.ExecSQL("create table spo (subject text, predicate text, object text)");
  connection.Disconnect();
  connection.SetOption("ReadOnly", "True");
  connection.Connect();
  const std::string file = folder.WriteFile("a.nt", "<http://a> <http://b> \"c\" .\n");
  auto wizard = NewWizard("RdfToTable");
  Control<TFileNameEdit>(*wizard->CurrentDialog(), "edtDataFile")
      .ChooseFile(QString::fromStdString(file));
  Click(*wizard->CurrentDialog(), "btnNext");
  Choose(Control<QComboBox>(wizard->TargetDialog(), "cbbDestTable"), "spo");
  Click(wizard->TargetDialog(), "btnNext");
  Run(*wizard);
  // Waits until a message has been recorded.
  ASSERT_TRUE(uitest::WaitUntil([&] { return !ui.messages.empty(); }));
  EXPECT_TRUE(ui.errors.empty()) << ui.errors.front();
  // A single message is expected. It starts with the database's own error text and also says what
  // to do about it.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].starts_with("The conversion failed: attempt to write a readonly "
                                         "database"))
      << ui.messages[0];
  EXPECT_NE(ui.messages[0].find("cannot be written by you"), std::string::npos) << ui.messages[0];
  EXPECT_TRUE(Output(*wizard).contains("attempt to write a readonly database"))
      << Output(*wizard).toStdString();
}

TEST_F(WizardTest, WizardStopsARunAndLetsTheWizardClose) {
  factory.GetConnection().ExecSQL("create table spo (subject text, predicate text, object text)");
  // 20000 statements keep the run going when Stop is clicked.
  std::string text;
  for (int i = 0; i < 20000; ++i)
    text += "<http://ex.org/s" + std::to_string(i) + "> <http://ex.org/p> \"" +
            std::to_string(i) + "\" .\n";
  const std::string file = folder.WriteFile("many.nt", text);
  auto wizard = NewWizard("RdfToTable");
  Control<TFileNameEdit>(*wizard->CurrentDialog(), "edtDataFile")
      .ChooseFile(QString::fromStdString(file));
  Click(*wizard->CurrentDialog(), "btnNext");
  Choose(Control<QComboBox>(wizard->TargetDialog(), "cbbDestTable"), "spo");
  Click(wizard->TargetDialog(), "btnNext");

  // The run goes on its own thread: the window answers, and "Stop" is
  // clicked while it goes on.
  Click(wizard->SummaryDialog(), "btnNext");
  EXPECT_TRUE(wizard->ConvertDialog().Running());
  EXPECT_FALSE(wizard->ConvertDialog().CloseButton()->isEnabled());
  // Closing the window while the run goes on is refused.
  wizard->Window().close();
  EXPECT_EQ(wizard->CurrentDialog(), &wizard->ConvertDialog());
  wizard->ConvertDialog().StopButton()->click();
  ASSERT_TRUE(uitest::WaitUntil([&] { return !wizard->ConvertDialog().Running(); }));

  EXPECT_TRUE(Output(*wizard).contains("Stopped")) << Output(*wizard).toStdString();
  const Rows count = Table("select count(*) from spo");
  EXPECT_LT(count[0][0], "integer:20000");
  // Once stopped, Close is enabled and Stop is disabled.
  EXPECT_TRUE(wizard->ConvertDialog().CloseButton()->isEnabled());
  EXPECT_FALSE(wizard->ConvertDialog().StopButton()->isEnabled());

  // "Close" offers to save the changed session; No closes the wizard.
  ui.answer = false;
  // Close asks once whether to save, and the recorded No closes the wizard, leaving no current
  // dialog.
  Click(wizard->ConvertDialog(), "btnClose");
  EXPECT_EQ(ui.questions.size(), 1u);
  EXPECT_TRUE(wizard->Closed());
  EXPECT_EQ(wizard->CurrentDialog(), nullptr);
}

TEST_F(WizardTest, WizardStepsOfAUrlAndCancelClosingEveryStep) {
  // A Url store adds a step, giving five steps, with Url first. The Source step follows it, so
  // Source shows Back.
  auto url = NewWizard("RdfToTable", "Url");
  ASSERT_EQ(url->Steps().size(), 5u);
  EXPECT_EQ(url->CurrentDialog()->windowTitle(), "Url");
  EXPECT_TRUE(url->CurrentDialog()->BackButton()->isHidden());
  EXPECT_FALSE(static_cast<T1To1Wizard&>(*url).SourceDialog().BackButton()->isHidden());

  // "Next" without an address is refused with the step's message.
  Click(*url->CurrentDialog(), "btnNext");
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Please enter URL."}));

  // The example file is chosen straight from the examples folder, and the target step is reached.
  auto file = NewWizard("RdfToTable");
  ChooseRelational(*file, std::string(KESTREL_EXAMPLES_DIR) + "/birds.ttl", "ex:Bird");
  Click(*file->CurrentDialog(), "btnNext");
  ASSERT_EQ(file->CurrentDialog(), &file->TargetDialog());
  // Cancel on the target step ends the wizard, asking nothing.
  Click(file->TargetDialog(), "btnCancel");
  EXPECT_TRUE(file->Closed());
  EXPECT_EQ(file->CurrentDialog(), nullptr);
  EXPECT_TRUE(ui.questions.empty());
}

TEST_F(WizardTest, WizardStepsNameEveryControlAndAnswerEnterAndEsc) {
  // Every button, line edit, combo box, item view and plain text edit on every step of both
  // wizards must have an accessible name. Parts of a spin box, grid, combo box or file name edit
  // are skipped, since they belong to their owner.
  for (const char* kind : {"RdfToTable", "RdfSetToTable"}) {
    auto wizard = NewWizard(kind, "File");
    for (const auto& dialog : wizard->Dialogs())
      for (QWidget* control : dialog->findChildren<QWidget*>()) {
        const bool interactive = qobject_cast<QAbstractButton*>(control) ||
                                 qobject_cast<QLineEdit*>(control) ||
                                 qobject_cast<QComboBox*>(control) ||
                                 qobject_cast<QAbstractItemView*>(control) ||
                                 qobject_cast<QPlainTextEdit*>(control);
        // Headers and drop-down lists are parts of their grid or box.
        if (!interactive || control->objectName() == "qt_spinbox_lineedit" ||
            control->inherits("QHeaderView") || control->inherits("QComboBoxListView") ||
            control->parentWidget()->inherits("QComboBox") ||
            control->parentWidget()->inherits("TFileNameEdit"))
          continue;
        EXPECT_FALSE(uitest::AccessibleName(*control).isEmpty())
            << dialog->objectName().toStdString() << ": " << control->metaObject()->className()
            << " " << control->objectName().toStdString();
      }
  }
  // Enter is "Next" (here refused: no file yet); Esc closes the wizard.
  auto wizard = NewWizard("RdfToTable");
  QWidget& first = *wizard->CurrentDialog();
  // Return on the first step acts as Next, which is refused without a file and records its
  // message; Escape closes the wizard.
  QTest::keyClick(&first, Qt::Key_Return);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Please select data file."}));
  QTest::keyClick(&first, Qt::Key_Escape);
  EXPECT_TRUE(wizard->Closed());
}
