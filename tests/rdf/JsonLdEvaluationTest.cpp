// The W3C JSON-LD toRdf suite, measured on literal values: every literal
// of an expected dataset reaches the table as a row's object (or as a
// member of a list joined with ","). Native numbers are stored as the
// document writes them, so they match by value; JSON literals match as
// JSON. Rows that stand for no statement of the
// document are counted as bogus: a value object's value made a subject.
// Cases of JSON-LD 1.0 only, and those that need an optional feature, are
// left out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>

#include <rapidjson/document.h>

#include "ConformanceSuite.h"
#include "EvaluationShape.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "rdf/URdfTokenizer.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

const std::string kXsd = "http://www.w3.org/2001/XMLSchema#";
const std::string kRdfJson = "http://www.w3.org/1999/02/22-rdf-syntax-ns#JSON";

struct Literal {
  std::string value;
  std::string datatype;
};

// The expected dataset's literal objects, and its IRIs and blank nodes.
struct Expected {
  std::vector<Literal> literals;
  std::set<std::string> nodes;
};

Expected ReadExpected(const std::string& file) {
  Expected expected;
  for (const std::vector<TRdfToken>& terms : ReadStatements(file))
    for (size_t i = 0; i < terms.size(); ++i) {
      if (terms[i].Kind != TRdfTokenKind::Literal)
        expected.nodes.insert(terms[i].Text);
      else if (i == 2)
        expected.literals.push_back({terms[i].Text, terms[i].Datatype});
    }
  return expected;
}

bool SameJson(const std::string& a, const std::string& b) {
  rapidjson::Document left, right;
  left.Parse<rapidjson::kParseFullPrecisionFlag>(a.c_str());
  right.Parse<rapidjson::kParseFullPrecisionFlag>(b.c_str());
  return !left.HasParseError() && !right.HasParseError() && left == right;
}

bool SameNumber(const std::string& a, const std::string& b) {
  char* endA = nullptr;
  char* endB = nullptr;
  const double x = std::strtod(a.c_str(), &endA);
  const double y = std::strtod(b.c_str(), &endB);
  return !a.empty() && !b.empty() && *endA == '\0' && *endB == '\0' && x == y;
}

bool Matches(std::string value, const Literal& literal) {
  // A member of a nested list is written in parentheses.
  while (value.starts_with("(") && !literal.value.starts_with("("))
    value.erase(0, 1);
  while (value.ends_with(")") && !literal.value.ends_with(")"))
    value.pop_back();
  if (value == literal.value)
    return true;
  if (literal.datatype == kRdfJson)
    return SameJson(value, literal.value);
  return SameNumber(value, literal.value);
}

bool Reaches(const Literal& literal, const TTriples& rows) {
  for (const TTriple& row : rows) {
    if (Matches(row[2], literal))
      return true;
    size_t start = 0;
    while (start <= row[2].size()) {
      const size_t comma = std::min(row[2].find(',', start), row[2].size());
      if (Matches(row[2].substr(start, comma - start), literal))
        return true;
      start = comma + 1;
    }
  }
  return false;
}

// A row whose subject is one of the document's values, not one of its nodes.
bool IsBogus(const TTriple& row, const Expected& expected) {
  if (row[0].starts_with("_:"))
    return false;
  bool isValue = false;
  for (const Literal& literal : expected.literals)
    isValue = isValue || literal.value == row[0];
  if (!isValue)
    return false;
  for (const std::string& node : expected.nodes)
    if (node.ends_with(row[0]))
      return false;
  return true;
}

bool Applies(const std::string& options) {
  return options.find("\"json-ld-1.0\"") == std::string::npos &&
         options.find("\"requires\"") == std::string::npos;
}

} // namespace

TEST(JsonLdEvaluation, LiteralValuesReachTheTableWithoutBogusRows) {
  const std::string folder = SuiteFolder("jsonld-toRdf");
  size_t literals = 0;
  size_t reached = 0;
  size_t bogus = 0;
  int files = 0;
  std::vector<std::string> silent; // files that lose a value without a word

  for (const SuiteCase& c : SuiteCases("jsonld-toRdf")) {
    if (c.type != "positive eval")
      continue;
    if (!Applies(c.options))
      continue;
    ++files;
    const LoadOutcome outcome = LoadWhole(folder + "/" + c.input);
    const Expected expected = ReadExpected(folder + "/" + c.expected);
    std::string missing;
    for (const Literal& literal : expected.literals) {
      ++literals;
      if (Reaches(literal, outcome.rows))
        ++reached;
      else
        missing += " \"" + literal.value + "\"";
    }
    std::string bogusRows;
    for (const TTriple& row : outcome.rows)
      if (IsBogus(row, expected)) {
        ++bogus;
        bogusRows += " [" + row[0] + " " + row[1] + " " + row[2] + "]";
      }
    if (!missing.empty() || !bogusRows.empty())
      std::cout << c.input << ": " << outcome.error << " missing:" << missing
                << " bogus:" << bogusRows << "\n";
    if (!missing.empty() && !outcome.Flagged())
      silent.push_back(c.input);
  }
  if (files == 0)
    GTEST_SKIP() << "no JSON-LD suite at " << folder;
  std::cout << "literal values in the table: " << reached << " of " << literals << " in " << files
            << " files; bogus rows: " << bogus << "\n";
  EXPECT_GE(reached * 100, literals * 97);
  EXPECT_EQ(bogus, 0u);
  EXPECT_EQ(silent, std::vector<std::string>{});
}
