// The W3C RDF/XML evaluation suite: the triples of each expected result,
// cast into the RDF/XML loader's row shape, are found in the rows of its
// input. The shape: predicates as full IRIs, or by short name with a
// language tag appended; nested descriptions flattened into their parent
// with compound predicates ('opener_name'); collections as their members
// joined with ","; the objects of one subject, predicate and datatype
// joined into one row with ","; literals trimmed. Relative IRIs resolve
// against the input file's own IRI, which stands for the suite's base.
// Blank nodes match any blank node.
#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "ConformanceSuite.h"
#include "EvaluationShape.h"
#include "rdf/URdfIri.h"

using namespace testsupport;

namespace {

const std::string kSuiteBase = "https://w3c.github.io/rdf-tests/rdf/rdf11/rdf-xml/";

// A node that a reification names is a node of its own.
PredicateRules XmlRules() {
  return {[](const std::string& iri) { return std::set<std::string>{iri}; },
          [](const std::string& opener, const std::string& name) {
            return GetShortName(opener) + "_" + GetShortName(name);
          },
          [](const std::string& iri) { return iri != kRdf + "subject" && iri != kRdf + "object"; }};
}

// What the loader stores as a row's datatype for an object.
std::string DatatypeOf(const Term& object) {
  if (object.kind != Term::Literal)
    return {};
  return object.lang.empty() ? object.datatype : object.lang;
}

std::vector<std::string> Split(const std::string& joined) {
  std::vector<std::string> pieces(1);
  for (const char c : joined) {
    if (c == ',')
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

// Our rows read back: the input's own IRI stands for its suite base.
class RowReader {
public:
  RowReader() : FLocalBase(FileIri(SuiteFolder("rdf-xml")) + "/") {}

  std::string Absolute(const std::string& value) const {
    return value.starts_with(FLocalBase) ? kSuiteBase + value.substr(FLocalBase.size()) : value;
  }

  bool PieceMatches(const std::string& piece, const Term& expected) const {
    switch (expected.kind) {
    case Term::Iri:
      return Absolute(piece) == expected.text;
    case Term::Blank:
      return piece.starts_with("_:");
    case Term::Literal:
      return piece == expected.text;
    case Term::List:
      break;
    }
    return false;
  }

  bool DatatypeMatches(const std::string& datatype, const Term& object) const {
    if (!object.lang.empty())
      return platform::SameText(datatype, object.lang);
    return Absolute(datatype) == DatatypeOf(object);
  }

private:
  std::string FLocalBase;
};

// The pieces an expected object adds to its row's joined value.
std::vector<Term> PiecesOf(const Term& object) {
  if (object.kind == Term::List) {
    if (object.members.empty())
      return {Term{Term::Iri, kRdf + "nil", "", "", {}}};
    return object.members;
  }
  if (object.kind != Term::Literal)
    return {object};
  std::vector<Term> pieces;
  for (const std::string& text : Split(object.text))
    pieces.push_back(Term{Term::Literal, text, "", "", {}});
  return pieces;
}

// The expected rows one row of ours joins: one subject, predicate and datatype.
struct ExpectedGroup {
  const ExpectedRow* first;
  std::vector<const ExpectedRow*> rows;
};

std::vector<ExpectedGroup> GroupRows(const std::vector<ExpectedRow>& rows) {
  std::vector<ExpectedGroup> groups;
  std::map<std::string, size_t> index;
  for (const ExpectedRow& row : rows) {
    std::string key = std::to_string(row.subject.kind) + " " + row.subject.text + " " +
                      DatatypeOf(row.object) + " ";
    for (const std::string& predicate : row.predicates)
      key += predicate + " ";
    const auto [entry, added] = index.try_emplace(key, groups.size());
    if (added)
      groups.push_back({&row, {}});
    groups[entry->second].rows.push_back(&row);
  }
  return groups;
}

// How one file's rows compare with its expected graph.
struct Comparison {
  std::vector<bool> present; // by expected triple
  std::string missing;
  std::string extra;
};

// Finds each triple's object among the pieces of a row; marks the pieces it used.
int MatchPieces(const ExpectedGroup& group, const std::vector<std::string>& pieces,
                std::vector<bool>& used, std::vector<bool>* present, const RowReader& reader) {
  int found = 0;
  for (const ExpectedRow* row : group.rows) {
    std::vector<bool> tried = used;
    bool all = true;
    for (const Term& piece : PiecesOf(row->object)) {
      bool hit = false;
      for (size_t i = 0; i < pieces.size() && !hit; ++i)
        if (!tried[i] && reader.PieceMatches(pieces[i], piece))
          tried[i] = hit = true;
      all = all && hit;
    }
    if (!all)
      continue;
    used = tried;
    ++found;
    if (present)
      (*present)[row->triple] = true;
  }
  return found;
}

Comparison Compare(const TTriples& rows, const RowShape& shape, const RowReader& reader) {
  Comparison result;
  result.present.assign(shape.Triples().size(), false);
  std::vector<bool> rowUsed(rows.size());
  const std::vector<ExpectedRow> expected = shape.Rows();
  for (const ExpectedGroup& group : GroupRows(expected)) {
    const ExpectedRow& e = *group.first;
    // The rows of ours that hold the group's objects, most first: repeats
    // are joined within a description, not across descriptions.
    while (true) {
      ExpectedGroup left{group.first, {}};
      for (const ExpectedRow* row : group.rows)
        if (!result.present[row->triple])
          left.rows.push_back(row);
      int best = -1;
      int bestFound = 0;
      for (size_t i = 0; i < rows.size() && !left.rows.empty(); ++i) {
        const TTriple& row = rows[i];
        if (rowUsed[i] || !e.predicates.contains(row[1]) ||
            !reader.DatatypeMatches(row[4], e.object))
          continue;
        const bool subject = e.subject.kind == Term::Blank
                                 ? row[0].starts_with("_:")
                                 : reader.Absolute(row[0]) == e.subject.text;
        if (!subject)
          continue;
        const std::vector<std::string> pieces = Split(row[2]);
        std::vector<bool> used(pieces.size());
        const int found = MatchPieces(left, pieces, used, nullptr, reader);
        if (found > bestFound) {
          best = static_cast<int>(i);
          bestFound = found;
        }
      }
      if (best < 0)
        break;
      const TTriple& row = rows[static_cast<size_t>(best)];
      rowUsed[static_cast<size_t>(best)] = true;
      const std::vector<std::string> pieces = Split(row[2]);
      std::vector<bool> used(pieces.size());
      MatchPieces(left, pieces, used, &result.present, reader);
      for (size_t i = 0; i < pieces.size(); ++i)
        if (!used[i])
          result.extra += " [" + row[0] + " " + row[1] + " … " + pieces[i] + "]";
    }
    for (const ExpectedRow* row : group.rows)
      if (!result.present[row->triple])
        result.missing += " [" + row->subject.text + " " + *row->predicates.begin() + " " +
                          row->object.text + "]";
  }
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rowUsed[i])
      result.extra += " [" + rows[i][0] + " " + rows[i][1] + " " + rows[i][2] + "]";
  // A collection's or a flattened node's structure is there when its rows are.
  const std::function<bool(size_t, int)> carried = [&](size_t triple, int depth) {
    if (!shape.IsStructure(shape.Triples()[triple]))
      return static_cast<bool>(result.present[triple]);
    const std::vector<size_t> carriers = shape.CarriersOf(triple);
    if (carriers.empty() || depth > 20)
      return false;
    for (const size_t carrier : carriers)
      if (!carried(carrier, depth + 1))
        return false;
    return true;
  };
  for (size_t i = 0; i < shape.Triples().size(); ++i)
    if (shape.IsStructure(shape.Triples()[i]))
      result.present[i] = carried(i, 0);
  return result;
}

} // namespace

TEST(XmlEvaluation, NineInTenReferenceTriplesAreInTheRows) {
  const std::string folder = SuiteFolder("rdf-xml");
  const RowReader reader;
  std::vector<std::string> differing;
  size_t files = 0;
  size_t triples = 0;
  size_t present = 0;
  for (const SuiteCase& c : SuiteCases("rdf-xml")) {
    if (c.type != "positive eval")
      continue;
    ++files;
    const std::string input = folder + "/" + c.input;
    const LoadOutcome outcome = LoadWhole(input);
    const bool labelsBlankNodes = ReadFile(input).find("nodeID") != std::string::npos;
    const RowShape shape(ReadNTriples(folder + "/" + c.expected), labelsBlankNodes, XmlRules());
    const Comparison comparison = Compare(outcome.rows, shape, reader);
    triples += comparison.present.size();
    present +=
        static_cast<size_t>(std::count(comparison.present.begin(), comparison.present.end(), true));
    if (!outcome.error.empty() || !comparison.missing.empty() || !comparison.extra.empty()) {
      differing.push_back(c.input);
      std::cout << c.input << ": " << outcome.error << " missing:" << comparison.missing
                << " extra:" << comparison.extra << "\n";
    }
  }
  if (files == 0)
    GTEST_SKIP() << "no RDF/XML suite at " << folder;
  std::cout << "reference triples in the rows: " << present << " of " << triples
            << "; files complete: " << files - differing.size() << " of " << files << "\n";
  EXPECT_GE(present * 10, triples * 9);
  EXPECT_EQ(differing, std::vector<std::string>{});
}
