// What a user at a terminal reads on standard error, from the built program:
// warnings with their file, line and column, errors that name the file
// (and in a workspace the session), hints for the common mistakes, and one
// summary line at the end of a session that did not succeed. Nothing of
// the program's inside reaches it: no class names, statements or CR.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <regex>

#include "Scenario.h"

using namespace e2e;

namespace {

// What a case runs and what it must say.
struct Expected {
  // By default a case expects exit status 0, requires no lines and leaves the summary unchecked.
  Expected(std::vector<std::string> arguments_, int exitCode_ = 0,
           std::vector<std::string> lines_ = {}, std::string last_ = {})
      : arguments(std::move(arguments_)), exitCode(exitCode_), lines(std::move(lines_)),
        last(std::move(last_)) {}

  std::vector<std::string> arguments;
  int exitCode;
  // Each one starts a line of standard error, in this order (other lines
  // may come between).
  std::vector<std::string> lines;
  // The last line starts with this (the summary); empty: not checked.
  std::string last;
};

// Splits on '\n' without producing an empty entry after a trailing newline: "a\nb\n" gives {"a",
// "b"} and "" gives none, but "a\n\nb" keeps the empty middle line.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Every line is the program's; none shows its inside.
std::string Misshapen(const std::string& errors) {
  // Each alternative is a shape taken for internal text: "In " followed by a capitalised word and
  // a dot, a dotted name that starts with T and a capital letter, the SQL words "insert into", and
  // the literal texts ":p_" and "All Date".
  static const std::regex inside(
      R"((\bIn [A-Z][A-Za-z]+\.|\bT[A-Z][A-Za-z]+\.[A-Z]|insert into|:p_|All Date))");
  // The whole text is checked for CR first, so CRLF output fails here before any line is looked
  // at; empty output passes.
  if (errors.find('\r') != std::string::npos)
    return "a CR character";
  for (const std::string& line : LinesOf(errors)) {
    // An empty line also fails this check, because it lacks the program's name.
    if (!line.starts_with("Kestrelmoor: "))
      return "a line without the program's name: " + line;
    if (std::regex_search(line, inside))
      return "the program's inside: " + line;
  }
  return {};
}

class UserChannelTest : public testing::Test {
protected:
  // The object column of strict has integer affinity, so "1" is stored as an integer and passes
  // the check, while a word such as "w" stays text and the check rejects the row.
  UserChannelTest() {
    scenario.Exec("create table t (subject text, predicate text, object text)");
    scenario.Exec("create table strict (subject text, predicate text, "
                  "object integer check (typeof(object) = 'integer'))");
  }

  // A one-file S-P-O session into table with the extra lines.
  std::string Session(const std::string& name, const std::string& source,
                      const std::string& extra = "DestTable=t\nLoadType=0\n") const {
    // These sessions use LF endings and only the keys given here, unlike Scenario::WriteSession;
    // the default extra loads into t with Append.
    return scenario.WriteFile(name, "[Load]\nSourceFile=" + source + "\nRdfDataMode=S-P-O\n" +
                                        extra);
  }
  std::string Db() const { return "sqlite_database=" + scenario.Database(); }
  // Rows whose object is a word: rejected by the table strict.
  std::string Words(const std::string& name, int count) const {
    std::string text;
    for (int i = 0; i < count; ++i)
      text += "<" + Subject("w", i) + "> <http://ex.org/p> \"w\" .\n";
    // Every row has the object "w", so each row sent to strict is rejected.
    return scenario.WriteFile(name, text);
  }

  RunOutcome Run(const Expected& expected, const std::string& program = "") const {
    RunOptions options = scenario.Options("unused", "run.log");
    // The arguments are replaced whole, so the session and logfile arguments built by Options are
    // dropped and only the environment and other fields remain.
    options.arguments = expected.arguments;
    options.program = program;
    return RunProgram(options);
  }

  Scenario scenario;
};

} // namespace

TEST_F(UserChannelTest, EachCaseSaysWhatHappenedInTheUsersTerms) {
  // The three-row source is shared by several cases below.
  const std::string triples = scenario.WriteSource("data.nt", "s", 3);
  struct Case {
    const char* name;
    // Each arrange runs only when the loop reaches its case, so the files are written just then;
    // all cases share one scenario, and rows stored by earlier cases stay in t and strict.
    std::function<Expected()> arrange;
  } cases[] = {
      {"a syntax warning with its line and the summary",
       [&] {
         const std::string ttl = scenario.WriteFile(
             "bad.ttl", "@prefix ex: <http://ex.org/> .\nex:a ex:p \"1\" .\nex:b ex:p \"2\"\n"
                        "ex:c ex:p \"3\" .\n");
         const std::string session = Session("bad.rif", ttl);
         return Expected{{Db(), "session=" + session},
                         2,
                         {"Kestrelmoor: " + ttl + ":4:1: warning: '.' missing before"},
                         "Kestrelmoor: " + session +
                             ": statements of the source were skipped or repaired; 3 rows "
                             "stored, 0 rejected, 0 not stored, 1 statement skipped"};
       }},
      {"a misspelt key and a load type written as a word",
       [&] {
         const std::string session =
             Session("typo.rif", triples, "DestTabel=t\nLoadType=Replace\n");
         return Expected{
             {Db(), "session=" + session},
             1,
             {"Kestrelmoor: " + session +
                  ":4: warning: the key \"DestTabel\" of [Load] is not one this session reads; "
                  "it is left out (did you mean DestTable?)",
              "Kestrelmoor: " + session +
                  ":5: warning: LoadType=Replace is no number and loads as 0 (Append); write "
                  "LoadType=1 for Replace",
              "Kestrelmoor: " + triples +
                  ": error: the source gives 3 columns and the destination takes 0",
              "Kestrelmoor: hint: the session names no table: DestTable=TABLE"},
             "Kestrelmoor: " + session + ": failed; 0 rows stored"};
       }},
      {"a wrong column name, without the statement",
       [&] {
         // The error must name the column without echoing an SQL statement; Misshapen also rejects
         // "insert into".
         const std::string session = Session(
             "column.rif", triples,
             "DestTable=t\nLoadType=0\nDestFields=subject;text;;|predicate;text;;|objekt;text;;\n");
         return Expected{{Db(), "session=" + session},
                         1,
                         {"Kestrelmoor: " + triples + ": error: table t has no column named objekt"},
                         "Kestrelmoor: " + session + ": failed; 0 rows stored"};
       }},
      {"no database",
       [&] {
         // Without a sqlite_database argument the run names no database at all.
         return Expected{{"session=" + Session("s.rif", triples)},
                         1,
                         {"Kestrelmoor: error: no database was given",
                          "Kestrelmoor: hint: give the database as sqlite_database=FILE, or put "
                          "Database=FILE into a [TargetDB] section"}};
       }},
      {"a database file that does not exist",
       [&] {
         // missing.db is never created, so opening it fails.
         const std::string missing = scenario.Path("missing.db");
         return Expected{
             {"sqlite_database=" + missing, "session=" + Session("s.rif", triples)},
             1,
             {"Kestrelmoor: error: cannot open the database " + missing +
                  ": unable to open database file",
              "Kestrelmoor: hint: the database file must exist, with its table"}};
       }},
      {"a folder as the session",
       [&] {
         // The db folder exists from the Scenario constructor, so a folder is given where a file
         // belongs.
         return Expected{{Db(), "session=" + scenario.Path("db")},
                         1,
                         {"Kestrelmoor: error: session file: " + scenario.Path("db") +
                              " not exists.",
                          "Kestrelmoor: hint: session= names the folder " + scenario.Path("db") +
                              ". A folder is converted by a .rin session"}};
       }},
      {"a folder as the source",
       [&] {
         const std::string session = Session("folder.rif", scenario.Path("db"));
         return Expected{{Db(), "session=" + session},
                         1,
                         {"Kestrelmoor: hint: SourceFile names the folder " + scenario.Path("db") +
                          ". A folder is converted by a .rin session"},
                         "Kestrelmoor: " + session + ": failed;"};
       }},
      {"a mistyped argument",
       [&] {
         // The key is misspelt as "sesion", and the hint suggests the right spelling.
         return Expected{{Db(), "sesion=x.rif"},
                         1,
                         {"Kestrelmoor: error: Unknown argument \"sesion=x.rif\"",
                          "Kestrelmoor: hint: did you mean session=x.rif?"}};
       }},
      {"blanks around =",
       [&] {
         // Four separate arguments, as a shell splits "session = x.rif".
         return Expected{{Db(), "session", "=", "x.rif"},
                         1,
                         {"Kestrelmoor: hint: write name=value as one argument, without blanks "
                          "around \"=\": session=x.rif."}};
       }},
      {"--session for session=",
       [&] {
         return Expected{{Db(), "--session", "x.rif"},
                         1,
                         {"Kestrelmoor: hint: options are written name=value, without dashes: "
                          "session=x.rif."}};
       }},
      {"a folder run names the file that failed",
       [&] {
         // Sources a and c give 2 rows each and b is empty, which yields 4 rows stored and 1 of 3
         // files failed; DataFolder is relative to the session's folder.
         scenario.WriteSource("in/a.nt", "a", 2);
         const std::string empty = scenario.WriteFile("in/b.nt", "");
         scenario.WriteSource("in/c.nt", "c", 2);
         const std::string session = scenario.WriteFile(
             "set.rin", "[Load]\nConvertType=RdfSetToTable\nSourceType=RdfSet\nDestType=Table\n"
                        "DataFolder=in\nFilter=*.nt\nRdfDataMode=S-P-O\nDestTable=t\n"
                        "LoadType=0\n");
         return Expected{{Db(), "session=" + session},
                         1,
                         {"Kestrelmoor: " + empty + ": error: The file is empty: " + empty},
                         "Kestrelmoor: " + session +
                             ": 1 of 3 files failed; 4 rows stored, 0 rejected, 0 not stored"};
       }},
      {"a workspace names the session",
       [&] {
         const std::string good = Session("good.rif", triples);
         const std::string strict = scenario.WriteFile(
             "words.nt", "<http://ex.org/a> <http://ex.org/p> \"x\" .\n");
         const std::string bad = Session("bad.rif", strict, "DestTable=strict\nLoadType=0\n");
         // The workspace lists the two session paths one per line. The good session loads into t;
         // the bad session's rejected-row file is named from its source, so words.nt gives
         // words_bad.txt.
         const std::string workspace = scenario.WriteFile("w.xtw", good + "\n" + bad + "\n");
         return Expected{{Db(), "workspace=" + workspace},
                         2,
                         {"Kestrelmoor: " + strict + ": error: row 1, column object, value \"x\""},
                         "Kestrelmoor: " + bad + ": rows were rejected (they are in " +
                             scenario.Path("words_bad.txt") +
                             "); 0 rows stored, 1 rejected, 0 not stored"};
       }},
      {"rejected rows: the first few, then their number",
       [&] {
         // Eight rows are rejected: the first five are listed, so row 5 is the last one shown, and
         // the remaining 3 are counted.
         const std::string words = Words("many.nt", 8);
         const std::string session =
             Session("many.rif", words, "DestTable=strict\nLoadType=0\n");
         return Expected{
             {Db(), "session=" + session},
             2,
             {"Kestrelmoor: " + words + ": error: row 5, column object",
              "Kestrelmoor: " + words +
                  ": error: 3 more rejected rows (the rejected-row file has them all)"},
             "Kestrelmoor: " + session + ": rows were rejected"};
       }},
      {"warnings: the first few, then their number",
       [&] {
         std::string text = "<http://ex.org/a> <http://ex.org/p> \"1\" .\n";
         for (int i = 0; i < 8; ++i)
           text += "no statement\n";
         const std::string broken = scenario.WriteFile("broken.nt", text);
         const std::string session = Session("broken.rif", broken);
         return Expected{{Db(), "session=" + session},
                         2,
                         {"Kestrelmoor: " + broken + ":6:",
                          "Kestrelmoor: " + broken + ": warning: 3 more warnings"},
                         "Kestrelmoor: " + session +
                             ": statements of the source were skipped or repaired; 1 row stored, "
                             "0 rejected, 0 not stored, 8 statements skipped"};
       }},
      {"the error limit",
       [&] {
         const std::string words = Words("limit.nt", 8);
         const std::string session =
             Session("limit.rif", words, "DestTable=strict\nLoadType=0\nErrorsToAllow=2\n");
         return Expected{{Db(), "session=" + session},
                         2,
                         {},
                         "Kestrelmoor: " + session +
                             ": stopped after more than 2 rejected rows (ErrorsToAllow=2); 0 "
                             "rows stored, 3 rejected"};
       }},
      {"an SQL script that fails",
       [&] {
         // The first statement succeeds, since t has text columns, and the second fails because
         // its table does not exist.
         const std::string script =
             scenario.WriteFile("bad.sql", "insert into t values (1, 2, 3);\n"
                                           "insert into nowhere values (1);\n");
         return Expected{{Db(), "sql=" + script},
                         1,
                         {"Kestrelmoor: error: no such table: nowhere"}};
       }},
      {"rdfformat takes the short names",
       [&] {
         const std::string text = scenario.WriteFile(
             "triples.txt", "<http://ex.org/a> <http://ex.org/p> \"1\" .\n");
         // The .txt extension does not reveal the format, so rdfformat=nt must select it; a run
         // that succeeds must leave standard error empty.
         return Expected{{Db(), "session=" + Session("txt.rif", text), "rdfformat=nt"}, 0, {}};
       }},
      {"rdfformat lists the names it takes",
       [&] {
         return Expected{{Db(), "session=" + Session("s.rif", triples), "rdfformat=ntripels"},
                         1,
                         {"Kestrelmoor: error: Not supported RDF format: ntripels. rdfformat "
                          "takes turtle (ttl), n3, ntriples (nt), nquads (nq), xml (rdf, "
                          "rdfxml), jsonld (json-ld).",
                          "Kestrelmoor: hint: did you mean rdfformat=ntriples?"}};
       }},
  };
  for (const auto& c : cases) {
    const Expected expected = c.arrange();
    const RunOutcome outcome = Run(expected);
    EXPECT_EQ(outcome.exitCode, expected.exitCode) << c.name << "\n" << outcome.errors;
    EXPECT_EQ(Misshapen(outcome.errors), "") << c.name << "\n" << outcome.errors;
    const std::vector<std::string> lines = LinesOf(outcome.errors);
    // at carries over between expectations, so the lines must appear in order. Each search
    // restarts at the previous match rather than after it, and once a line is missing, every later
    // search starts at the end and fails too.
    auto at = lines.begin();
    for (const std::string& line : expected.lines) {
      at = std::find_if(at, lines.end(),
                        [&](const std::string& said) { return said.starts_with(line); });
      EXPECT_NE(at, lines.end()) << c.name << ": no line starts with\n"
                                 << line << "\nin\n"
                                 << outcome.errors;
    }
    if (!expected.last.empty()) {
      // An ASSERT here ends the whole test, skipping the remaining cases.
      ASSERT_FALSE(lines.empty()) << c.name;
      EXPECT_TRUE(lines.back().starts_with(expected.last))
          << c.name << ": the last line is\n"
          << lines.back() << "\nnot\n"
          << expected.last;
    }
    if (expected.exitCode == 0) {
      EXPECT_EQ(outcome.errors, "") << c.name; // a run that succeeds says nothing
    }
  }
}

TEST_F(UserChannelTest, LogfileMinusIsStandardError) {
  const std::string session = Session("s.rif", scenario.WriteSource("data.nt", "s", 3));
  RunOptions options = scenario.Options(session, "unused.log");
  // With logfile=- the log is written to standard error. The working folder is db, so a file named
  // "-" would appear as db/-.
  options.arguments = {Db(), "session=" + session, "logfile=-"};
  options.workingFolder = scenario.Path("db");
  const RunOutcome outcome = RunProgram(options);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  // Log lines on standard error end in LF, and no CR appears anywhere.
  EXPECT_NE(outcome.errors.find("] [info]\t" + session + "\n"), std::string::npos)
      << outcome.errors;
  EXPECT_NE(outcome.errors.find("] Total Convert Records: 3\n"), std::string::npos)
      << outcome.errors;
  EXPECT_EQ(outcome.errors.find('\r'), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(scenario.Path("db/-"))); // no file of that name
}

TEST_F(UserChannelTest, TheLowercaseCommandIsTheSameProgram) {
  // KESTRELMOOR_EXE is the built program; the lowercase command must sit in the same folder.
  const std::string lowercase =
      (std::filesystem::path(KESTRELMOOR_EXE).parent_path() / "kestrelmoor").string();
  ASSERT_TRUE(std::filesystem::exists(lowercase));
  const std::string session = Session("s.rif", scenario.WriteSource("data.nt", "s", 3));
  const RunOutcome outcome = Run(Expected{{Db(), "session=" + session}}, lowercase);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  // The fixture is built afresh for each test, so t holds only these 3 rows.
  EXPECT_EQ(scenario.Count("t"), 3);
  // It names itself as the program does.
  const RunOutcome refused = Run(Expected{{"sesion=x"}}, lowercase);
  // Even when started under the lowercase name, the program calls itself Kestrelmoor in its
  // messages.
  EXPECT_NE(refused.errors.find("Kestrelmoor: error: Unknown argument"), std::string::npos)
      << refused.errors;
}
