// The hints for common mistakes, the user's text of a message, and the
// check of a session file's keys.
#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/URdfToDBSessionObjectFactory.h"
#include "cmdline/UCmdLineHints.h"
#include "cmdline/UCmdLineUsage.h"
#include "cmdline/UConsoleReport.h"
#include "cmdline/USessionKeyCheck.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertTypeOptions.h"
#include "convert/UDestSetOptions.h"
#include "db/UDBLogon.h"
#include "db/UTableDestOptions.h"
#include "platform/IniFile.h"
#include "support/ScopedDestDatabase.h"
#include "support/TempFolder.h"

using namespace testsupport;

// Only near misses of a known name get a suggestion: a dropped letter, a swapped pair or a change
// of case gives the name back. An unrelated word, a single letter, an empty word or a 200-letter
// word gives an empty string.
TEST(Hints, DidYouMeanFindsTypingSlipsOnly) {
  const std::vector<std::string> names = {"session", "workspace", "logfile", "sqlite_database",
                                          "DestTable", "DestFields"};
  struct Case {
    std::string word;
    // An empty meant string means no suggestion is expected.
    const char* meant;
  } cases[] = {
      {"sesion", "session"},          // a letter left out
      {"SESSION", "session"},         // case does not count
      {"sessoin", "session"},         // two letters swapped
      {"logfiel", "logfile"},
      {"sqlite_databse", "sqlite_database"},
      {"DestTabel", "DestTable"},
      {"desttable", "DestTable"},
      {"DestField", "DestFields"},
      {"database_file", ""},          // no slip: something else
      {"x", ""},
      {"", ""},
      {std::string(200, 's'), ""},    // too long to be a slip
  };
  for (const auto& c : cases)
    EXPECT_EQ(DidYouMean(c.word, names), c.meant) << c.word;
}

// ArgumentHint looks at the argument at index refused and also reads its neighbours. For
// "session", "=", "a.rif" the same joined hint comes whether the name at index 0 or the lone "="
// at index 1 was refused.
TEST(Hints, TheRefusedArgumentGetsTheHintForItsMistake) {
  // Slips are measured against the program's full list of option names, which is how
  // sqlite_pasword finds sqlite_password below.
  const std::vector<std::string>& known = KnownOptionNames();
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    // Index into arguments of the argument the command line refused.
    size_t refused;
    // An empty hint means the mistake is not recognised and no hint is given.
    const char* hint;
  } cases[] = {
      {"dashes", {"--session", "a.rif"}, 0,
       "options are written name=value, without dashes: session=a.rif."},
      {"dashes with =", {"--logfile=run.log"}, 0,
       "options are written name=value, without dashes: logfile=run.log."},
      {"one dash", {"-workspace"}, 0,
       "options are written name=value, without dashes: workspace=FILE."},
      {"help among others", {"--help", "session=a.rif"}, 0,
       "--help and --version are given alone, without other arguments."},
      {"blanks around =", {"session", "=", "a.rif"}, 0,
       "write name=value as one argument, without blanks around \"=\": session=a.rif."},
      {"blank before =", {"session", "=a.rif"}, 0,
       "write name=value as one argument, without blanks around \"=\": session=a.rif."},
      {"the = apart", {"session", "=", "a.rif"}, 1,
       "write name=value as one argument, without blanks around \"=\": session=a.rif."},
      {"blank after =", {"session=", "a.rif"}, 1,
       "write name=value as one argument, without blanks around \"=\": session=a.rif."},
      {"a name without value", {"session"}, 0, "give a value: session=FILE."},
      {"a bare session file", {"birds.rif"}, 0, "name what the file is: session=birds.rif."},
      {"a bare database", {"moor.db"}, 0, "name what the file is: sqlite_database=moor.db."},
      {"a bare word", {"go"}, 0, "arguments are written name=value, for example session=FILE."},
      {"a slip", {"sesion=a.rif"}, 0, "did you mean session=a.rif?"},
      {"a slip without value", {"logfiel="}, 0, "did you mean logfile=FILE?"},
      {"a password slip", {"sqlite_pasword=x"}, 0, "did you mean sqlite_password=x?"},
      {"nothing like it", {"colour=blue"}, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ArgumentHint(c.arguments, c.refused, known), c.hint) << c.name;
}

// DatabaseFileHint says nothing for an existing file or an empty name. For a missing file, it
// names the file in a sqlite3 command that would create it from tables.sql.
TEST(Hints, FilesAndFolders) {
  TempFolder folder;
  EXPECT_EQ(DatabaseFileHint(folder.WriteFile("moor.db", "")), "");
  EXPECT_EQ(DatabaseFileHint(""), "");
  EXPECT_EQ(DatabaseFileHint(folder.Path("none.db")),
            "the database file must exist, with its table: the program adds rows to a table and "
            "creates neither. Make it first, for example: sqlite3 " +
                folder.Path("none.db") + " < tables.sql");
  EXPECT_EQ(FolderHint(folder.Path("moor.db"), "SourceFile"), "");
  // Only the opening of the folder hint is checked: rfind with position 0 returning 0 acts as a
  // starts-with test.
  EXPECT_EQ(FolderHint(folder.Path(), "SourceFile").rfind("SourceFile names the folder " +
                                                              folder.Path() + ". A folder is",
                                                          0),
            0u);
  // A session's own mistakes, read from its file.
  folder.WriteFile("in/a.nt", "");
  // SessionHints reads the session file itself. A SourceFile naming a folder yields the same text
  // FolderHint gives for that folder.
  EXPECT_EQ(SessionHints(folder.WriteFile("s.rif", "[Load]\nSourceFile=in\nDestTable=t\n")),
            std::vector<std::string>{FolderHint(folder.Path("in"), "SourceFile")});
  // The misspelt DestTabel leaves the [Load] section without DestTable, and that is reported.
  EXPECT_EQ(SessionHints(folder.WriteFile("s.rif", "[Load]\nSourceFile=in/a.nt\nDestTabel=t\n")),
            std::vector<std::string>{
                "the session names no table: DestTable=TABLE in its [Load] section."});
  // The key Table in place of DestTable draws no hint, unlike the misspelt DestTabel above.
  EXPECT_TRUE(SessionHints(folder.WriteFile("s.rif", "[Load]\nSourceFile=in/a.nt\nTable=t\n")).empty());
}

// Names match regardless of case and of surrounding blanks, and several spellings map to one
// format. csv, json and an empty name give an empty string.
TEST(Hints, RdfFormatNamesLongAndShort) {
  struct Case {
    const char* name;
    const char* format;
  } cases[] = {{"turtle", "turtle"},  {"TTL", "turtle"},   {"n3", "n3"},
               {"nt", "ntriples"},    {"NTriples", "ntriples"}, {"nq", "nquads"},
               {"nquads", "nquads"},  {"rdf", "xml"},      {"rdfxml", "xml"},
               {"RDF/XML", "xml"},    {"xml", "xml"},      {"jsonld", "jsonld"},
               {"json-ld", "jsonld"}, {" ttl ", "turtle"}, {"csv", ""},
               {"json", ""},          {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(RdfFormatOfName(c.name), c.format) << c.name;
}

// UserText strips what is meant for programmers: a leading place or Class.Method prefix, and an
// SQL statement before the database's message. Across CR LF, CR or LF line ends it keeps only the
// last non-empty line. A few known messages are reworded entirely.
TEST(UserText, TheMessageWithoutTheProgramsInside) {
  struct Case {
    const char* name;
    const char* message;
    // A prefix is dropped only when it reads as a class name, so "TEXT:" stays while
    // "TDBConnection:" goes.
    const char* user;
  } cases[] = {
      {"a database error without its statement",
       "insert into \"t\" (\"a\") \r\n  values (:p_a_0) \r\n\r\nUNIQUE constraint failed: t.a",
       "UNIQUE constraint failed: t.a"},
      {"a place in front", "In GridDataConverter.Execute, Can not find file: /x.nt",
       "Can not find file: /x.nt"},
      {"a place with an index", "In ConvertSession.ConfigOne(1), The file is empty: /x.nt",
       "The file is empty: /x.nt"},
      {"a class and method", "TTableDestOptions.LoadFromFile, Parse Fields Error.",
       "Parse Fields Error."},
      {"a class", "TConvertSessionExecutor: no convert session to run.",
       "no convert session to run."},
      {"a refused value", "TOneByOneExecutor.SetValue object\r\n'x' is not a valid integer value",
       "column object: 'x' is not a valid integer value"},
      {"no logon", "Can not logon Target DB, no cmd params, no ini values.",
       "no database was given"},
      {"a logon that fails", "Can not via cmd login database /x.db. unable to open database file",
       "cannot open the database /x.db: unable to open database file"},
      {"too few destination columns",
       "ReadColumnCount: 3 > WriteColumnCount: 0, SourceOptions.SelectedColumnCount: 3, "
       "SourceOptions.OriginColumnCount: 3. ",
       "the source gives 3 columns and the destination takes 0 (see DestTable, DestFields and "
       "SelectedColumnNames)"},
      {"a script", "exception: no such table: nowhere", "no such table: nowhere"},
      {"lines of their own", "first\r\nsecond\rthird\n\nfourth", "fourth"},
      {"plain", "session file: /x.rif not exists.", "session file: /x.rif not exists."},
      {"a word in capitals is no class", "TEXT: not a number", "TEXT: not a number"},
      {"a class of capitals", "TDBConnection: not open", "not open"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UserText(c.message), c.user) << c.name;
}

namespace {

// Members are built in declaration order before the constructor body runs. database is taken from
// folder, and stores from dbFactory, so that order must stay as written.
class SessionKeysTest : public testing::Test {
protected:
  SessionKeysTest() {
    sqlite3* db = nullptr;
    // Creates the destination file with table t of three text columns, the one the sessions'
    // DestTable=t points at.
    sqlite3_open(database.c_str(), &db);
    sqlite3_exec(db, "create table t (subject text, predicate text, object text)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    // Logs the factory on to that file through the same name=value form the command line uses.
    dbFactory.GetLogon().LogonFromParams({"sqlite_database=" + database});
    // The data file that SourceFile=data.nt in the test sessions resolves to.
    folder.WriteFile("data.nt", "<http://ex.org/a> <http://ex.org/p> \"1\" .\n");
  }

  TempFolder folder;
  const std::string database = folder.Path("dest.db");
  TDBObjectFactory dbFactory{"Sqlite"};
  ScopedDestDatabase stores{dbFactory};
  TRdfToDBSessionObjectFactory factory;
};

} // namespace

// For both session types, every key WriteOptions puts in the session's section must appear in
// SessionKeys. The four named keys must also appear, and DataFolder must belong to RdfSetToTable
// only.
TEST_F(SessionKeysTest, EveryKeyASessionWritesIsOneItReads) {
  for (const char* type : {"RdfToTable", "RdfSetToTable"}) {
    auto session = factory.NewSession(TConvertTypeOptions::CreateFromConvertType(type));
    const std::vector<std::string> keys = SessionKeys(*session);
    platform::IniFile written;
    session->WriteOptions(written);
    for (const std::string& key : written.ReadSectionKeys(session->SectionName()))
      EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << type << " " << key;
    for (const char* key : {"UpdateKey", "RdfFormat", "RdfKeepDatatype", "DataFile"})
      EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << type << " " << key;
    const bool folderKeys = std::find(keys.begin(), keys.end(), "DataFolder") != keys.end();
    EXPECT_EQ(folderKeys, std::string(type) == "RdfSetToTable") << type;
  }
}

TEST_F(SessionKeysTest, UnknownKeysAndAWordForLoadTypeAreWarnedAboutWithTheirLines) {
  const std::string file = folder.WriteFile(
      "s.rif", "[Load]\r\nSourceFile=data.nt\r\n# DestTabel=old\r\nDestTabel=t\r\n"
               "DestTable=t\r\nLoadType=Replace\r\nDataFolder=in\r\nColour=blue\r\n"
               "sourcefile=again\r\n[TargetDB]\r\nDatabse=x\r\n");
  auto session = factory.NewSessionFromFile(file);
  EXPECT_EQ(SessionKeyWarnings(*session),
            (std::vector<std::string>{
                file + ", line 4: the key \"DestTabel\" of [Load] is not one this session reads; "
                       "it is left out (did you mean DestTable?)",
                file + ", line 7: the key \"DataFolder\" of [Load] is not one this session "
                       "reads; it is left out (a folder is read by a .rin session)",
                file + ", line 8: the key \"Colour\" of [Load] is not one this session reads; "
                       "it is left out",
                file + ", line 6: LoadType=Replace is no number and loads as 0 (Append); write "
                       "LoadType=1 for Replace"}));
  // What the warning says of LoadType is so: it loaded as Append.
  EXPECT_EQ(dynamic_cast<TTableDestOptions&>(session->DestSetOptions().DestOptions())
                .TableOptions.LoadType,
            "Append");
  const std::string numbered = folder.WriteFile(
      "n.rif", "[Load]\r\nSourceFile=data.nt\r\nDestTable=t\r\nLoadType=1\r\n");
  // A numeric LoadType within the load types draws no warning.
  EXPECT_TRUE(SessionKeyWarnings(*factory.NewSessionFromFile(numbered)).empty());
  // A word gets "is no number", while 7 and -1 are numbers outside 0 to 3 and get "names no load
  // type". Both end with the list of load types.
  for (const char* value : {"fast", "7", "-1"}) {
    const std::string other = folder.WriteFile(
        "o.rif", "[Load]\r\nSourceFile=data.nt\r\nDestTable=t\r\nLoadType=" +
                     std::string(value) + "\r\n");
    EXPECT_EQ(SessionKeyWarnings(*factory.NewSessionFromFile(other)),
              std::vector<std::string>{other + ", line 4: LoadType=" + value +
                                       (std::string(value) == "fast" ? " is no number"
                                                                     : " names no load type") +
                                       " and loads as 0 (Append); the load types are 0 "
                                       "(Append), 1 (Replace), 2 (Update) and 3 (Upsert)"});
  }
}
