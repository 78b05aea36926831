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
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "rdf/URdfTermSyntax.h"
#include "rdf/URdfTokenizer.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

const std::string kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
const std::string kXsd = "http://www.w3.org/2001/XMLSchema#";
const std::string kSuiteBase = "https://w3c.github.io/rdf-tests/rdf/rdf11/rdf-turtle/";

// --- IRI resolution (RFC 3986, section 5.2) ---

struct IriParts {
  std::string scheme, authority, path, query, fragment;
  bool hasAuthority = false, hasQuery = false, hasFragment = false;
};

IriParts SplitIri(const std::string& iri) {
  IriParts parts;
  std::string rest = iri;
  if (IsAbsoluteIri(rest)) {
    parts.scheme = rest.substr(0, rest.find(':'));
    rest = rest.substr(parts.scheme.size() + 1);
  }
  if (const size_t hash = rest.find('#'); hash != std::string::npos) {
    parts.hasFragment = true;
    parts.fragment = rest.substr(hash + 1);
    rest.resize(hash);
  }
  if (const size_t question = rest.find('?'); question != std::string::npos) {
    parts.hasQuery = true;
    parts.query = rest.substr(question + 1);
    rest.resize(question);
  }
  if (rest.starts_with("//")) {
    parts.hasAuthority = true;
    const size_t slash = rest.find('/', 2);
    parts.authority = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
    rest = slash == std::string::npos ? "" : rest.substr(slash);
  }
  parts.path = rest;
  return parts;
}

std::string RemoveDotSegments(std::string input) {
  std::string output;
  while (!input.empty()) {
    if (input.starts_with("../"))
      input.erase(0, 3);
    else if (input.starts_with("./"))
      input.erase(0, 2);
    else if (input.starts_with("/./"))
      input.erase(0, 2);
    else if (input == "/.")
      input = "/";
    else if (input.starts_with("/../") || input == "/..") {
      input = "/" + input.substr(input == "/.." ? 3 : 4);
      const size_t last = output.rfind('/');
      output.resize(last == std::string::npos ? 0 : last);
    } else if (input == "." || input == "..")
      input.clear();
    else {
      const size_t next = input.find('/', 1);
      output += input.substr(0, next);
      input = next == std::string::npos ? "" : input.substr(next);
    }
  }
  return output;
}

std::string JoinIri(const IriParts& p) {
  std::string iri = p.scheme.empty() ? "" : p.scheme + ":";
  if (p.hasAuthority)
    iri += "//" + p.authority;
  iri += p.path;
  if (p.hasQuery)
    iri += "?" + p.query;
  if (p.hasFragment)
    iri += "#" + p.fragment;
  return iri;
}

std::string Resolve(const std::string& base, const std::string& reference) {
  const IriParts r = SplitIri(reference);
  const IriParts b = SplitIri(base);
  IriParts t;
  if (!r.scheme.empty()) {
    t = r;
    t.path = RemoveDotSegments(r.path);
  } else {
    t.scheme = b.scheme;
    if (r.hasAuthority) {
      t.hasAuthority = true;
      t.authority = r.authority;
      t.path = RemoveDotSegments(r.path);
      t.hasQuery = r.hasQuery;
      t.query = r.query;
    } else {
      t.hasAuthority = b.hasAuthority;
      t.authority = b.authority;
      if (r.path.empty()) {
        t.path = b.path;
        t.hasQuery = r.hasQuery || b.hasQuery;
        t.query = r.hasQuery ? r.query : b.query;
      } else {
        if (r.path.starts_with("/"))
          t.path = RemoveDotSegments(r.path);
        else {
          std::string merged = b.hasAuthority && b.path.empty()
                                   ? "/" + r.path
                                   : b.path.substr(0, b.path.rfind('/') + 1) + r.path;
          t.path = RemoveDotSegments(merged);
        }
        t.hasQuery = r.hasQuery;
        t.query = r.query;
      }
    }
  }
  t.hasFragment = r.hasFragment;
  t.fragment = r.fragment;
  return JoinIri(t);
}

// --- the input: its prefixes and base, read as a reader of the suite would ---

struct Source {
  std::vector<std::pair<std::string, std::string>> prefixes; // the empty prefix too
  std::string base;
  bool labelsBlankNodes = false; // writes "_:" labels
};

Source ReadSource(const std::string& file, const std::string& documentIri) {
  Source source;
  source.base = documentIri;
  const std::string text = ReadFile(file);
  source.labelsBlankNodes = text.find("_:") != std::string::npos;
  static const std::regex directive(
      R"((@prefix|PREFIX|prefix)\s+([^\s:]*):\s*<([^>]*)>|(@base|BASE|base)\s*<([^>]*)>)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), directive);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m[1].matched)
      source.prefixes.emplace_back(m[2].str(), Resolve(source.base, m[3].str()));
    else
      source.base = Resolve(source.base, m[5].str());
  }
  return source;
}

// --- terms of the expected graph ---

struct Term {
  enum Kind { Iri, Blank, Literal, List } kind = Iri;
  std::string text; // IRI, blank node label or lexical form
  std::string datatype;
  std::string lang;
  std::vector<Term> members;
};

struct Triple {
  Term s, p, o;
};

Term TermOf(const TRdfToken& token) {
  Term term;
  if (token.Kind == TRdfTokenKind::Literal) {
    term.kind = Term::Literal;
    term.datatype = token.Datatype;
    term.lang = token.Lang;
  } else if (token.Text.starts_with("_:")) {
    term.kind = Term::Blank;
  }
  term.text = token.Text;
  return term;
}

std::vector<Triple> ReadNTriples(const std::string& file) {
  std::vector<Triple> triples;
  TRdfTokenizer tokenizer;
  for (const std::string& line : platform::SplitLines(ReadFile(file))) {
    tokenizer.SetText(line);
    std::vector<TRdfToken> terms;
    while (auto token = tokenizer.Next())
      if (!token->IsPunct('.'))
        terms.push_back(*token);
    if (terms.size() == 3)
      triples.push_back({TermOf(terms[0]), TermOf(terms[1]), TermOf(terms[2])});
  }
  return triples;
}

// --- the expected graph in row shape ---

struct ExpectedRow {
  Term subject;
  std::set<std::string> predicates; // any of these
  Term object;
};

class RowShape {
public:
  RowShape(std::vector<Triple> triples, const Source& source)
      : FTriples(std::move(triples)), FSource(source) {
    for (const Triple& t : FTriples) {
      if (t.s.kind == Term::Blank)
        FSubjects[t.s.text].push_back(&t);
      if (t.o.kind == Term::Blank)
        FReferences[t.o.text].push_back(&t);
    }
  }

  std::vector<ExpectedRow> Rows() const {
    std::vector<ExpectedRow> rows;
    for (const Triple& t : FTriples) {
      if (IsList(t.s) && (t.p.text == kRdf + "first" || t.p.text == kRdf + "rest"))
        continue; // the structure of a collection
      if (IsFlattened(t.o))
        continue; // its own pairs make the rows
      ExpectedRow row{Shaped(Root(t.s)), {}, Shaped(t.o)};
      for (const std::string& predicate : RowPredicates(t.p.text, t.o)) {
        if (!IsFlattened(t.s)) {
          row.predicates.insert(predicate);
          continue;
        }
        for (const std::string& opener : Verbs(FReferences.at(t.s.text).front()->p.text))
          row.predicates.insert(opener + "_" + predicate);
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

private:
  bool IsList(const Term& t) const {
    if (t.kind != Term::Blank || !FSubjects.contains(t.text))
      return false;
    for (const Triple* triple : FSubjects.at(t.text))
      if (triple->p.text == kRdf + "first")
        return true;
    return false;
  }

  // A "[ … ]" written as the object of one statement.
  bool IsFlattened(const Term& t) const {
    if (t.kind != Term::Blank || FSource.labelsBlankNodes || IsList(t) ||
        !FSubjects.contains(t.text) || !FReferences.contains(t.text))
      return false;
    const auto& references = FReferences.at(t.text);
    return references.size() == 1 && references.front()->p.text != kRdf + "first";
  }

  Term Root(const Term& t) const {
    return IsFlattened(t) ? Root(FReferences.at(t.text).front()->s) : t;
  }

  Term Shaped(const Term& t) const {
    if (!IsList(t))
      return t;
    Term list;
    list.kind = Term::List;
    for (Term node = t; node.text != kRdf + "nil";) {
      Term first, rest;
      for (const Triple* triple : FSubjects.at(node.text)) {
        if (triple->p.text == kRdf + "first")
          first = triple->o;
        else if (triple->p.text == kRdf + "rest")
          rest = triple->o;
      }
      // A member that is itself an empty collection is written "()".
      Term member = Shaped(first);
      if (member.text == kRdf + "nil")
        member.kind = Term::List;
      list.members.push_back(std::move(member));
      node = rest;
    }
    return list;
  }

  // The short names a predicate may have been written with.
  std::set<std::string> Verbs(const std::string& iri) const {
    std::set<std::string> verbs{GetShortName(iri)};
    if (iri == kRdf + "type")
      verbs.insert("a");
    for (const auto& [prefix, ns] : FSource.prefixes)
      if (iri.starts_with(ns))
        verbs.insert(GetShortName(prefix + ":" + iri.substr(ns.size())));
    return verbs;
  }

  std::set<std::string> RowPredicates(const std::string& iri, const Term& object) const {
    std::set<std::string> predicates;
    for (const std::string& verb : Verbs(iri))
      predicates.insert(object.lang.empty() ? verb : GetShortName(verb) + "_" + object.lang);
    return predicates;
  }

  std::vector<Triple> FTriples;
  const Source& FSource;
  std::map<std::string, std::vector<const Triple*>> FSubjects;   // blank node → its triples
  std::map<std::string, std::vector<const Triple*>> FReferences; // blank node → triples naming it
};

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
    return IsAbsoluteIri(value) ? value : Resolve(FSource.base, value);
  }

  bool IriMatches(const std::string& value, const std::string& iri) const {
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

TEST(TurtleEvaluation, IriResolution) {
  const std::string base = "http://a/b/c/d;p?q";
  const std::pair<std::string, std::string> cases[] = {
      {"g", "http://a/b/c/g"},      {"./g", "http://a/b/c/g"},    {"../g", "http://a/b/g"},
      {"../../../g", "http://a/g"}, {"?y", "http://a/b/c/d;p?y"}, {"#s", "http://a/b/c/d;p?q#s"},
      {"", "http://a/b/c/d;p?q"},   {"//g", "http://g"},          {"g:h", "g:h"}};
  for (const auto& [reference, expected] : cases)
    EXPECT_EQ(Resolve(base, reference), expected) << reference;
}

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
    const RowShape shape(ReadNTriples(folder + "/" + c.expected), source);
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
  // Files that change their base between statements: relative IRIs are
  // stored as written, so which base applied to which is lost.
  EXPECT_EQ(differing, (std::vector<std::string>{"turtle-subm-27.ttl", "IRI-resolution-08.ttl"}));
}
