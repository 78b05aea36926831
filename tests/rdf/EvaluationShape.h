// The expected graph of a W3C evaluation case cast into our row shape:
// the expected N-Triples file read as terms, collections recognised (their
// rdf:first and rdf:rest triples become one value of members joined with
// ","), blank nodes that the loaders flatten into their parent found
// ("[ … ]" in Turtle, a nested description in RDF/XML), and each remaining
// triple turned into the row a loader writes for it. How a syntax writes
// predicates is given by its rules.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Text.h"
#include "platform/TextFile.h"
#include "rdf/URdfTokenizer.h"
#include "rdf/URdfUtil.h"
#include "support/TempFolder.h"

namespace testsupport {

inline const std::string kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";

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

inline Term TermOf(const TRdfToken& token) {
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

// The terms of each statement of an N-Triples or N-Quads file, without
// the final ".".
inline std::vector<std::vector<TRdfToken>> ReadStatements(const std::string& file) {
  std::vector<std::vector<TRdfToken>> statements;
  TRdfTokenizer tokenizer;
  for (const std::string& line : platform::SplitLines(ReadFile(file))) {
    tokenizer.SetText(line);
    std::vector<TRdfToken> terms;
    while (auto token = tokenizer.Next())
      if (!token->IsPunct('.'))
        terms.push_back(*token);
    if (!terms.empty())
      statements.push_back(std::move(terms));
  }
  return statements;
}

inline std::vector<Triple> ReadNTriples(const std::string& file) {
  std::vector<Triple> triples;
  for (const std::vector<TRdfToken>& terms : ReadStatements(file))
    if (terms.size() == 3)
      triples.push_back({TermOf(terms[0]), TermOf(terms[1]), TermOf(terms[2])});
  return triples;
}

// A row the loader writes for one triple of the expected graph.
struct ExpectedRow {
  Term subject;
  std::set<std::string> predicates; // any of these
  Term object;
  size_t triple = 0; // the triple it comes from
};

// How a syntax writes predicates.
struct PredicateRules {
  // The predicate names an IRI may have been written with.
  std::function<std::set<std::string>(const std::string& iri)> forms;
  // The predicate of a flattened node's row: the name of the predicate
  // that opened the node joined with the row's own predicate name.
  std::function<std::string(const std::string& opener, const std::string& name)> compound;
  // Whether a blank node that only this predicate names may be flattened
  // into the subject naming it.
  std::function<bool(const std::string& iri)> flattens = [](const std::string&) { return true; };
};

class RowShape {
public:
  RowShape(std::vector<Triple> triples, bool labelsBlankNodes, PredicateRules rules)
      : FTriples(std::move(triples)), FLabelsBlankNodes(labelsBlankNodes),
        FRules(std::move(rules)) {
    for (const Triple& t : FTriples) {
      if (t.s.kind == Term::Blank)
        FSubjects[t.s.text].push_back(&t);
      if (t.o.kind == Term::Blank)
        FReferences[t.o.text].push_back(&t);
    }
  }

  const std::vector<Triple>& Triples() const { return FTriples; }

  std::vector<ExpectedRow> Rows() const {
    std::vector<ExpectedRow> rows;
    for (size_t i = 0; i < FTriples.size(); ++i) {
      const Triple& t = FTriples[i];
      if (IsStructure(t))
        continue;
      ExpectedRow row{Shaped(Root(t.s)), {}, Shaped(t.o), i};
      for (const std::string& predicate : RowPredicates(t.p.text, t.o)) {
        if (!IsFlattened(t.s)) {
          row.predicates.insert(predicate);
          continue;
        }
        for (const std::string& opener : FRules.forms(FReferences.at(t.s.text).front()->p.text))
          row.predicates.insert(FRules.compound(opener, predicate));
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  // A triple that makes no row of its own: the rdf:first and rdf:rest of
  // a collection, and the link to a flattened node.
  bool IsStructure(const Triple& t) const {
    return (IsList(t.s) && (t.p.text == kRdf + "first" || t.p.text == kRdf + "rest")) ||
           IsFlattened(t.o);
  }

  // The triples whose rows carry a structure triple: those of the
  // collection's owner, or of the flattened node.
  std::vector<size_t> CarriersOf(size_t index) const {
    const Triple& t = FTriples[index];
    std::vector<size_t> carriers;
    if (IsFlattened(t.o)) {
      for (size_t i = 0; i < FTriples.size(); ++i)
        if (FTriples[i].s.kind == Term::Blank && FTriples[i].s.text == t.o.text)
          carriers.push_back(i);
      return carriers;
    }
    const std::string head = HeadOf(t.s.text);
    for (size_t i = 0; i < FTriples.size(); ++i)
      if ((FTriples[i].o.kind == Term::Blank && FTriples[i].o.text == head &&
           !IsStructure(FTriples[i])) ||
          (FTriples[i].s.kind == Term::Blank && FTriples[i].s.text == head &&
           !IsStructure(FTriples[i])))
        carriers.push_back(i);
    return carriers;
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

  // The first node of the collection a node of it belongs to.
  std::string HeadOf(const std::string& node) const {
    if (!FReferences.contains(node))
      return node;
    for (const Triple* triple : FReferences.at(node))
      if (triple->p.text == kRdf + "rest")
        return HeadOf(triple->s.text);
    return node;
  }

  // A blank node written as the object of one statement, whose pairs the
  // loader writes for its parent.
  bool IsFlattened(const Term& t) const {
    if (t.kind != Term::Blank || FLabelsBlankNodes || IsList(t) || !FSubjects.contains(t.text) ||
        !FReferences.contains(t.text))
      return false;
    const auto& references = FReferences.at(t.text);
    return references.size() == 1 && references.front()->p.text != kRdf + "first" &&
           FRules.flattens(references.front()->p.text);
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

  std::set<std::string> RowPredicates(const std::string& iri, const Term& object) const {
    std::set<std::string> predicates;
    for (const std::string& form : FRules.forms(iri))
      predicates.insert(object.lang.empty() ? form : GetShortName(form) + "_" + object.lang);
    return predicates;
  }

  std::vector<Triple> FTriples;
  bool FLabelsBlankNodes;
  PredicateRules FRules;
  std::map<std::string, std::vector<const Triple*>> FSubjects;   // blank node → its triples
  std::map<std::string, std::vector<const Triple*>> FReferences; // blank node → triples naming it
};

} // namespace testsupport
