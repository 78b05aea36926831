// The whole program run in-process from name=value arguments: exit code
// and log text out.
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/UKestrelmoor.h"
#include "platform/CommandLine.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

const char* const kTriples = "<http://ex.org/a> <http://ex.org/p> \"1\" .\n"
                             "<http://ex.org/b> <http://ex.org/p> \"2\" .\n";

class CommandLineRunTest : public testing::Test {
protected:
  CommandLineRunTest() {
    Sql("create table t (subject text, predicate text, object text)");
    folder.WriteFile("data.nt", kTriples);
    WriteSession("good.rif", "");
  }
  ~CommandLineRunTest() override { platform::SetCommandLine(std::vector<std::string>{}); }

  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
  }

  int Count() {
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "select count(*) from t", -1, &statement, nullptr);
    sqlite3_step(statement);
    const int count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
  }

  // A one-file session into table t; extra lines go into its section.
  std::string WriteSession(const std::string& name, const std::string& extra,
                           const std::string& table = "t") {
    return folder.WriteFile(name, "[Load]\r\nConvertType=RdfToTable\r\nSourceType=Rdf\r\n"
                                  "DestType=Table\r\nSourceFile=" +
                                      folder.Path("data.nt") +
                                      "\r\nRdfDataMode=S-P-O\r\nDestTable=" + table +
                                      "\r\nLoadType=0\r\n" + extra);
  }

  // Runs the program with the arguments (and a log file).
  int Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "/opt/kestrel/Kestrelmoor");
    arguments.push_back("logfile=" + log);
    platform::SetCommandLine(arguments);
    return TKestrelmoor::Execute();
  }

  std::string Log() const { return ReadFile(log); }
  bool Logged(const std::string& line) const {
    return Log().find(line + "\r\n") != std::string::npos;
  }

  TempFolder folder;
  const std::string database = folder.Path("dest.db");
  const std::string log = folder.Path("run.log");
};

} // namespace

TEST_F(CommandLineRunTest, ASessionWithDatabaseArgumentsConverts) {
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + folder.Path("good.rif")}), 0) << Log();
  EXPECT_EQ(Count(), 2);
  EXPECT_TRUE(Logged("[info]\t" + folder.Path("good.rif")));
  EXPECT_TRUE(Logged("] Start Convert"));
  EXPECT_TRUE(Logged("] Total Convert Records: 2"));
}

TEST_F(CommandLineRunTest, LogonRules) {
  const std::string withTarget = WriteSession(
      "target.rif", "\r\n[TargetDB]\r\nDBType=Sqlite\r\nDatabase=" + database + "\r\n");
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string logLine;
  } cases[] = {
      {{"anything"}, 1, "[error]\tCan not logon Target DB, no cmd params, no ini values."},
      {{"session=" + folder.Path("good.rif")},
       1,
       "[error]\tCan not logon Target DB, no cmd params, no ini values."},
      {{"workspace=" + folder.Path("w.xtw")},
       1,
       "[error]\tCan not logon Target DB, no cmd params, no ini values."},
      {{"SESSION=" + withTarget}, 0, "] Total Convert Records: 2"},
      // Database arguments win over the session's section, even a bare "server".
      {{"server=x", "session=" + withTarget},
       1,
       "[error]\tCan not via cmd login database . The database file name is empty."},
      {{"database=" + folder.Path("none/x.db"), "session=" + withTarget},
       1,
       "[error]\tCan not via cmd login database " + folder.Path("none/x.db") +
           ". unable to open database file"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(log);
    EXPECT_EQ(Run(c.arguments), c.exitCode) << c.arguments[0] << "\n" << Log();
    EXPECT_NE(Log().find(c.logLine), std::string::npos) << c.logLine << "\n" << Log();
  }
}

TEST_F(CommandLineRunTest, WorkspacesRunEveryLineAndReportTheBadOnes) {
  const std::string workspace =
      folder.WriteFile("w.xtw", folder.Path("good.rif") + "\n\n" + folder.Path("missing.rif") +
                                    "\n" + folder.WriteFile("CAPS.RIF", "[Load]\r\n") + "\n" +
                                    folder.Path("good.rif") + "\n");
  EXPECT_EQ(Run({"sqlite_database=" + database, "workspace=" + workspace}), 1);
  EXPECT_EQ(Count(), 4); // both good entries ran
  EXPECT_TRUE(Logged("[info]\t" + workspace));
  EXPECT_TRUE(Logged("[error]\tsession file:  not exists."));
  EXPECT_TRUE(Logged("[error]\tsession file: " + folder.Path("missing.rif") + " not exists."));
  EXPECT_TRUE(Logged("[error]\tinvalid session file: " + folder.Path("CAPS.RIF")));

  std::filesystem::remove(log);
  EXPECT_EQ(Run({"sqlite_database=" + database, "workspace=" + folder.Path("none.xtw")}), 1);
  EXPECT_TRUE(Logged("[error]\tworkspace file: " + folder.Path("none.xtw") + " not exists."));
}

TEST_F(CommandLineRunTest, SqlScripts) {
  const std::string good = folder.WriteFile("good.sql", "insert into t values ('x','y','z');\n"
                                                        "insert into t values ('u','v','w');\n");
  const std::string bad = folder.WriteFile("bad.sql", "insert into t values ('x','y','z');\n"
                                                      "insert into nowhere values (1);\n");
  EXPECT_EQ(Run({"sqlite_database=" + database, "sql=" + good}), 0) << Log();
  EXPECT_EQ(Count(), 2);
  EXPECT_TRUE(Logged("[info]\tstart execute sql."));
  EXPECT_TRUE(Logged("[info]\tend execute sql."));

  std::filesystem::remove(log);
  EXPECT_EQ(Run({"sqlite_database=" + database, "dest_sql=" + bad}), 1);
  EXPECT_NE(Log().find("[error]\texception: "), std::string::npos) << Log();
  EXPECT_NE(Log().find("no such table: nowhere"), std::string::npos) << Log();
  EXPECT_TRUE(Logged("[info]\tend execute sql."));

  std::filesystem::remove(log);
  EXPECT_EQ(Run({"sqlite_database=" + database, "source_sql=" + good}), 1);
  EXPECT_TRUE(
      Logged("[error]\tcan not execute sql file, check your parameter sql/source_sql/dest_sql."));

  // With a session given, only the session runs.
  std::filesystem::remove(log);
  EXPECT_EQ(Run({"sqlite_database=" + database, "dest_sql=" + good,
                 "session=" + folder.Path("good.rif")}),
            0);
  EXPECT_EQ(Log().find("start execute sql."), std::string::npos);
}

TEST_F(CommandLineRunTest, RejectedRecordsAndBrokenSessions) {
  Sql("create table strict (subject text, predicate text, object integer check (typeof(object) = "
      "'integer'))");
  WriteSession("strict.rif", "", "strict");
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + folder.Path("strict.rif")}), 0);
  folder.WriteFile("data.nt",
                   std::string(kTriples) + "<http://ex.org/c> <http://ex.org/p> \"x\" .\n");
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + folder.Path("strict.rif")}), 2);
  EXPECT_TRUE(FileExists(folder.Path("data_bad.txt")));

  const std::string broken = WriteSession("broken.rif", "DestFields=a;b\r\n");
  std::filesystem::remove(log);
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + broken}), 1);
  EXPECT_TRUE(Logged("[error]\tTTableDestOptions.LoadFromFile, Parse Fields Error."));
}

TEST_F(CommandLineRunTest, HelpIsNoConversion) {
  platform::SetCommandLine({"/opt/kestrel/Kestrelmoor", "--help"});
  EXPECT_EQ(TKestrelmoor::Execute(), 0);
}
