// The W3C Turtle evaluation suite: each input yields the triples of its
// expected result in our row shape. The expected N-Triples graph is cast
// into that shape here: predicates by short name (as the input wrote them:
// full IRI, prefixed name or "a"), a language tag appended to the
// predicate, "[ … ]" objects flattened into their parent with compound
// predicates, collections as their members joined with ",". Our rows are
// read back the other way: prefixed names expanded and relative IRIs
// resolved against the input's base. Blank nodes match any blank node.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <regex>
#include <set>

#include "ConformanceSuite.h"
#include "EvaluationShape.h"
#include "platform/Text.h"
#include "rdf/URdfIri.h"
#include "rdf/URdfTermSyntax.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

const std::string kXsd = "http://www.w3.org/2001/XMLSchema#";
const std::string kSuiteBase = "https://w3c.github.io/rdf-tests/rdf/rdf11/rdf-turtle/";

// --- the input: its prefixes and base, read as a reader of the suite would ---

struct Source {
  std::vector<std::pair<std::string, std::string>> prefixes; // the empty prefix too
  std::string base;
  // The IRI of the input's folder, which the loader reads relative IRIs
  // against where the suite reads them against its own address.
  std::string folderIri;
  bool labelsBlankNodes = false; // writes "_:" labels
};

Source ReadSource(const std::string& file, const std::string& documentIri) {
  Source source;
  source.base = documentIri;
  const std::string fileIri = FileIri(file);
  source.folderIri = fileIri.substr(0, fileIri.rfind('/') + 1);
  const std::string text = ReadFile(file);
  source.labelsBlankNodes = text.find("_:") != std::string::npos;
  static const std::regex directive(
      R"((@prefix|PREFIX|prefix)\s+([^\s:]*):\s*<([^>]*)>|(@base|BASE|base)\s*<([^>]*)>)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), directive);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m[1].matched)
      source.prefixes.emplace_back(m[2].str(), ResolveIri(source.base, m[3].str()));
    else
      source.base = ResolveIri(source.base, m[5].str());
  }
  return source;
}

// --- the predicates as the input may have written them ---

// The short names a predicate may have been written with: by its IRI, a
// prefixed name, or "a".
PredicateRules TurtleRules(const Source& source) {
  return {[&source](const std::string& iri) {
            std::set<std::string> verbs{GetShortName(iri)};
            if (iri == kRdf + "type")
              verbs.insert("a");
            for (const auto& [prefix, ns] : source.prefixes)
              if (iri.starts_with(ns))
                verbs.insert(GetShortName(prefix + ":" + iri.substr(ns.size())));
            return verbs;
          },
          [](const std::string& opener, const std::string& name) { return opener + "_" + name; }};
}

// --- our rows read back ---

class RowReader {
public:
  explicit RowReader(const Source& source) : FSource(source) {}

  bool Matches(const TTriple& row, const ExpectedRow& expected) const {
    return SubjectMatches(row[0], expected.subject) && expected.predicates.contains(row[1]) &&
           ObjectMatches(row[2], row[4], expected.object);
  }

private:
  std::string AbsoluteIri(const std::string& value) const {
    const size_t colon = value.find(':');
    // The last definition of a prefix holds.
    if (colon != std::string::npos)
      for (auto it = FSource.prefixes.rbegin(); it != FSource.prefixes.rend(); ++it)
        if (it->first.size() == colon && value.compare(0, colon, it->first) == 0)
          return it->second + value.substr(colon + 1);
    return IsAbsoluteIri(value) ? value : ResolveIri(FSource.base, value);
  }

  bool IriMatches(const std::string& value, const std::string& iri) const {
    if (value.starts_with(FSource.folderIri))
      return kSuiteBase + value.substr(FSource.folderIri.size()) == iri;
    return value == iri || AbsoluteIri(value) == iri;
  }

  bool MemberMatches(const std::string& value, const Term& expected) const {
    switch (expected.kind) {
    case Term::Iri:
      return IriMatches(value, expected.text);
    case Term::Blank:
      return value.starts_with("_:");
    case Term::Literal:
      return value == expected.text;
    case Term::List:
      return value.starts_with("(") && value.ends_with(")") &&
             MembersMatch(value.substr(1, value.size() - 2), expected.members);
    }
    return false;
  }

  // Members joined with "," (nested collections in parentheses).
  bool MembersMatch(const std::string& joined, const std::vector<Term>& members) const {
    if (joined.empty())
      return members.empty();
    std::vector<std::string> values(1);
    int depth = 0;
    for (const char c : joined) {
      depth += c == '(' ? 1 : c == ')' ? -1 : 0;
      if (c == ',' && depth == 0)
        values.emplace_back();
      else
        values.back() += c;
    }
    if (values.size() != members.size())
      return false;
    for (size_t i = 0; i < values.size(); ++i)
      if (!MemberMatches(values[i], members[i]))
        return false;
    return true;
  }

  bool SubjectMatches(const std::string& value, const Term& expected) const {
    return expected.kind == Term::List ? MembersMatch(value, expected.members)
                                       : MemberMatches(value, expected);
  }

  bool ObjectMatches(const std::string& value, const std::string& datatype,
                     const Term& expected) const {
    if (expected.kind != Term::Literal)
      return datatype.empty() && SubjectMatches(value, expected);
    if (value != expected.text)
      return false;
    if (!expected.lang.empty())
      return platform::SameText(datatype, expected.lang);
    // Numbers and booleans are written bare, so their rows carry no datatype.
    static const std::set<std::string> kBare = {
        "", kXsd + "string", kXsd + "integer", kXsd + "decimal", kXsd + "double", kXsd + "boolean"};
    return datatype.empty() ? kBare.contains(expected.datatype)
                            : IriMatches(datatype, expected.datatype);
  }

  const Source& FSource;
};

// Why the rows of a file differ from its expected ones; empty when they agree.
std::string Difference(const TTriples& rows, const std::vector<ExpectedRow>& expected,
                       const RowReader& reader) {
  std::vector<bool> used(rows.size());
  std::string missing;
  for (const ExpectedRow& e : expected) {
    bool found = false;
    for (size_t i = 0; i < rows.size() && !found; ++i)
      if (!used[i] && reader.Matches(rows[i], e))
        used[i] = found = true;
    if (!found)
      missing += " [" + e.subject.text + " " + *e.predicates.begin() + " " + e.object.text + "]";
  }
  std::string extra;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!used[i])
      extra += " [" + rows[i][0] + " " + rows[i][1] + " " + rows[i][2] + "]";
  if (missing.empty() && extra.empty())
    return {};
  return "missing:" + missing + " extra:" + extra;
}

} // namespace

TEST(TurtleEvaluation, EachInputYieldsItsExpectedTriplesInRowShape) {
  const std::string folder = SuiteFolder("rdf-turtle");
  std::vector<std::string> differing;
  int files = 0;
  for (const SuiteCase& c : SuiteCases("rdf-turtle")) {
    if (c.type != "positive eval")
      continue;
    ++files;
    const Source source = ReadSource(folder + "/" + c.input, kSuiteBase + c.input);
    const LoadOutcome outcome = LoadWhole(folder + "/" + c.input);
    const RowShape shape(ReadNTriples(folder + "/" + c.expected), source.labelsBlankNodes,
                         TurtleRules(source));
    const std::string difference = outcome.error.empty()
                                       ? Difference(outcome.rows, shape.Rows(), RowReader(source))
                                       : outcome.error;
    if (!difference.empty()) {
      differing.push_back(c.input);
      std::cout << c.input << ": " << difference << "\n";
    }
  }
  if (files == 0)
    GTEST_SKIP() << "no Turtle suite at " << folder;
  std::cout << "evaluation files in row shape: " << static_cast<size_t>(files) - differing.size() << " of " << files
            << "\n";
  // A file that defines a prefix twice: objects keep their prefixed names
  // as written, so which definition applied to which is lost.
  EXPECT_EQ(differing, std::vector<std::string>{"turtle-subm-27.ttl"});
}
