// RDF sources a hostile user writes, each run by the program in a small
// file (read whole) and, where size changes the road, in one above 20 MiB
// (read batch by batch): the run ends the same way at every size, stores
// what can be read, and names the file, line and column of what it left
// out or kept as written.
#include <gtest/gtest.h>

#include "Scenario.h"

using namespace e2e;

namespace {

// Above the size up to which a file is read whole.
constexpr size_t kStreamed = 21 * 1024 * 1024;

std::string Repeat(const std::string& text, int count) {
  std::string result;
  result.reserve(text.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    result += text;
  return result;
}

// Descriptions (RDF/XML) or one-line documents (JSON-LD) of subjects s0 …,
// each with a value long enough that count of them reach size bytes.
int CountFor(size_t size) {
  return static_cast<int>(size / 20'000) + 1;
}
std::string Filler() {
  return std::string(20'000, 'x');
}

std::string XmlDocument(int count, const std::string& root = "rdf:RDF") {
  std::string text = "<?xml version=\"1.0\"?>\n<" + root +
                     " xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                     "xmlns:ex=\"http://ex.org/\">\n";
  for (int i = 0; i < count; ++i)
    text += "<rdf:Description rdf:about=\"" + Subject("s", i) + "\"><ex:p>" + Filler() +
            "</ex:p></rdf:Description>\n";
  return text + "</" + root + ">\n";
}

// JSON-LD documents one per line, the one at line deep nesting 200,000
// arrays in a term definition.
std::string JsonLines(int count, int deepLine) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i + 1 == deepLine)
      text += "{\"@context\": {\"t\": {\"@type\": " + Repeat("[", 200'000) + "\"@id\"" +
              Repeat("]", 200'000) + "}}, \"@id\": \"http://ex.org/deep\", \"t\": \"x\"}\n";
    else
      text += "{\"@id\": \"" + Subject("s", i) + "\", \"http://ex.org/p\": \"" + Filler() +
              "\"}\n";
  }
  return text;
}

struct Converted {
  RunOutcome outcome;
  long long rows = 0;
  std::string log;
};

Converted Convert(Scenario& scenario, const std::string& name, const std::string& content) {
  scenario.Exec("drop table if exists t");
  scenario.Exec("create table t (subject text, predicate text, object text, graph text)");
  const std::string source = scenario.WriteFile(name, content);
  Converted run;
  run.outcome = scenario.Run(scenario.WriteSession("s.rif", source, "t", 0), name + ".log");
  run.rows = scenario.Count("t");
  run.log = scenario.Log(name + ".log");
  return run;
}

} // namespace

// Issue 31, item 3: one element of a streamed JSON-LD file nested too deep
// no longer ends the file; it is left out with its place, at every size.
TEST(RdfFaults, AJsonLdElementTooDeepIsLeftOutAtItsPlaceAtEverySize) {
  for (const int count : {40, CountFor(kStreamed)}) {
    SCOPED_TRACE(count);
    Scenario scenario;
    const int deepLine = count / 2;
    const Converted run = Convert(scenario, "lines.jsonld", JsonLines(count, deepLine));
    EXPECT_EQ(run.outcome.signal, 0) << run.outcome.errors;
    EXPECT_EQ(run.outcome.exitCode, 2) << run.log;
    EXPECT_EQ(run.rows, count - 1);
    EXPECT_NE(run.log.find("lines.jsonld, line " + std::to_string(deepLine) +
                           ", column 1026: JSON error: Values nested deeper than 1000 levels."),
              std::string::npos)
        << run.log;
    EXPECT_EQ(scenario.IntegrityCheck(), "ok");
  }
}

// Issue 31, item 8: an RDF/XML file cut in the middle fails whole, with
// the parser's message and line, whether it is read whole or streamed;
// no part of it is stored as if it were the file.
TEST(RdfFaults, AnRdfXmlFileCutShortFailsTheSameAtEverySize) {
  for (const int count : {40, CountFor(kStreamed)}) {
    SCOPED_TRACE(count);
    Scenario scenario;
    const std::string whole = XmlDocument(count);
    const Converted run = Convert(scenario, "cut.rdf", whole.substr(0, whole.size() * 2 / 3));
    EXPECT_EQ(run.outcome.exitCode, 1) << run.log;
    EXPECT_EQ(run.rows, 0);
    EXPECT_NE(run.outcome.errors.find("XML error in "), std::string::npos) << run.outcome.errors;
    EXPECT_NE(run.outcome.errors.find("(line "), std::string::npos) << run.outcome.errors;
    EXPECT_EQ(run.log.find("rows can not convert"), std::string::npos) << run.log;
  }
}

// Issue 31, item 9: a root that is not rdf:RDF but holds descriptions is
// streamed like rdf:RDF, so a file above 20 MiB stores all its rows.
TEST(RdfFaults, ARootThatIsNotRdfRdfIsStreamed) {
  Scenario scenario;
  const int count = CountFor(kStreamed);
  const Converted run = Convert(scenario, "catalog.rdf", XmlDocument(count, "ex:Catalog"));
  EXPECT_EQ(run.outcome.exitCode, 0) << run.log << run.outcome.errors;
  EXPECT_EQ(run.rows, count);
}

// Issue 31, items 7, 8 and 10, and issue 26: JSON-LD text the parser would
// refuse or change is kept as written and warned about at its line and
// column; what cannot be read is named with its file and place.
TEST(RdfFaults, JsonLdTextIsCheckedAsTheOtherSyntaxesAre) {
  struct Case {
    const char* what;
    std::string text;
    int exitCode;
    std::vector<std::string> objects; // the stored objects, in order
    std::string logged;               // after the file name
  } cases[] = {
      {"a number beyond a double",
       "{\n\"@id\": \"http://ex.org/s\",\n\"http://ex.org/p\": 1e400\n}\n",
       2,
       {"1e400"},
       ", line 3, column 20: a number beyond the range of a double is kept as written"},
      {"a lone surrogate half",
       "{\n\"@id\": \"http://ex.org/s\",\n\"http://ex.org/p\": \"a\\udc00\"\n}\n",
       2,
       {"a\\udc00"},
       ", line 3, column 22: escape of a code point that is no character"},
      {"NUL",
       "{\n\"@id\": \"http://ex.org/s\",\n\"http://ex.org/p\": \"a\\u0000\"\n}\n",
       2,
       {"a\\u0000"},
       ", line 3, column 22: the escape of the character NUL is kept as written"},
      {"bytes that are not UTF-8",
       "{\n\"@id\": \"http://ex.org/s\",\n\"http://ex.org/p\": \"caf\xE9\"\n}\n",
       2,
       {"caf\xC3\xA9"},
       ", line 3, column 24: bytes that are not UTF-8 read as Windows-1252"},
      {"an object as a node's name",
       "{\n\"@id\": {\"x\": 1},\n\"http://ex.org/p\": \"v\"\n}\n",
       2,
       {"1", "v"},
       ", line 2, column 1: a node's name must be a text, not an object or array"},
      {"200,000 nested arrays in a term definition",
       "{\n\"@context\": {\"t\": {\"@type\": " + Repeat("[", 200'000) + "\"@id\"" +
           Repeat("]", 200'000) + "}},\n\"t\": 1\n}\n",
       1,
       {},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario scenario;
    const Converted run = Convert(scenario, "doc.jsonld", c.text);
    EXPECT_EQ(run.outcome.signal, 0) << run.outcome.errors;
    EXPECT_EQ(run.outcome.exitCode, c.exitCode) << run.log << run.outcome.errors;
    EXPECT_EQ(scenario.Column("select object from t order by rowid"), c.objects);
    if (!c.logged.empty())
      EXPECT_NE(run.log.find("doc.jsonld" + c.logged), std::string::npos) << run.log;
    else
      EXPECT_NE(run.outcome.errors.find("doc.jsonld at line 2, column "), std::string::npos)
          << run.outcome.errors;
  }
}
