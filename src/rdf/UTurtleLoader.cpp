// Turtle loader.
#include "rdf/UTurtleLoader.h"

#include <cmath>

#include "platform/Text.h"
#include "rdf/UFileLineCountCache.h"
#include "rdf/UMemTable.h"
#include "rdf/URdfUtil.h"
#include "rdf/UStringUtil.h"

namespace {

// SPARQL-style directives are keywords in any letter case.
bool IsSparqlPrefix(const TRdfToken& token) {
  return token.Kind == TRdfTokenKind::Word && platform::SameText(token.Text, "PREFIX");
}

bool IsSparqlBase(const TRdfToken& token) {
  return token.Kind == TRdfTokenKind::Word && platform::SameText(token.Text, "BASE");
}

bool IsDirective(const TRdfToken& token) {
  return token.IsWord("@prefix") || token.IsWord("@base") || IsSparqlPrefix(token) ||
         IsSparqlBase(token);
}

bool IsDirectiveLine(std::string_view line) {
  return line.starts_with("@prefix") || line.starts_with("@base") ||
         platform::StartsText("PREFIX", line) || platform::StartsText("BASE", line);
}

bool IsTypePredicate(const std::string& predicate) {
  return predicate == "a" || GetShortName(predicate) == "type";
}

} // namespace

TTurtleLoader::TTurtleLoader(std::string fileName)
    : TRdfLoader(std::move(fileName)), FTokenizer([this](std::string& line) {
        if (!FReader.HasNextLine())
          return false;
        FReader.ReadNextLine();
        line = FReader.CurrentLine();
        if (FCountLines) {
          const std::string trimmed = platform::Trim(line);
          if (!trimmed.empty() && !trimmed.starts_with("#") && !IsDirectiveLine(trimmed))
            ++FStatementLineCount;
        }
        return true;
      }) {
  FReader.Open(FFileName);
  FReader.SetEncodingName("UTF-8");
}

void TTurtleLoader::Load() {
  FStatementLineCount = 0;
  FTripleCount = 0;
  FCountLines = true;
  ReadStatements(LoadAll, true);
  FCountLines = false;
  EstimateRowCount();
}

bool TTurtleLoader::HasMore() {
  if (auto token = FTokenizer.Next()) {
    FTokenizer.PutBack(std::move(*token));
    return true;
  }
  return false;
}

void TTurtleLoader::LoadNextBatch() {
  Table->Empty();
  // The prefixes of the first load stay in force.
  ReadStatements(false, false);
}

void TTurtleLoader::Reload() {
  FReader.Restart();
  FTokenizer.SetText("");
  LoadNextBatch();
}

void TTurtleLoader::ReadStatements(bool all, bool registerPrefixes) {
  int statements = 0;
  while ((all || statements < kBatchStatements) && ReadStatement(registerPrefixes))
    ++statements;
}

bool TTurtleLoader::ReadStatement(bool registerPrefixes) {
  // Directives do not count as statements.
  while (true) {
    auto token = NextToken();
    if (!token)
      return false;
    if (IsDirective(*token)) {
      ReadDirective(*token, registerPrefixes);
      continue;
    }
    if (token->Kind == TRdfTokenKind::Punct && !token->IsPunct('[')) {
      if (token->IsPunct('.'))
        return true; // an empty statement
      continue;      // stray punctuation between statements
    }
    std::string subject;
    if (token->IsPunct('[')) {
      subject = NewBlankNodeLabel();
      ReadPredicateObjectList(subject, "");
      auto close = NextToken();
      if (close && !close->IsPunct(']'))
        FTokenizer.PutBack(std::move(*close));
    } else {
      subject = ExpandPrefix(token->Written());
    }
    ReadPredicateObjectList(subject, "");
    SkipStatement();
    return true;
  }
}

void TTurtleLoader::ReadDirective(const TRdfToken& keyword, bool registerPrefixes) {
  const bool isPrefix = keyword.IsWord("@prefix") || IsSparqlPrefix(keyword);
  const bool sparqlForm = IsSparqlPrefix(keyword) || IsSparqlBase(keyword);
  std::string name;
  if (isPrefix) {
    auto nameToken = NextToken();
    if (!nameToken)
      return;
    name = platform::Trim(TextBefore(nameToken->Text, ":"));
  }
  auto iri = NextToken();
  if (!iri)
    return;
  if (isPrefix && registerPrefixes && !name.empty() && Prefixes)
    Prefixes->SetValue(name, iri->Kind == TRdfTokenKind::Iri ? iri->Text : iri->Written());
  if (sparqlForm)
    return;
  auto end = NextToken();
  if (end && !end->IsPunct('.'))
    FTokenizer.PutBack(std::move(*end));
}

void TTurtleLoader::ReadPredicateObjectList(const std::string& subject,
                                            const std::string& blankPredicate) {
  while (auto token = NextToken()) {
    if (token->IsPunct(';'))
      continue;
    if (token->IsPunct('.') || token->IsPunct(']') || token->IsPunct('}')) {
      FTokenizer.PutBack(std::move(*token));
      return;
    }
    const std::string predicate = token->IsWord("a") ? "a" : GetShortName(token->Written());
    // An object list: every object is a row under the same predicate.
    while (true) {
      ReadObject(subject, predicate, blankPredicate);
      auto next = NextToken();
      if (next && next->IsPunct(','))
        continue;
      if (next)
        FTokenizer.PutBack(std::move(*next));
      break;
    }
  }
}

void TTurtleLoader::ReadObject(const std::string& subject, const std::string& predicate,
                               const std::string& blankPredicate) {
  auto token = NextToken();
  if (!token)
    return;
  if (token->IsPunct('[')) {
    // A nested blank node: its pairs belong to the parent subject.
    ReadPredicateObjectList(subject, predicate);
    auto close = NextToken();
    if (close && !close->IsPunct(']'))
      FTokenizer.PutBack(std::move(*close));
    return;
  }
  if (token->IsPunct('(')) {
    // A collection: every member is an object of the predicate.
    while (auto member = NextToken()) {
      if (member->IsPunct(')'))
        return;
      if (member->IsPunct('.') || member->IsPunct(']') || member->IsPunct('}')) {
        FTokenizer.PutBack(std::move(*member));
        return;
      }
      // Stray punctuation is skipped: every turn must consume a token.
      if (member->Kind == TRdfTokenKind::Punct && !member->IsPunct('[') && !member->IsPunct('('))
        continue;
      FTokenizer.PutBack(std::move(*member));
      ReadObject(subject, predicate, blankPredicate);
    }
    return;
  }
  if (token->Kind == TRdfTokenKind::Punct) { // no object where one was due
    FTokenizer.PutBack(std::move(*token));
    return;
  }
  AddRow(subject, predicate, *token, blankPredicate);
}

void TTurtleLoader::AddRow(const std::string& subject, const std::string& predicate,
                           const TRdfToken& object, const std::string& blankPredicate) {
  const TObjectTerm term = ObjectTerm(object);
  std::string rowPredicate = predicate;
  if (!term.Lang.empty())
    rowPredicate = GetShortName(predicate) + "_" + term.Lang;
  else if (!term.IsLiteral && IsTypePredicate(predicate))
    AddType(StripAngleBrackets(term.Value));
  if (!blankPredicate.empty())
    rowPredicate = blankPredicate + "_" + rowPredicate;
  AddTriple(subject, rowPredicate, term.Value, "", term.Datatype);
  ++FTripleCount;
}

void TTurtleLoader::SkipStatement() {
  int depth = 0;
  while (auto token = NextToken()) {
    if (token->IsPunct('[') || token->IsPunct('('))
      ++depth;
    else if ((token->IsPunct(']') || token->IsPunct(')')) && depth > 0)
      --depth;
    else if (token->IsPunct('.') && depth == 0)
      return;
  }
}

std::string TTurtleLoader::NewBlankNodeLabel() {
  return "_:genid" + std::to_string(++FBlankNodes);
}

void TTurtleLoader::EstimateRowCount() {
  if (FStatementLineCount == 0) {
    FRowEstimate = 0;
    return;
  }
  const double lines = TFileLineCountCache::GetLineCount(FFileName);
  FRowEstimate = static_cast<int>(std::lround(lines / FStatementLineCount * FTripleCount));
}
