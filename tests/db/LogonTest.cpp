// The destination factory, logon and logon option: command line, session
// file sections, the key store, password scrambling, scripts.
#include <gtest/gtest.h>

#include "DBFixture.h"
#include "convert/URttiUtil.h"
#include "db/UDBDictionary.h"
#include "db/UPasswordScrambler.h"
#include "db/USqliteDBLogonOption.h"
#include "db/UUniSqlExecutor.h"
#include "platform/Exception.h"
#include "platform/KeyStore.h"
#include "convert/UMyIniFile.h"
#include "support/SaveOptions.h"
#include "support/ErrorMessage.h"
#include "support/RecordingUserInterface.h"

using namespace dbtest;
using namespace testsupport;

namespace {

// Each test gets a fresh folder, an empty database file made through the logon, and a factory for
// the Sqlite type that is not yet connected.
class LogonTest : public testing::Test {
protected:
  // The path comes from folder, which is declared before it, so the folder exists when
  // CreateDatabase runs in the body.
  LogonTest() : path(folder.Path("logon.db")) { factory.GetLogon().CreateDatabase(path); }

  // The logon option is reached through its base; if it is another class, the reference
  // dynamic_cast throws std::bad_cast.
  TSqliteDBLogonOption& option() {
    return dynamic_cast<TSqliteDBLogonOption&>(*factory.GetLogon().LogonOption());
  }

  TempFolder folder;
  std::string path;
  TDBObjectFactory factory{"Sqlite"};
};

} // namespace

// Building the factory does not connect. The helper lookup turns "Oracle" into the unit and class
// name shown in the error, and no class is known under that name.
TEST_F(LogonTest, TheFactoryMakesTheSqliteClassesForAnUnopenedConnection) {
  EXPECT_EQ(factory.GetDBType(), "Sqlite");
  EXPECT_EQ(factory.GetDictionary().ClassName(), "TSqliteDBDictionary");
  EXPECT_EQ(factory.GetSqlExecutor().ClassName(), "TUniSqlExecutor");
  EXPECT_EQ(factory.GetLogon().LogonOption()->ClassName(), "TSqliteDBLogonOption");
  EXPECT_EQ(factory.GetConnection().ProviderName(), "SQLite");
  EXPECT_EQ(factory.GetConnection().Option("Direct"), "True");
  EXPECT_EQ(factory.GetConnection().Option("NativeDate"), "False");
  EXPECT_FALSE(factory.GetConnection().Connected());
  EXPECT_EQ(TDBObjectFactory::NewDBHelper("SQLite")->ClassName(), "TSqliteDBHelper");
  EXPECT_EQ(MessageOf([] { TDBObjectFactory::NewDBHelper("Oracle"); }),
            "Can not find class type: UOracleDBHelper.TOracleDBHelper");
}

TEST(DBObjectFactoryCasts, AClassOfAnotherBaseIsACastError) {
  // Registers a maker, under the name that the lookup for "Wrong" uses, that returns a logon
  // option. The factory checks the made object's type and names both the wanted base and the real
  // class.
  TRttiUtil::MakeKnown("UWrongDBHelper.TWrongDBHelper", [] {
    return std::unique_ptr<TObject>(std::make_unique<TSqliteDBLogonOption>());
  });
  try {
    TDBObjectFactory::NewDBHelper("Wrong");
    FAIL() << "a logon option was taken for a helper";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "Cast Error: TObject to TDBHelper, Real type: TSqliteDBLogonOption");
  }
}

TEST_F(LogonTest, LogonFromParams) {
  const struct {
    std::vector<std::string> arguments;
    const char* unicode;
  } cases[] = {
      {{"database=" + path}, "False"},
      {{"SQLITE_DATABASE= " + path + " ", "sqlite_unicode=TRUE", "database=/nowhere"}, "true"},
      {{"sqlite_database=", "database=" + path, "sqlite_unicode="}, "False"},
  };
  // The logon runs three times without a logoff in between. The prefixed database key wins over
  // the plain one unless it is empty, keys ignore case, and the value is trimmed. An empty or
  // missing unicode key gives "False", and the description is the database path.
  for (const auto& c : cases) {
    EXPECT_TRUE(factory.GetLogon().LogonFromParams(c.arguments));
    EXPECT_EQ(option().Database, path);
    EXPECT_EQ(option().UseUnicode, c.unicode);
    EXPECT_EQ(factory.GetConnection().Option("UseUnicode"), c.unicode);
    EXPECT_EQ(factory.GetLogon().GetDescription(), path);
  }
  // Logoff leaves the connection closed.
  factory.GetLogon().Logoff();
  EXPECT_FALSE(factory.GetConnection().Connected());
}

TEST_F(LogonTest, AFailedLogonSaysWhichDatabaseAndWhy) {
  const std::string missing = folder.Path("missing.db");
  // Each failure names the way it logged on ("cmd" or "ini") and the database before the reason.
  EXPECT_EQ(MessageOf([&] { factory.GetLogon().LogonFromParams({"sqlite_database=" + missing}); }),
            "Can not via cmd login database " + missing + ". unable to open database file");
  EXPECT_FALSE(FileExists(missing)); // never created by a logon
  // An empty name would open a private temporary database and "succeed".
  EXPECT_EQ(MessageOf([&] { factory.GetLogon().LogonFromParams({"session=x.rif"}); }),
            "Can not via cmd login database . The database file name is empty.");
  EXPECT_EQ(
      MessageOf([&] {
        // A password is refused with its own reason, and no connection stays open after these
        // failures.
        factory.GetLogon().LogonFromParams({"sqlite_database=" + path, "sqlite_password=secret"});
      }),
      "Can not via cmd login database " + path +
          ". This build of Kestrelmoor cannot open encrypted databases: its SQLite library has no "
          "encryption support.");
  EXPECT_FALSE(factory.GetConnection().Connected());
  // From a session file, the section's Database key supplies the name that the failure message
  // shows.
  const std::string session = folder.WriteFile("s.rif", "[TargetDB]\nDatabase=" + missing + "\n");
  EXPECT_EQ(MessageOf([&] { factory.GetLogon().LogonFromIni(session, "TargetDB"); }),
            "Can not via ini login database " + missing + ". unable to open database file");
}

TEST_F(LogonTest, LogonFromASessionSection) {
  const std::string session =
      folder.WriteFile("s.rif", "[Load]\nx=1\n[TargetDB]\nSavePassword=0\nPasswordEncrypted=1\n"
                                "Password=\nUseUnicode=1\nUseSSH=0\nDBType=Sqlite\nDatabase=" +
                                    path + "\n");
  // The section is found though its name differs in case. The [Load] section is ignored,
  // UseUnicode=1 loads as "True", and an empty Password stays empty even with PasswordEncrypted=1.
  EXPECT_TRUE(factory.GetLogon().LogonFromIni(session, "targetdb"));
  EXPECT_EQ(option().Password, "");
  EXPECT_EQ(option().UseUnicode, "True");
  EXPECT_EQ(option().Database, path);
}

TEST_F(LogonTest, TheSessionSectionRoundTrips) {
  const std::string session = folder.WriteFile("s.rif", "[Load]\r\nkeep=me\r\n");
  option().Database = path;
  option().Password = "p\xC3\xA4ss";
  option().SavePassword = true;
  option().UseUnicode = "True";
  // Saving adds the section after the existing [Load], separated by a blank line and with CRLF
  // ends. It writes flags as 1 or 0 and stores the password scrambled; loading unscrambles it.
  SaveOptions(option(), session, "TargetDB");
  const std::string text = ReadFile(session);
  const std::string scrambled = ScramblePassword("p\xC3\xA4ss");
  EXPECT_EQ(text, "[Load]\r\nkeep=me\r\n\r\n[TargetDB]\r\nSavePassword=1\r\nPasswordEncrypted=1\r\n"
                  "Password=" +
                      scrambled +
                      "\r\nUseUnicode=1\r\nUseSSH=0\r\nDBType=Sqlite\r\n"
                      "Database=" +
                      path + "\r\n");

  TSqliteDBLogonOption loaded;
  loaded.LoadFromIni(TMyIniFile(session), "TargetDB");
  EXPECT_EQ(loaded.Password, "p\xC3\xA4ss");
  EXPECT_TRUE(loaded.SavePassword);
  EXPECT_TRUE(loaded.PasswordEncrypted);
  EXPECT_EQ(loaded.UseUnicode, "True");
  EXPECT_EQ(loaded.Database, path);

  TSqliteDBLogonOption missing;
  // From a file that does not exist, every flag stays false and UseUnicode stays "False".
  missing.LoadFromIni(TMyIniFile(folder.Path("none.rif")), "TargetDB");
  EXPECT_FALSE(missing.SavePassword || missing.PasswordEncrypted || missing.UseSSH);
  EXPECT_EQ(missing.UseUnicode, "False");
}

TEST_F(LogonTest, SavedConnectionsLiveInTheKeyStore) {
  option().Database = "C:\\data\\books.db";
  option().Password = "secret";
  option().SavePassword = false;
  option().SaveToRegistry("C:\\data\\books.db");
  const std::string key = "Software\\Tarnwick\\SqliteList\\C://data//books.db";
  platform::KeyStore store;
  EXPECT_EQ(store.ReadString(key, "Password").value_or("?"), ""); // not saved
  EXPECT_EQ(store.ReadString(key, "Database").value_or("?"), "C:\\data\\books.db");
  store.CreateKey("Software\\Tarnwick\\SqliteList\\LastTime");
  store.CreateKey("Software\\Tarnwick\\SqliteList\\D:_$slash$_x.db");
  // Listing turns both key spellings back into backslash paths and leaves out the LastTime key.
  EXPECT_EQ(option().GetSavedNames(), (std::vector<std::string>{"C:\\data\\books.db", "D:\\x.db"}));

  option().SavePassword = true;
  option().UseUnicode = "True";
  option().SaveToRegistry("C:\\data\\books.db");
  // With SavePassword, the key holds the scrambled password, and loading reads it back plain.
  EXPECT_EQ(store.ReadString(key, "Password").value_or("?"), ScramblePassword("secret"));
  TSqliteDBLogonOption loaded;
  loaded.LoadFromRegistry("C:\\data\\books.db");
  EXPECT_EQ(loaded.Password, "secret");
  EXPECT_EQ(loaded.Database, "C:\\data\\books.db");
  EXPECT_EQ(loaded.UseUnicode, "True");
  EXPECT_TRUE(loaded.SavePassword);

  option().SaveLastServer("", "C:\\data\\books.db");
  // The last database is stored as LastServer on the list key itself.
  EXPECT_EQ(store.ReadString("Software\\Tarnwick\\SqliteList", "LastServer").value_or(""),
            "C:\\data\\books.db");
  // Removes the whole list, so the key store keeps no keys from this test.
  store.DeleteKey("Software\\Tarnwick\\SqliteList");
}

TEST_F(LogonTest, DescriptionsValidationAndCommandLine) {
  EXPECT_EQ(option().GetRegistryKey(), "Software\\Tarnwick\\SqliteList");
  EXPECT_EQ(option().GetDBTypeName(), "Sqlite");
  // Validate needs a non-empty Database naming an existing file, and it clears ValidationMessage
  // when it passes.
  EXPECT_FALSE(option().Validate());
  EXPECT_EQ(option().ValidationMessage, "Please choose Sqlite file.");
  option().Database = folder.Path("nope.db");
  EXPECT_FALSE(option().Validate());
  EXPECT_EQ(option().ValidationMessage, "File " + folder.Path("nope.db") + " not exists.");
  option().Database = path;
  EXPECT_TRUE(option().Validate());
  EXPECT_EQ(option().ValidationMessage, "");
  option().Password = "pw";
  option().UseUnicode = "True";
  // Each parameter is prefixed with a space and its value quoted.
  EXPECT_EQ(option().GetCmdLineParams(),
            " sqlite_database=\"" + path + "\" sqlite_password=\"pw\" sqlite_unicode=\"True\"");
  EXPECT_EQ(option().GetDescription(), "DBType: Sqlite, UseSSH: 0, UseUnicode: True");
  option().UseSSH = true;
  // UseSSH prints as 0 when false and -1 when true.
  EXPECT_EQ(option().GetDescription(), "DBType: Sqlite, UseSSH: -1, UseUnicode: True");
}

TEST(PasswordScrambler, RoundTripsAsHexAndRefusesATrailingNul) {
  const std::vector<std::string> passwords = {"", "a", "secret", "p\xC3\xA4ss w0rd!",
                                              std::string(40, 'x')};
  // Each byte becomes two uppercase hex digits, so "secret" gives 12 characters, and unscrambling
  // restores the exact text, multi-byte characters included.
  for (const std::string& password : passwords) {
    const std::string scrambled = ScramblePassword(password);
    EXPECT_EQ(scrambled.size(), password.size() * 2);
    EXPECT_EQ(scrambled.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(UnscramblePassword(scrambled), password);
  }
  EXPECT_NE(ScramblePassword("secret"), "736563726574"); // not the plain bytes
  // Changing the case of one letter changes the scrambled text.
  EXPECT_NE(ScramblePassword("secret"), ScramblePassword("secreT"));
  try {
    // A NUL as the last character is refused with a message of its own.
    ScramblePassword(std::string("abc\0", 4));
    FAIL() << "a trailing NUL was scrambled";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "Error: the last char is NULL char.");
  }
  // "ABC" has an odd length and "ZZ" is not hex; both throw.
  EXPECT_THROW(UnscramblePassword("ABC"), Exception);
  EXPECT_THROW(UnscramblePassword("ZZ"), Exception);
}

TEST_F(LogonTest, EnsureConnectedReopensAndShowsWhyItCannot) {
  RecordingUserInterface ui;
  factory.GetLogon().LogonFromParams({"database=" + path});
  factory.GetLogon().Logoff();
  // Reopening the logged-off database succeeds and shows the user nothing.
  EXPECT_TRUE(factory.GetLogon().EnsureConnected());
  EXPECT_TRUE(ui.messages.empty());

  factory.GetLogon().Logoff();
  // Points the connection at a file that does not exist, so the reopen fails and its open error is
  // what ui records.
  factory.GetConnection().SetDatabase(folder.Path("gone.db"));
  EXPECT_FALSE(factory.GetLogon().EnsureConnected());
  EXPECT_EQ(ui.messages, std::vector<std::string>{"unable to open database file"});
}

TEST_F(LogonTest, ScriptsRunStatementByStatementAndStopAtTheFirstFailure) {
  factory.GetLogon().LogonFromParams({"database=" + path});
  TSqlExecutor& executor = factory.GetSqlExecutor();
  // A comment and trailing whitespace after the last semicolon add no failing statement.
  EXPECT_TRUE(executor.Execute("create table s (v INTEGER); -- a comment\n"
                               "insert into s values (1);\n insert into s values (2);  \n"));
  EXPECT_EQ(MessageOf([&] {
              // Rows 3 is stored before the failing statement, and 5 never runs, so the script is
              // not one transaction. Each statement stands on its own, and the run stops at the
              // first error.
              executor.Execute("insert into s values (3); insert into nowhere values (4); "
                               "insert into s values (5);");
            }),
            "no such table: nowhere");
  EXPECT_EQ(TypedRows(path, "select v from s"),
            (std::vector<std::vector<std::string>>{{"integer:1"}, {"integer:2"}, {"integer:3"}}));

  // A transaction the failing script opened does not stay open.
  EXPECT_EQ(MessageOf([&] {
              executor.Execute("BEGIN; insert into s values (6); insert into s values ('x', 1);");
            }),
            "table s has 1 columns but 2 values were supplied");
  // The script's own BEGIN does not stay open, and row 6 is not kept: the count is still 3.
  EXPECT_FALSE(factory.GetConnection().InTransaction());
  EXPECT_EQ(TypedRows(path, "select count(*) from s")[0][0], "integer:3");
  // An empty script succeeds.
  EXPECT_TRUE(executor.Execute(""));
}
