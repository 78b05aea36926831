/*
 * Tests the TKestrelmoor application singleton: the accessors before it exists, what construction
 * puts into the global object stores and clears again on FreeInstance, the single-instance rule,
 * and a failing construction. It also checks Execute's choice between the command-line run and the
 * window run, the exception log kept around a window run, and system information. The fixture
 * gives a command line of just the program path and points the XDG data and state folders at a
 * temporary folder. FakeDesktop registers itself as the platform desktop and runs a callback as
 * its message loop. RecordingUserInterface collects the error messages shown.
 */
#include <gtest/gtest.h>

#include "convert/UConvertGlobalStore.h"
#include "db/UDBConvertGlobalStore.h"
#include "db/UDBGlobalStore.h"
#include "log/UDebugHelper.h"
#include "log/UExceptionStat.h"
#include "app/UKestrelmoor.h"
#include "log/ULog.h"
#include "cmdline/USessionManager.h"
#include "db/UDBConvertObjectFactory.h"
#include "app/URdfToDBSessionObjectFactory.h"
#include "db/UDBObjectFactory.h"
#include "platform/CommandLine.h"
#include "platform/Desktop.h"
#include "platform/Exception.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

using testsupport::FileExists;
using testsupport::ReadFile;
using testsupport::RecordingUserInterface;
using testsupport::ScopedEnv;
using testsupport::TempFolder;

namespace {

// A desktop whose "message loop" is a callback run once.
class FakeDesktop : public platform::Desktop {
public:
  // Registers itself as the desktop for its lifetime and unregisters on destruction. A test
  // without one gets the "no desktop program" failure checked at the end of the window-run tests.
  explicit FakeDesktop(std::function<void()> loop = {}) : FLoop(std::move(loop)) {
    platform::SetDesktop(this);
  }
  ~FakeDesktop() override { platform::SetDesktop(nullptr); }

  // Records the window title, runs the callback once and returns, so Execute carries on as though
  // the window had been closed.
  void Run(const std::string& title) override {
    titles.push_back(title);
    if (FLoop)
      FLoop();
  }
  std::vector<std::string> titles;

private:
  std::function<void()> FLoop;
};

// An application whose construction fails at the session object factory.
class TBrokenApp : public TRdfToDB {
public:
  // Construct fails inside CreateSessionObjectFactory; the test expects that failure to come out
  // of Build as EAbort.
  static void Build() {
    std::unique_ptr<TBrokenApp> app(new TBrokenApp);
    app->Construct();
  }
  std::unique_ptr<TSessionObjectFactory> CreateSessionObjectFactory() override {
    throw Exception("no factory today");
  }
};

// A second application class, to try a second construction.
class TOtherApp : public TRdfToDB {
public:
  // Constructing this while a TKestrelmoor instance exists must throw EAbort.
  TOtherApp() = default;
};

class AppTest : public testing::Test {
protected:
  // A program path with no arguments selects the window run. TearDown frees the instance and
  // empties the command line, so no test sees another's application.
  void SetUp() override { platform::SetCommandLine({"/opt/kestrel/Kestrelmoor"}); }
  void TearDown() override {
    TKestrelmoor::FreeInstance();
    platform::SetCommandLine(std::vector<std::string>{});
  }

  TempFolder folder;
  // Declared after folder, so both variables are set after the folder exists and restored before
  // it is removed.
  ScopedEnv data{"XDG_DATA_HOME", folder.Path("data").c_str()};
  ScopedEnv state{"XDG_STATE_HOME", folder.Path("state").c_str()};
};

// The exception log lives under the state folder in a subfolder named after the application name,
// which these tests expect to be "test_app".
std::string ExceptionLogOf(const TempFolder& folder) {
  return folder.Path("state/test_app/exception.log");
}

} // namespace

// With no instance, App, ConvertApp and DBConvertApp each throw Exception with a fixed message.
// The inner catch checks the text and rethrows so EXPECT_THROW can also check the type. GUI mode
// is off.
TEST_F(AppTest, AccessorsRaiseBeforeTheInstanceExists) {
  EXPECT_FALSE(TApp::HasInstance());
  EXPECT_THROW(
      {
        try {
          App();
        } catch (const Exception& e) {
          EXPECT_STREQ(e.what(), "TApp not create.");
          throw;
        }
      },
      Exception);
  try {
    ConvertApp();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TConvertApp not create.");
  }
  try {
    DBConvertApp();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TDBConvertApp not create.");
  }
  EXPECT_FALSE(IsGUIMode());
}

// GetInstance returns one object that all three accessors also reach. Only a destination database
// is set up: Sqlite, provider "SQLite", not connected. The source DB type is empty, the source
// factory is null and there is no source logon option. A source convert factory still exists but
// has no connection, while the destination one uses the destination connection. The session
// factory is the RDF-to-DB one, ISO date-time text is off, and the session manager uses the app's
// batch file creator. FreeInstance resets the globals to null.
TEST_F(AppTest, ConstructionFillsTheStoresWithTheDestinationSideOnly) {
  TKestrelmoor& app = TKestrelmoor::GetInstance();
  EXPECT_EQ(&TKestrelmoor::GetInstance(), &app);
  EXPECT_EQ(&App(), &app);
  EXPECT_EQ(&DBConvertApp(), &app);
  EXPECT_EQ(app.AppName(), "test_app");

  EXPECT_EQ(app.SourceDBType(), "");
  EXPECT_EQ(app.DestDBType(), "Sqlite");
  EXPECT_EQ(SourceDBObjectFactory, nullptr);
  ASSERT_NE(DestDBObjectFactory, nullptr);
  EXPECT_EQ(DestDBObjectFactory->GetDBType(), "Sqlite");
  EXPECT_EQ(DestDBObjectFactory->GetConnection().ProviderName(), "SQLite");
  EXPECT_FALSE(DestDBObjectFactory->GetConnection().Connected());
  EXPECT_EQ(app.GetSourceLogonOption(), nullptr);

  ASSERT_NE(SourceDBConvertObjectFactory, nullptr);
  ASSERT_NE(DestDBConvertObjectFactory, nullptr);
  EXPECT_EQ(SourceDBConvertObjectFactory->Connection(), nullptr);
  EXPECT_EQ(DestDBConvertObjectFactory->Connection(), &DestDBObjectFactory->GetConnection());

  EXPECT_EQ(SessionObjectFactory, &app.SessionObjectFactory());
  EXPECT_NE(dynamic_cast<TRdfToDBSessionObjectFactory*>(SessionObjectFactory), nullptr);
  EXPECT_FALSE(IsoDateTimeText);
  EXPECT_EQ(app.SessionManager().BatchFileCreator(), &app.BatchFileCreator());

  TKestrelmoor::FreeInstance();
  EXPECT_FALSE(TApp::HasInstance());
  EXPECT_EQ(DestDBObjectFactory, nullptr); // nothing dangles in the stores
  EXPECT_EQ(SessionObjectFactory, nullptr);
}

// A second application object aborts with EAbort and leaves the first as the instance.
TEST_F(AppTest, ASecondConstructionIsASilentAbort) {
  TKestrelmoor& app = TKestrelmoor::GetInstance();
  EXPECT_THROW(TOtherApp other, EAbort);
  EXPECT_EQ(&App(), &app);
}

// The factory's message is shown exactly once as an error. No instance is left and the destination
// factory is cleared again.
TEST_F(AppTest, AFailedConstructionShowsItsMessageOnceAndStartsNoRun) {
  RecordingUserInterface ui;
  EXPECT_THROW(TBrokenApp::Build(), EAbort);
  EXPECT_EQ(ui.errors, (std::vector<std::string>{"no factory today"}));
  EXPECT_FALSE(TApp::HasInstance());
  EXPECT_EQ(DestDBObjectFactory, nullptr);
}

// Any argument means the command-line run: Execute returns 1 and never calls Run. The debug log
// records the start, the log file named by "logfile=" records the unknown argument, and no
// exception log is written.
TEST_F(AppTest, AnyArgumentSelectsTheCommandLineRun) {
  FakeDesktop desktop;
  const std::string log = folder.Path("run.log");
  platform::SetCommandLine({"/opt/kestrel/Kestrelmoor", "anything", "logfile=" + log});
  TDebugHelper::ClearLog();

  EXPECT_EQ(TKestrelmoor::Execute(), 1); // nothing ran successfully
  EXPECT_TRUE(desktop.titles.empty());
  EXPECT_NE(TDebugHelper::GetLogText().find("[debug]\tStart test_app"), std::string::npos);
  // An argument without a known name is refused, without a window.
  EXPECT_NE(ReadFile(log).find("[error]\tUnknown argument \"anything\""), std::string::npos);
  EXPECT_FALSE(FileExists(ExceptionLogOf(folder))); // no exception log in this mode
}

// The window run returns 0 after one Run call titled "Kestrelmoor", and IsGUIMode is true inside
// it. The exception log file appears only once an error is logged, and it holds error lines ending
// in "\r\n" but not info lines. After the run, further errors no longer reach that file and
// HasLoggedErrors is false again.
TEST_F(AppTest, TheWindowRunShowsTheMainWindowAndKeepsAnExceptionLog) {
  bool guiModeInside = false;
  FakeDesktop desktop([&] {
    guiModeInside = IsGUIMode();
    EXPECT_FALSE(FileExists(ExceptionLogOf(folder))); // created only when an error is logged
    TLog::Global().Info("not an error");
    TLog::Global().Error("an error");
    EXPECT_TRUE(HasLoggedErrors());
  });
  EXPECT_EQ(TKestrelmoor::Execute(), 0);
  EXPECT_EQ(desktop.titles, (std::vector<std::string>{"Kestrelmoor"}));
  EXPECT_TRUE(guiModeInside);

  const std::string log = ReadFile(ExceptionLogOf(folder));
  EXPECT_NE(log.find("[error]\tan error\r\n"), std::string::npos);
  EXPECT_EQ(log.find("not an error"), std::string::npos);

  // After the window run the exception log and the statistics are gone.
  TLog::Global().Error("after the run");
  EXPECT_EQ(ReadFile(ExceptionLogOf(folder)).find("after the run"), std::string::npos);
  EXPECT_FALSE(HasLoggedErrors());
}

// An unhandled exception during the window run is reported once to the user and written to the
// exception log as an error line. The error statistics are cleared after the report.
TEST_F(AppTest, UnhandledExceptionsOfTheWindowRunAreLoggedAndReported) {
  RecordingUserInterface ui;
  FakeDesktop desktop([] {
    StartExceptionStat();
    platform::HandleUnhandledException(std::runtime_error("oops"));
    EXPECT_FALSE(HasLoggedErrors()); // cleared after the report
  });
  EXPECT_EQ(TKestrelmoor::Execute(), 0);
  EXPECT_EQ(ui.errors, (std::vector<std::string>{"oops"}));
  EXPECT_NE(ReadFile(ExceptionLogOf(folder)).find("[error]\toops"), std::string::npos);
}

// Without a desktop, Execute returns 1 with a fixed message. With a desktop but a state folder
// that cannot be created, it returns 1 with one message starting "Cannot create \"" and never
// calls Run. The rfind(prefix, 0) == 0 test is a starts-with check.
TEST_F(AppTest, TheWindowRunFailsCleanlyWithoutADesktopOrAStateFolder) {
  RecordingUserInterface ui;
  EXPECT_EQ(TKestrelmoor::Execute(), 1);
  EXPECT_EQ(ui.errors,
            (std::vector<std::string>{"This build of Kestrelmoor has no desktop program."}));

  FakeDesktop desktop;
  ScopedEnv badState("XDG_STATE_HOME", folder.FailingFile().c_str());
  ui.errors.clear();
  EXPECT_EQ(TKestrelmoor::Execute(), 1);
  ASSERT_EQ(ui.errors.size(), 1u);
  EXPECT_EQ(ui.errors[0].rfind("Cannot create \"", 0), 0u) << ui.errors[0];
  EXPECT_TRUE(desktop.titles.empty());
}

// Unconnected, the info shows language C and "." as the decimal separator and no DB version, and
// the destination info is empty. After creating and connecting an SQLite file, a "Dest DB Version"
// line appears and the destination info gives type and server version. All source lines stay
// absent.
TEST_F(AppTest, SystemInfoDescribesTheMachineAndAnOpenDatabase) {
  TKestrelmoor& app = TKestrelmoor::GetInstance();
  std::string info = app.GetSystemInfo();
  EXPECT_NE(info.find("\r\nSystem Language: C\r\nSystem Decimal Separator: ."), std::string::npos);
  EXPECT_EQ(info.find("DB Version"), std::string::npos);
  EXPECT_EQ(app.GetDestDBInfo(), "");

  TDBConnection& connection = DestDBObjectFactory->GetConnection();
  connection.SetDatabase(folder.Path("info.db"));
  connection.SetOption("ForceCreateDatabase", "True");
  connection.Connect();
  info = app.GetSystemInfo();
  EXPECT_NE(info.find("\r\nDest DB Version: " + connection.ServerVersion()), std::string::npos);
  EXPECT_EQ(info.find("Source DB Version"), std::string::npos);
  EXPECT_EQ(app.GetDestDBInfo(), "DB Type: Sqlite\r\nVersion: " + connection.ServerVersion());
  EXPECT_EQ(app.GetSourceDBInfo(), "");
}

// Only the first ".exe" is removed, wherever it occurs and with exact case. So "a.exe.exe" gives
// "a.exe", "my.exelent" gives "mylent", "A.EXE" is unchanged and an empty name stays empty.
TEST(AppNames, AppNameDropsTheFirstExeWithCase) {
  struct Case {
    const char* file;
    const char* name;
  } cases[] = {{"Kestrelmoor.exe", "Kestrelmoor"},
               {"Kestrelmoor", "Kestrelmoor"},
               {"a.exe.exe", "a.exe"},
               {"A.EXE", "A.EXE"},
               {"my.exelent", "mylent"},
               {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(AppNameOf(c.file), c.name) << c.file;
}

// Only the exact-case codes map to database types. Other text, such as "my", comes back unchanged,
// and empty stays empty.
TEST(AppNames, FamilyCodeKindsMapToDatabaseTypes) {
  struct Case {
    const char* kind;
    const char* type;
  } cases[] = {{"My", "Mysql"},   {"Ora", "Oracle"},    {"PG", "Postgres"}, {"Sql", "MsSql"},
               {"Mdb", "Access"}, {"Sqlite", "Sqlite"}, {"my", "my"},       {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(DBTypeOfKind(c.kind), c.type) << c.kind;
}

// Logs are written in the state folder. ExceptionLogToRead falls back to the data folder's log
// only while the state folder has none.
TEST(ExceptionLog, IsKeptInTheStateFolderAndAnOlderOneIsStillShown) {
  TempFolder folder;
  ScopedEnv data("XDG_DATA_HOME", folder.Path("data").c_str());
  ScopedEnv state("XDG_STATE_HOME", folder.Path("state").c_str());
  EXPECT_EQ(ExceptionLogFile("Kestrelmoor"), folder.Path("state/Kestrelmoor/exception.log"));
  // Only an older log: that one is shown, until a new one is written.
  folder.WriteFile("data/Kestrelmoor/exception.log", "old\n");
  EXPECT_EQ(ExceptionLogToRead("Kestrelmoor"), folder.Path("data/Kestrelmoor/exception.log"));
  folder.WriteFile("state/Kestrelmoor/exception.log", "new\n");
  EXPECT_EQ(ExceptionLogToRead("Kestrelmoor"), folder.Path("state/Kestrelmoor/exception.log"));
}

// Creates the data folder and returns it with a trailing "/". When it cannot be created, Exception
// names the full path that failed.
TEST(AppDataFolder, IsCreatedAndEndsWithASeparator) {
  TempFolder folder;
  ScopedEnv data("XDG_DATA_HOME", folder.Path("data").c_str());
  EXPECT_EQ(GetAppDataFolder("Kestrelmoor"), folder.Path("data/Kestrelmoor/"));
  EXPECT_TRUE(FileExists(folder.Path("data/Kestrelmoor")));

  ScopedEnv bad("XDG_DATA_HOME", folder.FailingFile().c_str());
  try {
    GetAppDataFolder("Kestrelmoor");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Cannot create \"" + folder.FailingFile() + "/Kestrelmoor\"");
  }
}
