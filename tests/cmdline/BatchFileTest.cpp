// Batch files that rerun a saved session.
#include <gtest/gtest.h>

#include <filesystem>

#include "cmdline/ULogonBatchFileCreator.h"
#include "cmdline/ULogonBatchOptions.h"
#include "db/USqliteDBLogonOption.h"
#include "platform/IniFile.h"
#include "support/TempFolder.h"

using namespace testsupport;

// Only the extension of the last name is replaced. For example "/a.rif/people.rif" becomes
// "/a.rif/people.log" and leaves the folder's ".rif" alone. A name without an extension gets
// ".log" and ".sh" added.
TEST(BatchFile, NamesDerivedFromTheSessionFile) {
  struct Case {
    const char* session;
    const char* log;
    const char* batch;
  } cases[] = {
      {"/jobs/people.rif", "/jobs/people.log", "/jobs/people.sh"},
      {"/a.rif/people.rif", "/a.rif/people.log", "/a.rif/people.sh"}, // only the name's extension
      {"/jobs/noext", "/jobs/noext.log", "/jobs/noext.sh"},
  };
  TLogonBatchFileCreator creator;
  for (const auto& c : cases) {
    const TLogonBatchOptions options = creator.NewOptions(c.session);
    EXPECT_EQ(options.LogFile, c.log);
    EXPECT_EQ(options.BatchFile, c.batch);
  }
}

// With a destination logon set, Validate checks it first. An empty Database gives "Please choose
// Sqlite file.", and a path that does not exist gives the not-exists message.
TEST(BatchFile, ValidationComesInOrder) {
  TSqliteDBLogonOption logon;
  TLogonBatchOptions options;
  options.DestLogonOption = &logon;
  EXPECT_FALSE(options.Validate());
  EXPECT_EQ(options.ErrorText, "Please choose Sqlite file.");
  logon.Database = "/no/such.db";
  EXPECT_FALSE(options.Validate());
  EXPECT_EQ(options.ErrorText, "File /no/such.db not exists.");
  // With no logon the database checks are skipped. Session, log and batch names are then checked
  // in that order. The first empty name sets ErrorText and makes Validate return false, and when
  // all three are set ErrorText is empty.
  options.DestLogonOption = nullptr;
  struct Case {
    std::string session, log, batch, error;
  } cases[] = {
      {"", "l", "b", "Please enter sessoin file name."},
      {"s", "", "b", "Please enter log file name."},
      {"s", "l", "", "Please enter batch file name."},
      {"s", "l", "b", ""},
  };
  for (const auto& c : cases) {
    options.SessionFile = c.session;
    options.LogFile = c.log;
    options.BatchFile = c.batch;
    EXPECT_EQ(options.Validate(), c.error.empty());
    EXPECT_EQ(options.ErrorText, c.error);
  }
}

TEST(BatchFile, CreatesTheLogonSectionAndAnExecutableScript) {
  TempFolder folder;
  // The space in the database name tests the quoting. WriteFile returns the full path.
  const std::string database = folder.WriteFile("my data.db", "");
  const std::string session = folder.WriteFile("people.rif", "[Load]\r\nDestTable=t\r\n");
  TSqliteDBLogonOption logon;
  logon.Database = database;
  logon.UseUnicode = "True";
  // The creator exists only inside the lambda, but the options it returns are used after it is
  // gone. The logon they point to lives in the test's own scope.
  TLogonBatchOptions options = [&] {
    TLogonBatchFileCreator creator;
    creator.SetDestLogonOption(&logon);
    return creator.NewOptions(session);
  }();
  ASSERT_TRUE(options.Validate()) << options.ErrorText;
  // This writes a TargetDB section into the session file and writes a shell script next to it.
  options.CreateBatchFile();

  const platform::IniFile ini(session);
  // Adding TargetDB keeps the [Load] keys that the session already had.
  EXPECT_EQ(ini.ReadString("Load", "DestTable", ""), "t"); // the session's keys stay
  EXPECT_EQ(ini.ReadString("TargetDB", "Database", ""), database);
  EXPECT_EQ(ini.ReadString("TargetDB", "DBType", ""), "Sqlite");
  // The script holds no database arguments, because the logon is in the session's TargetDB
  // section. Only the session and log paths are passed, each one quoted.
  EXPECT_EQ(ReadFile(options.BatchFile), "#!/bin/sh\n\"" + TLogonBatchOptions::GetExeName() +
                                             "\"  session=\"" + session + "\" logfile=\"" +
                                             folder.Path("people.log") + "\"\n");
  const auto perms = std::filesystem::status(options.BatchFile).permissions();
  // The script must be executable by its owner.
  EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none);

  EXPECT_EQ(options.GetTargetDBType(), "Sqlite");
  // No source logon was given, so the source type is empty.
  EXPECT_EQ(options.GetSourceDBType(), "");
}

TEST(BatchFile, ThePasswordIsNeverShown) {
  // Only the quoted value after sqlite_password= is replaced, here by six asterisks. The values
  // around it stay as they are, and text with no password is returned unchanged.
  EXPECT_EQ(
      MaskPassword(" sqlite_database=\"/d.db\" sqlite_password=\"secret\" sqlite_unicode=\"True\""),
      " sqlite_database=\"/d.db\" sqlite_password=\"******\" sqlite_unicode=\"True\"");
  EXPECT_EQ(MaskPassword("no password here"), "no password here");
  TSqliteDBLogonOption logon;
  logon.Database = "/d.db";
  logon.Password = "secret";
  TLogonBatchOptions options;
  options.DestLogonOption = &logon;
  // GetTargetDBParams builds the argument text from the logon. The password must not appear in it.
  EXPECT_EQ(options.GetTargetDBParams().find("secret"), std::string::npos);
}
