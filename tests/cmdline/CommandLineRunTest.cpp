// The whole program run in-process from name=value arguments: exit code
// and log text out.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/UKestrelmoor.h"
#include "convert/UConvertSession.h"
#include "app/URdfToDBSessionObjectFactory.h"
#include "db/UDBLogon.h"
#include "db/UDBObjectFactory.h"
#include "platform/CommandLine.h"
#include "platform/RecentList.h"
#include "support/LocalHttpServer.h"
#include "support/ScopedDestDatabase.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// Two N-Triples statements, so one run into t adds 2 rows.
const char* const kTriples = "<http://ex.org/a> <http://ex.org/p> \"1\" .\n"
                             "<http://ex.org/b> <http://ex.org/p> \"2\" .\n";

// Each test gets its own folder holding dest.db with table t, data.nt and good.rif.
class CommandLineRunTest : public testing::Test {
protected:
  CommandLineRunTest() {
    Sql("create table t (subject text, predicate text, object text)");
    folder.WriteFile("data.nt", kTriples);
    WriteSession("good.rif", "");
  }
  // Run leaves the command line set for the whole process, so it is cleared here.
  ~CommandLineRunTest() override { platform::SetCommandLine(std::vector<std::string>{}); }

  // The return codes of open and close are not checked. A failed ASSERT only leaves this helper,
  // and the test goes on.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
  }

  // This opens a new connection each time, so it counts only rows that were committed.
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
  // LoadType: 0 Append, 1 Replace, 2 Update, 3 Upsert.
  std::string WriteSession(const std::string& name, const std::string& extra,
                           const std::string& table = "t", int loadType = 0) {
    // SourceFile is the absolute path of data.nt. The extra text goes after LoadType, so it can
    // add keys to [Load] or start a new section. The full path of the session is returned.
    return folder.WriteFile(name, "[Load]\r\nConvertType=RdfToTable\r\nSourceType=Rdf\r\n"
                                  "DestType=Table\r\nSourceFile=" +
                                      folder.Path("data.nt") +
                                      "\r\nRdfDataMode=S-P-O\r\nDestTable=" + table +
                                      "\r\nLoadType=" + std::to_string(loadType) + "\r\n" +
                                      extra);
  }

  // Runs the program with the arguments (and a log file).
  int Run(std::vector<std::string> arguments) {
    // The program path comes first, as argv[0]. logfile= goes last so every run logs to run.log.
    // In these tests Execute returns 0 on success, 1 on failure and 2 for a partial run.
    arguments.insert(arguments.begin(), "/opt/kestrel/Kestrelmoor");
    arguments.push_back("logfile=" + log);
    platform::SetCommandLine(arguments);
    return TKestrelmoor::Execute();
  }

  std::string Log() const { return ReadFile(log); }
  // The text must end a line, because CRLF has to follow it.
  bool Logged(const std::string& line) const {
    return Log().find(line + "\r\n") != std::string::npos;
  }
  static int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }

  // folder must be declared before database and log. Members are built in declaration order, and
  // both of those call folder.Path.
  TempFolder folder;
  const std::string database = folder.Path("dest.db");
  const std::string log = folder.Path("run.log");
};

} // namespace

TEST_F(CommandLineRunTest, ASessionWithDatabaseArgumentsConverts) {
  // Database arguments plus a session: both rows are stored, and the session path is logged at
  // info.
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + folder.Path("good.rif")}), 0) << Log();
  EXPECT_EQ(Count(), 2);
  EXPECT_TRUE(Logged("[info]\t" + folder.Path("good.rif")));
  EXPECT_TRUE(Logged("] Start Convert"));
  EXPECT_TRUE(Logged("] Total Convert Records: 2"));
}

TEST_F(CommandLineRunTest, LogonRules) {
  // The TargetDB section supplies the database, so a session with no database arguments can still
  // log on.
  const std::string withTarget = WriteSession(
      "target.rif", "\r\n[TargetDB]\r\nDBType=Sqlite\r\nDatabase=" + database + "\r\n");
  // A workspace lists one session path per line.
  const std::string workspace = folder.WriteFile("w.xtw", folder.Path("good.rif") + "\n");
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string logLine;
  } cases[] = {
      {{"session=" + folder.Path("good.rif")},
       1,
       "[error]\tCan not logon Target DB, no cmd params, no ini values."},
      {{"workspace=" + workspace},
       1,
       "[error]\tCan not logon Target DB, no cmd params, no ini values."},
      {{"SESSION=" + withTarget}, 0, "] Total Convert Records: 2"},
      // Database arguments win over the session's section.
      {{"database=", "session=" + withTarget},
       1,
       "[error]\tCan not via cmd login database . The database file name is empty."},
      {{"database=" + folder.Path("none/x.db"), "session=" + withTarget},
       1,
       "[error]\tCan not via cmd login database " + folder.Path("none/x.db") +
           ". unable to open database file"},
      // What cannot run is said before any logon.
      {{"session=" + folder.Path("missing.rif")},
       1,
       "[error]\tsession file: " + folder.Path("missing.rif") + " not exists."},
      {{"sql=" + folder.Path("missing.sql")},
       1,
       "[error]\tsql file: " + folder.Path("missing.sql") + " not exists."},
      {{"server=x", "session=" + withTarget}, 1, "[error]\tUnknown argument \"server=x\""},
      {{"anything"}, 1, "[error]\tUnknown argument \"anything\""},
  };
  for (const auto& c : cases) {
    // The log is removed for each case, so the checks see only this run.
    std::filesystem::remove(log);
    EXPECT_EQ(Run(c.arguments), c.exitCode) << c.arguments[0] << "\n" << Log();
    EXPECT_NE(Log().find(c.logLine), std::string::npos) << c.logLine << "\n" << Log();
    // When the expected line is not a logon error, the log must not contain "logon" at all. This
    // shows the run stopped before any logon was tried.
    if (c.logLine.find("logon") == std::string::npos) {
      EXPECT_EQ(Log().find("logon"), std::string::npos) << Log();
    }
  }
}

TEST_F(CommandLineRunTest, WorkspacesRunEveryLineAndReportTheBadOnes) {
  const std::string workspace =
      folder.WriteFile("w.xtw", folder.Path("good.rif") + "\n\n" + folder.Path("missing.rif") +
                                    "\n" + folder.WriteFile("CAPS.RIF", "[Load]\r\n") + "\n" +
                                    folder.Path("good.rif") + "\n");
  // The empty line, the missing file and CAPS.RIF each log an error. The two good.rif lines still
  // run, giving 4 rows. Any bad line makes the exit code 1.
  EXPECT_EQ(Run({"sqlite_database=" + database, "workspace=" + workspace}), 1);
  EXPECT_EQ(Count(), 4); // both good entries ran
  EXPECT_TRUE(Logged("[info]\t" + workspace));
  EXPECT_TRUE(Logged("[error]\tsession file:  not exists."));
  EXPECT_TRUE(Logged("[error]\tsession file: " + folder.Path("missing.rif") + " not exists."));
  // CAPS.RIF exists but has only an empty [Load] section.
  EXPECT_TRUE(Logged("[error]\tinvalid session file: " + folder.Path("CAPS.RIF")));

  std::filesystem::remove(log);
  // A missing workspace is reported before any logon.
  EXPECT_EQ(Run({"sqlite_database=" + database, "workspace=" + folder.Path("none.xtw")}), 1);
  EXPECT_EQ(Log().find("logon"), std::string::npos);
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
  // The first insert runs, then the second fails. The error is logged as an exception, "end
  // execute sql." is still written, and the run exits 1.
  EXPECT_EQ(Run({"sqlite_database=" + database, "dest_sql=" + bad}), 1);
  EXPECT_NE(Log().find("[error]\texception: "), std::string::npos) << Log();
  EXPECT_NE(Log().find("no such table: nowhere"), std::string::npos) << Log();
  EXPECT_TRUE(Logged("[info]\tend execute sql."));

  std::filesystem::remove(log);
  // With only a destination database given, source_sql cannot run.
  EXPECT_EQ(Run({"sqlite_database=" + database, "source_sql=" + good}), 1);
  EXPECT_TRUE(
      Logged("[error]\tcan not execute sql file, check your parameter sql/source_sql/dest_sql."));

  // With a session given, only the session runs.
  std::filesystem::remove(log);
  EXPECT_EQ(Run({"sqlite_database=" + database, "dest_sql=" + good,
                 "session=" + folder.Path("good.rif")}),
            0);
  // A session takes priority, so the sql script is not started.
  EXPECT_EQ(Log().find("start execute sql."), std::string::npos);
}

TEST_F(CommandLineRunTest, RejectedRecordsAndBrokenSessions) {
  // The check accepts only integer values in object.
  Sql("create table strict (subject text, predicate text, object integer check (typeof(object) = "
      "'integer'))");
  WriteSession("strict.rif", "", "strict");
  // Integer affinity turns "1" and "2" into integers, so both rows pass and the run exits 0.
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + folder.Path("strict.rif")}), 0);
  folder.WriteFile("data.nt",
                   std::string(kTriples) + "<http://ex.org/c> <http://ex.org/p> \"x\" .\n");
  // "x" stays text and fails the check. The run exits 2, and the rejected row goes to data_bad.txt
  // next to the source.
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + folder.Path("strict.rif")}), 2);
  EXPECT_TRUE(FileExists(folder.Path("data_bad.txt")));

  // "a;b" cannot be parsed as a field list, so the session fails to load.
  const std::string broken = WriteSession("broken.rif", "DestFields=a;b\r\n");
  std::filesystem::remove(log);
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + broken}), 1);
  EXPECT_TRUE(Logged("[error]\tTTableDestOptions.LoadFromFile, Parse Fields Error."));
}

// Each case fails in its own way and must log "Convert Failed" and exit 1. No case stores a row,
// so t stays empty.
TEST_F(CommandLineRunTest, EveryFailedItemFailsTheRun) {
  Sql("create table p (name text, note text)");
  struct Case {
    std::string extra;
    std::string table;
    int loadType;
    std::string logged;
  } cases[] = {
      {"UpdateKey=note\r\n", "t", 2, "Please check Update Key: note"},
      {"DestFields=subject;text;;|predicate;text;;|nme;text;;\r\n", "t", 0,
       "table t has no column named nme"},
      {"LogFile=" + folder.Path("data.nt") + "\r\n", "t", 0,
       "Log File can not set to Source Data File."},
      {"LoadRowsType=Part\r\nSkipRows=10\r\nLoadRows=5\r\n", "t", 0,
       "Error: Skip rows (10) >= Total rows (2)"},
      {"DestFields=name;text;;|note;text;;\r\n", "p", 0,
       "ReadColumnCount: 3 > WriteColumnCount: 2"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(log);
    const std::string session = WriteSession("failing.rif", c.extra, c.table, c.loadType);
    EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + session}), 1) << c.logged << Log();
    EXPECT_TRUE(Logged("] Convert Failed")) << c.logged;
    EXPECT_NE(Log().find(c.logged), std::string::npos) << c.logged << "\n" << Log();
  }
  EXPECT_EQ(Count(), 0);
}

TEST_F(CommandLineRunTest, RowsALockedDatabaseRefusesAreCountedAsNotStored) {
  // 2500 rows, which is more than one commit's worth.
  std::string triples;
  for (int i = 0; i < 2500; ++i)
    triples += "<http://ex.org/s" + std::to_string(i) + "> <http://ex.org/p> \"" +
               std::to_string(i) + "\" .\n";
  folder.WriteFile("data.nt", triples);
  // Another process reads inside a transaction: no commit can get through.
  sqlite3* reader = nullptr;
  sqlite3_open(database.c_str(), &reader);
  // BEGIN and a select give this connection a read lock that it holds, so the run's commit cannot
  // get through.
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; select count(*) from t;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + folder.Path("good.rif")}), 1);
  // The lock is released only after the run, so that Count can read.
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  EXPECT_EQ(Count(), 0);
  // Read 1000: the row whose commit failed is rejected, the 999 before it
  // are not stored; nothing after them was written.
  EXPECT_TRUE(Logged("] 0 records stored.  1 rows can not convert.  999 written rows are not "
                     "stored."))
      << Log();
  EXPECT_NE(Log().find("database is locked"), std::string::npos);
  EXPECT_TRUE(Logged("] Total Convert Records: 0"));
  // The first commit comes after row 1000. That row is rejected and the 999 before it are lost.
  // Rows 1001 to 2500 are never read. So data_bad.txt holds a header and 1000 lines.
  EXPECT_EQ(LineCount(ReadFile(folder.Path("data_bad.txt"))), 1 + 1000); // a header, then the rows
}

TEST_F(CommandLineRunTest, ATransactionTheTableRollsBackLosesNoRowSilently) {
  // The third triple repeats subject a. The conflict rolls back the whole transaction, which also
  // drops the two rows before it: 1 rejected, 2 not stored.
  Sql("create table r (subject text primary key on conflict rollback, predicate text, object text)");
  folder.WriteFile("data.nt", std::string(kTriples) + "<http://ex.org/a> <http://ex.org/p> \"3\" .\n");
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + WriteSession("r.rif", "", "r")}), 1);
  EXPECT_TRUE(Logged("] 0 records stored.  1 rows can not convert.  2 written rows are not "
                     "stored."))
      << Log();
  EXPECT_EQ(LineCount(ReadFile(folder.Path("data_bad.txt"))), 1 + 3);
}

TEST_F(CommandLineRunTest, AReplaceThatCannotWriteKeepsTheOldRows) {
  Sql("insert into t values ('old', 'old', 'old')");
  // LoadType 1 is Replace. "objekt" is no column of t, so the write fails, and the old row must
  // still be there afterwards.
  const std::string session = WriteSession(
      "replace.rif", "DestFields=subject;text;;|predicate;text;;|objekt;text;;\r\n", "t", 1);
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + session}), 1);
  EXPECT_EQ(Count(), 1);
}

TEST_F(CommandLineRunTest, RelativePathsAreTakenFromTheSessionsFolder) {
  // The session names its source relative to itself; the program runs
  // from elsewhere.
  const std::string session = folder.WriteFile(
      "sub/rel.rif", "[Load]\r\nConvertType=RdfToTable\r\nSourceType=Rdf\r\nDestType=Table\r\n"
                     "SourceFile=../data.nt\r\nRdfDataMode=S-P-O\r\nDestTable=t\r\nLoadType=0\r\n");
  // "../data.nt" is taken relative to sub/, not to the folder the program runs in.
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + session}), 0) << Log();
  EXPECT_EQ(Count(), 2);

  // A session given by a relative name is listed by its full path.
  const std::filesystem::path before = std::filesystem::current_path();
  // The working folder is changed only around this one run and set back before the checks.
  std::filesystem::current_path(folder.Path("sub"));
  const int exitCode = Run({"sqlite_database=" + database, "session=rel.rif"});
  std::filesystem::current_path(before);
  EXPECT_EQ(exitCode, 0) << Log();
  // The recent-session list is stored under this key with the newest entry first. It must hold the
  // full path, even though "rel.rif" was given.
  const std::vector<std::string> recent =
      platform::RecentList("Software\\Tarnwick\\Kestrelmoor\\1To1SessionList").Items();
  ASSERT_FALSE(recent.empty());
  EXPECT_EQ(recent.front(), session);
}

TEST_F(CommandLineRunTest, AUrlSourceIsFetchedWhenTheRunPreparesIt) {
  LocalHttpServer server;
  int requests = 0;
  server.Handle("/data.nt", [&](int fd, const std::string&) {
    ++requests;
    LocalHttpServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: " +
                                  std::to_string(std::string(kTriples).size()) + "\r\n\r\n" +
                                  kTriples);
  });
  // SourceUrl gives the address to fetch from, and SourceFile names a local file.
  const std::string session = folder.WriteFile(
      "url.rif", "[Load]\r\nConvertType=RdfToTable\r\nSourceType=Rdf\r\nDestType=Table\r\n"
                 "SourceFile=fetched.nt\r\nSourceUrl=" +
                     server.Url("/data.nt") +
                     "\r\nRdfDataMode=S-P-O\r\nDestTable=t\r\nLoadType=0\r\n");
  {
    // Opening the session goes nowhere.
    TDBObjectFactory dbFactory("Sqlite");
    // Building the session from its file, with the destination open, must not send any request.
    dbFactory.GetLogon().LogonFromParams({"sqlite_database=" + database});
    const ScopedDestDatabase stores(dbFactory);
    TRdfToDBSessionObjectFactory factory;
    EXPECT_NE(factory.NewSessionFromFile(session), nullptr);
    EXPECT_EQ(requests, 0);
  }
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + session}), 0) << Log();
  // The run fetches the URL once, while it prepares the session, and loads both triples.
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(Count(), 2);
}

TEST_F(CommandLineRunTest, AutoDetectReadsTheSampleOfItsOwnColumn) {
  Sql("create table d (subject text, seen date)");
  folder.WriteFile("data.nt", "<http://ex.org/a> <http://ex.org/seen> \"03/27/2021\" .\n"
                              "<http://ex.org/b> <http://ex.org/seen> \"12/01/2020\" .\n");
  // Of subject, predicate and object, the first and the third are taken.
  const std::string session =
      WriteSession("dates.rif", "Columns=1|3\r\nDestFields=subject;text;;|seen;date;auto detect;\r\n",
                   "d");
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + session}), 0) << Log();
  sqlite3* db = nullptr;
  sqlite3_open(database.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "select group_concat(seen, ' ') from d", -1, &statement, nullptr);
  sqlite3_step(statement);
  const std::string seen = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  EXPECT_EQ(seen, "2021-03-27 2020-12-01");
}

TEST_F(CommandLineRunTest, MovingFilesNeedsAFolderToMoveThemTo) {
  folder.WriteFile("set/a.nt", kTriples);
  const std::string session = folder.WriteFile(
      "set.rin", "[Load]\r\nConvertType=RdfSetToTable\r\nSourceType=RdfSet\r\nDestType=Table\r\n"
                 "DataFolder=set\r\nFilter=*.nt\r\nMoveFiles=1\r\nRdfDataMode=S-P-O\r\n"
                 "DestTable=t\r\nLoadType=0\r\n");
  // MoveFiles=1 with no folder to move to fails before loading. The source file stays in place and
  // no rows are added.
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + session}), 1);
  EXPECT_NE(Log().find("Move files is set, but the folder to move them to is not."),
            std::string::npos)
      << Log();
  EXPECT_TRUE(FileExists(folder.Path("set/a.nt")));
  EXPECT_EQ(Count(), 0);
}

TEST_F(CommandLineRunTest, ARunWithWarningsEndsPartlyAndSaysWhere) {
  // The third line is no statement. It gives a warning with its line and column, the two valid
  // rows are stored, and the run exits 2.
  folder.WriteFile("data.nt", std::string(kTriples) + "this is no statement\n");
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + folder.Path("good.rif")}), 2);
  EXPECT_EQ(Count(), 2);
  EXPECT_NE(Log().find("[warn]\t" + folder.Path("data.nt") + ", line 3, column 1: "),
            std::string::npos)
      << Log();
  EXPECT_NE(Log().find(".  1 warnings: statements of the source were skipped or repaired"),
            std::string::npos)
      << Log();
}

TEST_F(CommandLineRunTest, TheSyntaxComesFromTheExtensionTheSessionOrTheCommandLine) {
  folder.WriteFile("triples.txt", kTriples);
  const std::string session = WriteSession("txt.rif", "");
  std::string text = ReadFile(session);
  // The 7 characters of "data.nt" in SourceFile are replaced, so the session now reads
  // triples.txt.
  text.replace(text.find("data.nt"), 7, "triples.txt");
  folder.WriteFile("txt.rif", text);
  // An extension that names no syntax is no RDF/XML.
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + session}), 1);
  EXPECT_NE(Log().find("Not supported RDF format: the extension \".txt\" names no RDF syntax"),
            std::string::npos)
      << Log();
  EXPECT_EQ(Count(), 0);
  // rdfformat= on the command line names the syntax that the extension could not.
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + session, "rdfformat=ntriples"}), 0)
      << Log();
  EXPECT_EQ(Count(), 2);
  folder.WriteFile("txt.rif", text + "RdfFormat=NTriples\r\n");
  // RdfFormat in the session also works, so t now holds 4 rows.
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + session}), 0) << Log();
  EXPECT_EQ(Count(), 4);
  // The command-line rdfformat overrides the session's value. "csv" is no RDF syntax, so the run
  // fails.
  EXPECT_EQ(Run({"sqlite_database=" + database, "session=" + session, "rdfformat=csv"}), 1);
  EXPECT_NE(Log().find("Not supported RDF format: csv"), std::string::npos) << Log();
}

TEST_F(CommandLineRunTest, HelpIsNoConversion) {
  // --help returns 0 without a session or a database. The fixture's destructor clears the command
  // line afterwards.
  platform::SetCommandLine({"/opt/kestrel/Kestrelmoor", "--help"});
  EXPECT_EQ(TKestrelmoor::Execute(), 0);
}
