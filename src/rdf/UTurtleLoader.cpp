// Turtle loader.
#include "rdf/UTurtleLoader.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"
#include "platform/UStringUtil.h"
#include "rdf/UCharsetUtil.h"
#include "rdf/UFileLineCountCache.h"
#include "rdf/URdfIri.h"
#include "rdf/UTripleTable.h"
#include "rdf/URdfUtil.h"

namespace {

// Compared in ReadDirective with the IRI a prefix is bound to.
const char* const kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
const char* const kRdfNil = "http://www.w3.org/1999/02/22-rdf-syntax-ns#nil";

// SPARQL-style directives are keywords in any letter case.
bool IsSparqlPrefix(const TRdfToken& token) {
  // Matches PREFIX in any letter case, such as prefix or Prefix.
  return token.Kind == TRdfTokenKind::Word && platform::SameText(token.Text, "PREFIX");
}

bool IsSparqlBase(const TRdfToken& token) {
  return token.Kind == TRdfTokenKind::Word && platform::SameText(token.Text, "BASE");
}

bool IsDirective(const TRdfToken& token) {
  return token.IsWord("@prefix") || token.IsWord("@base") || IsSparqlPrefix(token) ||
         IsSparqlBase(token);
}

// Looks at a raw line before it is tokenized, so that directive lines are not counted as statement
// lines.
bool IsDirectiveLine(std::string_view line) {
  return line.starts_with("@prefix") || line.starts_with("@base") ||
         platform::StartsText("PREFIX", line) || platform::StartsText("BASE", line);
}

// Treats "a", and any predicate whose short name is type, as naming classes.
bool IsTypePredicate(const std::string& predicate) {
  return predicate == "a" || GetShortName(predicate) == "type";
}

bool IsWordOf(const TRdfToken& token, TWordKind kind) {
  return token.Kind == TRdfTokenKind::Word && token.WordKind == kind;
}

// A term that can stand as an object or a collection member.
bool IsObjectTerm(const TRdfToken& token) {
  switch (token.Kind) {
  case TRdfTokenKind::Iri:
  case TRdfTokenKind::Literal:
    return true;
  case TRdfTokenKind::Word:
    // Words other than "a" and those of kind Other may stand as objects.
    return token.WordKind != TWordKind::A && token.WordKind != TWordKind::Other;
  case TRdfTokenKind::Punct:
    break;
  }
  return false;
}

// A token where a new statement may begin.
bool StartsStatement(const TRdfToken& token) {
  // EndStatement uses this to tell a forgotten '.' from a wrong token.
  return token.Kind == TRdfTokenKind::Iri || token.Kind == TRdfTokenKind::Word ||
         token.IsPunct('[') || token.IsPunct('(');
}

// How a token is shown in a warning.
std::string Shown(const TRdfToken& token) {
  switch (token.Kind) {
  case TRdfTokenKind::Literal:
    return "a literal";
  case TRdfTokenKind::Iri:
    // IRIs and words are cut to 40 UTF-8 characters in warnings.
    return "<" + platform::Utf8Left(token.Text, 40) + ">";
  case TRdfTokenKind::Word:
  case TRdfTokenKind::Punct:
    break;
  }
  return "'" + platform::Utf8Left(token.Text, 40) + "'";
}

std::string PrefixOf(const std::string& prefixedName) {
  // Gives the text before the first ':', or the whole name when there is no ':', because substr
  // then takes npos.
  return prefixedName.substr(0, prefixedName.find(':'));
}

} // namespace

TTurtleLoader::TTurtleLoader(std::string fileName)
    : TRdfLoader(std::move(fileName)), FTokenizer([this](std::string& text) {
        if (!FReader.HasNextLine())
          return false;
        FReader.ReadNextLine();
        const std::string& line = FReader.CurrentLine();
        if (FReader.RecodedColumn() > 0)
          Warn(FReader.LineNumber(), FReader.RecodedColumn(),
               "bytes that are not UTF-8 read as Windows-1252");
        // Only during Load: counts the lines that are not blank, comments or directives, for
        // EstimateRowCount.
        if (FCountLines) {
          const std::string_view trimmed = platform::TrimView(line);
          if (!trimmed.empty() && !trimmed.starts_with("#") && !IsDirectiveLine(trimmed))
            ++FStatementLineCount;
        }
        // Otherwise the line is appended to the text the tokenizer still holds, so a term spread
        // over several lines stays whole.
        if (text.empty())
          FReader.SwapCurrentLine(text); // a line of hundreds of megabytes is not copied
        else
          text += line;
        // The line break is kept, so the tokenizer sees where each line ends.
        text += FReader.LineBreak();
        return true;
      }) {
  FReader.Open(FFileName);
  FReader.SetEncodingName(EncodingNameOfBomOrUtf8(FReader.ByteOrderMark()));
  FBase = FileIri(FFileName);
}

// Reads the whole file in one pass while counting statement lines and triples, then estimates the
// row count from them.
void TTurtleLoader::Load() {
  FStatementLineCount = 0;
  FTripleCount = 0;
  FCountLines = true;
  ReadStatements(LoadAll);
  FCountLines = false;
  EstimateRowCount();
}

// Peeks one token and puts it back, so the next batch starts with it.
bool TTurtleLoader::HasMore() {
  if (auto token = FTokenizer.Next()) {
    FTokenizer.PutBack(std::move(*token));
    return true;
  }
  return false;
}

// Empties the table first, so each batch holds only its own triples, then reads up to
// kBatchStatements statements.
void TTurtleLoader::LoadNextBatch() {
  FTable->Empty();
  ReadStatements(false);
}

// Resets the reader, the tokenizer, the warnings, the blank node counter and the base, so a new
// pass gives the same triples as the first; then reads the first batch.
void TTurtleLoader::Reload() {
  FReader.Restart();
  FTokenizer.ReleaseText();
  FWarnings.Restart();
  FBlankNodes = 0; // every reading gives the blank nodes the same labels
  FBase = FileIri(FFileName);
  LoadNextBatch();
}

void TTurtleLoader::ReadStatements(bool all) {
  int statements = 0;
  // A statement that failed still counts, because ReadStatement returns true after warning about
  // it.
  while (all || statements < kBatchStatements) {
    if (!ReadStatement()) {
      FWarnings.InputEnded();
      // Nothing more is read until a Reload: the text of the last lines
      // (which may be hundreds of megabytes) is freed.
      FReader.ReleaseText();
      FTokenizer.ReleaseText();
      return;
    }
    ++statements;
  }
}

bool TTurtleLoader::ReadStatement() {
  // Directives and stray punctuation do not count as statements.
  while (auto token = NextToken()) {
    // Each statement starts with no brackets open; an exception can leave FOpen raised, and
    // SkipStatement starts its depth from FOpen.
    FOpen = 0;
    // A '[' or '(' may begin a statement; other punctuation there is skipped with a warning and is
    // not counted.
    if (token->Kind == TRdfTokenKind::Punct && !token->IsPunct('[') && !token->IsPunct('(')) {
      Warn(token->Line, token->Column, "stray " + Shown(*token) + " left out");
      continue;
    }
    try {
      if (IsDirective(*token)) {
        ReadDirective(*token);
        // A directive does not return, so the loop reads on and a batch counts only statements of
        // triples.
        continue;
      }
      ReadTriples(*token);
    } catch (const TStatementError& error) {
      Warn(error.Line, error.Column, error.Reason);
      // SkipRest is false only when CheckTerm rejects an unclosed literal, which the message says
      // ends with its line.
      if (error.SkipRest)
        SkipStatement();
    }
    return true;
  }
  return false;
}

void TTurtleLoader::ReadDirective(const TRdfToken& keyword) {
  const bool isPrefix = keyword.IsWord("@prefix") || IsSparqlPrefix(keyword);
  std::string name;
  if (isPrefix) {
    const TRdfToken nameToken = Take("a prefix name was due");
    // The name must be a word ending in ':', and the part before the ':' must pass IsPrefixName;
    // "ex:" gives the name ex.
    if (nameToken.Kind != TRdfTokenKind::Word || !nameToken.Text.ends_with(':') ||
        !IsPrefixName(std::string_view(nameToken.Text).substr(0, nameToken.Text.size() - 1)))
      Fail(nameToken, "a prefix name ending with ':' was due, found " + Shown(nameToken));
    name = nameToken.Text.substr(0, nameToken.Text.size() - 1);
  }
  TRdfToken iri = Take("an IRI was due");
  if (iri.Kind != TRdfTokenKind::Iri)
    Fail(iri, "an IRI was due, found " + Shown(iri));
  CheckTerm(iri);
  // Resolved against the base in force before this directive, so one @base can be relative to the
  // previous one.
  Resolve(iri); // against the base before it
  if (!isPrefix)
    FBase = iri.Text;
  if (isPrefix) {
    if (!IsDeclared(name))
      FDeclaredPrefixes.push_back(name);
    if (FPrefixes)
      FPrefixes->SetValue(name, iri.Text);
    // rdf:type written with this prefix names classes as "a" does.
    const std::string typeVerb = GetShortName(name + ":type");
    // When the prefix is bound to the RDF namespace, its type predicate is recorded, in the short
    // form ReadVerb gives predicates, for AddRow to match; a name already recorded is not added
    // twice.
    if (StripAngleBrackets(iri.Text) == kRdfNamespace &&
        std::find(FTypeVerbs.begin(), FTypeVerbs.end(), typeVerb) == FTypeVerbs.end())
      FTypeVerbs.push_back(typeVerb);
  }
  if (!keyword.Text.starts_with('@'))
    return; // the SPARQL forms end without "."
  // A missing '.' only gives a warning; the token read instead is put back so that it starts the
  // next statement.
  auto end = NextToken();
  if (end && end->IsPunct('.'))
    return;
  // At the end of the file, the warning points at the last token read.
  Warn(end ? end->Line : FLastLine, end ? end->Column : FLastColumn,
       "directive without its final '.'");
  if (end)
    FTokenizer.PutBack(std::move(*end));
}

void TTurtleLoader::ReadTriples(const TRdfToken& first) {
  std::string subject;
  // A statement starting with '[' has a new blank node as its subject.
  if (first.IsPunct('[')) {
    bool empty = false;
    subject = ReadBlankNode(first, empty);
    // "[ … ] ." stands alone; "[]" and "[ … ]" may have pairs of their own.
    if (empty || !FTokenizer.NextIs('.')) {
      ReadPredicateObjectList(subject, "");
      EndStatement();
    }
    return;
  }
  if (first.IsPunct('(')) {
    bool empty = false;
    subject = ReadMembers(first, empty);
    // An empty collection "()" as subject stands for kRdfNil.
    if (empty)
      subject = kRdfNil;
  } else {
    subject = ReadSubject(first);
  }
  ReadPredicateObjectList(subject, "");
  EndStatement();
}

std::string TTurtleLoader::ReadSubject(const TRdfToken& token) {
  if (token.Kind == TRdfTokenKind::Iri) {
    CheckTerm(token);
    // A relative subject IRI is resolved against the current base; an absolute one is kept as
    // written.
    return NeedsResolving(token.Text) ? ResolveIri(FBase, token.Text) : token.Text;
  }
  if (IsWordOf(token, TWordKind::BlankNode)) {
    CheckTerm(token);
    return token.Text;
  }
  if (IsWordOf(token, TWordKind::PrefixedName)) {
    CheckTerm(token);
    // A prefixed name is expanded by ExpandPrefix; a blank node label is kept as written.
    return ExpandPrefix(token.Text);
  }
  Fail(token, "a subject was due, found " + Shown(token));
}

void TTurtleLoader::ReadPredicateObjectList(const std::string& subject,
                                            const std::string& blankPredicate) {
  // Reads a verb and its ','-separated objects, then repeats after each ';'; with a
  // blankPredicate, the rows go to the outer subject under joined predicate names.
  TRdfToken verb = Take("a predicate was due");
  while (true) {
    if (const std::optional<std::string> predicate = ReadVerb(verb)) {
      do
        ReadObject(subject, *predicate, blankPredicate);
      while (FTokenizer.NextIs(','));
    }
    if (!FTokenizer.NextIs(';'))
      return;
    // Repeated ';' are skipped, as in "p o ;; q o2".
    while (FTokenizer.NextIs(';')) {
    }
    // A ";" may end the list.
    auto next = NextToken();
    if (!next)
      return;
    // Anything other than an IRI or a word after ';', such as '.' or ']', ends the list and is
    // left for the caller.
    if (next->Kind != TRdfTokenKind::Iri && next->Kind != TRdfTokenKind::Word) {
      FTokenizer.PutBack(std::move(*next));
      return;
    }
    verb = std::move(*next);
  }
}

std::optional<std::string> TTurtleLoader::ReadVerb(const TRdfToken& token) {
  // Returns "a" itself, which IsTypePredicate recognizes.
  if (IsWordOf(token, TWordKind::A))
    return "a";
  if (token.Kind == TRdfTokenKind::Iri || IsWordOf(token, TWordKind::PrefixedName)) {
    CheckTerm(token);
    // The column is named by the IRI as written: a relative one read against
    // the file's own IRI would be named after the file's folder.
    return GetShortName(token.Text);
  }
  // N3's "=", "=>", "is … of", a formula, or a term that names no property.
  if (token.Kind != TRdfTokenKind::Word && token.Kind != TRdfTokenKind::Literal &&
      !token.IsPunct('{'))
    Fail(token, "a predicate was due, found " + Shown(token));
  // Words, literals and '{' only warn and skip the pair; any other token fails the statement.
  Warn(token.Line, token.Column,
       Shown(token) + " names no predicate; its pair is left out up to the next ';'");
  // The '{' is put back so that SkipToNextPair counts it as an opened formula and skips past its
  // closing '}'.
  if (token.IsPunct('{'))
    FTokenizer.PutBack(token); // the formula is skipped whole
  SkipToNextPair(false);
  return std::nullopt;
}

void TTurtleLoader::ReadObject(const std::string& subject, const std::string& predicate,
                               const std::string& blankPredicate) {
  TRdfToken token = Take("an object was due");
  // Resolved before any check, so a relative IRI object and an IRI datatype enter the row resolved
  // against the base.
  Resolve(token);
  if (token.IsPunct('[')) {
    Open(token);
    // "[]" as an object gets a new label and adds one row.
    if (FTokenizer.NextIs(']')) {
      AddValueRow(subject, predicate, NewBlankNodeLabel(), "", blankPredicate);
    } else {
      // A nested blank node: its pairs belong to the parent subject.
      ReadPredicateObjectList(subject, predicate);
      Expect(']');
    }
    Close();
    return;
  }
  if (token.IsPunct('(')) {
    bool empty = false;
    const std::string members = ReadMembers(token, empty);
    // A collection is stored as one object: its members joined with ',', with nested collections
    // in parentheses.
    AddValueRow(subject, predicate, empty ? kRdfNil : members, "", blankPredicate);
    return;
  }
  // For a token that is not an object term, words and '{' are skipped to the next ',' or ';' with
  // a warning, and anything else fails.
  if (!IsObjectTerm(token)) {
    if (token.Kind != TRdfTokenKind::Word && !token.IsPunct('{'))
      Fail(token, "an object was due, found " + Shown(token));
    Warn(token.Line, token.Column,
         Shown(token) + " is no object; it is left out up to the next ',' or ';'");
    if (token.IsPunct('{'))
      FTokenizer.PutBack(token);
    SkipToNextPair(true);
    return;
  }
  // CheckTerm runs after the row is added, so a term that only draws a warning still gives its
  // triple.
  AddRow(subject, predicate, token, blankPredicate);
  CheckTerm(token);
}

std::string TTurtleLoader::ReadBlankNode(const TRdfToken& open, bool& empty) {
  Open(open);
  // The label is drawn before the contents are read, so an outer node is numbered before any node
  // nested in it.
  const std::string label = NewBlankNodeLabel();
  empty = FTokenizer.NextIs(']');
  if (!empty) {
    ReadPredicateObjectList(label, "");
    Expect(']');
  }
  Close();
  return label;
}

// Members join with ','; "(1 (2 3) [])" gives 1,(2,3), and then the label of the blank node.
std::string TTurtleLoader::ReadMembers(const TRdfToken& open, bool& empty) {
  Open(open);
  std::string members;
  empty = true;
  while (true) {
    TRdfToken token = Take("')' was due");
    Resolve(token);
    if (token.IsPunct(')'))
      break;
    if (token.IsPunct(',') || token.IsPunct(';')) {
      Warn(token.Line, token.Column, "stray " + Shown(token) + " in a collection left out");
      continue;
    }
    std::string member;
    if (token.IsPunct('(')) {
      bool nestedEmpty = false;
      // An empty nested collection becomes "()", because the inner call returns an empty text.
      member = "(" + ReadMembers(token, nestedEmpty) + ")";
    } else if (token.IsPunct('[')) {
      bool emptyNode = false;
      member = ReadBlankNode(token, emptyNode);
    } else if (IsObjectTerm(token)) {
      CheckTerm(token);
      member = token.Text;
    } else {
      Fail(token, "')' was due, found " + Shown(token));
    }
    // empty tells whether a member has been added yet, so a ',' goes only between members.
    members += (empty ? "" : ",") + member;
    empty = false;
  }
  Close();
  return members;
}

// Skips a bad pair up to its level's ';' (or ',' when commaToo), its '.', or an unmatched closing
// bracket, and puts that token back for the caller.
void TTurtleLoader::SkipToNextPair(bool commaToo) {
  int depth = 0;  // brackets and braces opened while skipping
  int braces = 0; // of them, formulas
  while (auto token = NextToken()) {
    if (token->IsPunct('[') || token->IsPunct('(') || token->IsPunct('{')) {
      ++depth;
      braces += token->IsPunct('{') ? 1 : 0;
      continue;
    }
    const bool closes = token->IsPunct(']') || token->IsPunct(')') || token->IsPunct('}');
    if (closes && depth > 0) {
      --depth;
      // braces drops only on '}' and never below zero.
      braces -= token->IsPunct('}') && braces > 0 ? 1 : 0;
      continue;
    }
    // A "." that ends its line ends the statement, unless inside a formula,
    // whose statements end with "." too.
    const bool ends = token->IsPunct('.') && (depth == 0 || (braces == 0 && token->EndsLine));
    // An unmatched ']', ')' or '}' closes the enclosing node, collection or formula, so the skip
    // stops before it.
    if (closes || ends || (depth == 0 && (token->IsPunct(';') || (commaToo && token->IsPunct(','))))) {
      FTokenizer.PutBack(std::move(*token));
      return;
    }
  }
}

// Has three outcomes: a '.' ends the statement quietly, a token that can begin a statement is put
// back with a warning, and anything else fails so that the rest is skipped.
void TTurtleLoader::EndStatement() {
  auto token = NextToken();
  if (!token) {
    Warn(FLastLine, FLastColumn, "statement without its final '.'");
    return;
  }
  if (token->IsPunct('.'))
    return;
  if (StartsStatement(*token)) {
    // Most likely the "." was forgotten: the token begins the next statement.
    Warn(token->Line, token->Column, "'.' missing before " + Shown(*token));
    FTokenizer.PutBack(std::move(*token));
    return;
  }
  const std::string reason = "'.' was due, found " + Shown(*token);
  Fail(std::move(*token), reason);
}

void TTurtleLoader::SkipStatement() {
  // Starting from the brackets still open at the failure, a '.' inside them ends the skip only
  // when it ends its line.
  int depth = FOpen;
  while (auto token = NextToken()) {
    if (token->IsPunct('[') || token->IsPunct('('))
      ++depth;
    else if ((token->IsPunct(']') || token->IsPunct(')')) && depth > 0)
      --depth;
    else if (token->IsPunct('.') && (depth == 0 || token->EndsLine))
      return; // a "." that ends its line ends the statement, however unbalanced
  }
}

// A literal with a language tag goes under the short predicate plus '_' and the tag, so label with
// "en" becomes label_en.
void TTurtleLoader::AddRow(const std::string& subject, const std::string& predicate,
                           const TRdfToken& object, const std::string& blankPredicate) {
  const TObjectTerm term = ObjectTerm(object);
  if (!term.Lang.empty()) {
    AddValueRow(subject, GetShortName(predicate).append("_").append(term.Lang), term.Value,
                term.Datatype, blankPredicate);
    return;
  }
  // A non-literal object of a type predicate, or of a recorded type verb, is also recorded as a
  // type.
  if (!term.IsLiteral &&
      (IsTypePredicate(predicate) ||
       std::find(FTypeVerbs.begin(), FTypeVerbs.end(), predicate) != FTypeVerbs.end()))
    AddType(std::string(term.Value));
  AddValueRow(subject, predicate, term.Value, term.Datatype, blankPredicate);
}

void TTurtleLoader::AddValueRow(const std::string& subject, const std::string& predicate,
                                std::string_view value, std::string_view datatype,
                                const std::string& blankPredicate) {
  // Inside a nested blank node the predicate is joined to the outer one, so address and city give
  // address_city.
  if (blankPredicate.empty())
    AddTriple(subject, predicate, value, "", datatype);
  else
    AddTriple(subject, blankPredicate + "_" + predicate, value, "", datatype);
  // Counts every row added; EstimateRowCount scales this number.
  ++FTripleCount;
}

std::optional<TRdfToken> TTurtleLoader::NextToken() {
  auto token = FTokenizer.Next();
  if (token) {
    // Keeps the place of the last token for warnings at the end of the input.
    FLastLine = token->Line;
    FLastColumn = token->Column;
  }
  return token;
}

void TTurtleLoader::Resolve(TRdfToken& token) const {
  if (token.Kind == TRdfTokenKind::Iri && NeedsResolving(token.Text))
    token.Text = ResolveIri(FBase, token.Text);
  // A datatype written as an IRI is resolved too; a prefixed datatype is left for the prefix check
  // in CheckTerm.
  if (token.DatatypeIsIri && NeedsResolving(token.Datatype))
    token.Datatype = ResolveIri(FBase, token.Datatype);
}

TRdfToken TTurtleLoader::Take(const char* due) {
  auto token = NextToken();
  // FailAtEnd throws, so the dereference below runs only when there is a token.
  if (!token)
    FailAtEnd(std::string(due) + " at the end of the file");
  return std::move(*token);
}

void TTurtleLoader::Expect(char c) {
  const std::string due = std::string("'") + c + "' was due";
  TRdfToken token = Take(due.c_str());
  if (!token.IsPunct(c)) {
    const std::string reason = due + ", found " + Shown(token);
    // The wrong token is handed to Fail, which puts it back so that the skip sees it.
    Fail(std::move(token), reason);
  }
}

void TTurtleLoader::Open(const TRdfToken& bracket) {
  // Bounds the nesting of blank nodes and collections at kMaxDepth levels; past that the statement
  // fails.
  if (FOpen >= kMaxDepth)
    Fail(bracket,
         "blank nodes and collections nested deeper than " + std::to_string(kMaxDepth) + " levels");
  ++FOpen;
}

void TTurtleLoader::CheckTerm(const TRdfToken& token) {
  // An unclosed literal throws with SkipRest false; other faults only warn.
  if (token.Unclosed && token.Kind == TRdfTokenKind::Literal)
    throw TStatementError{token.Line, token.Column,
                          std::string(token.Fault) + "; the statement ends with its line", false};
  if (token.Fault)
    Warn(token.Line, token.Column, token.Fault);
  else if (IsWordOf(token, TWordKind::PrefixedName) && !IsDeclared(PrefixOf(token.Text)))
    Warn(token.Line, token.Column, "undeclared prefix '" + PrefixOf(token.Text) + ":'");
  else if (!token.Datatype.empty() && !token.DatatypeIsIri && !IsDeclared(PrefixOf(token.Datatype)))
    Warn(token.Line, token.Column, "undeclared prefix '" + PrefixOf(token.Datatype) + ":'");
}

bool TTurtleLoader::IsDeclared(std::string_view prefix) const {
  return std::find(FDeclaredPrefixes.begin(), FDeclaredPrefixes.end(), prefix) !=
         FDeclaredPrefixes.end();
}

void TTurtleLoader::Fail(TRdfToken token, const std::string& reason) {
  const int line = token.Line;
  const int column = token.Column;
  // The token belongs to what is skipped: it may be the "." that ends it.
  FTokenizer.PutBack(std::move(token));
  // With SkipRest true, ReadStatement skips to the end of the statement.
  throw TStatementError{line, column, reason, true};
}

void TTurtleLoader::FailAtEnd(const std::string& reason) {
  throw TStatementError{FLastLine, FLastColumn, reason, true};
}

// Scales the triples per counted statement line to the file's full line count: 100 triples on 50
// statement lines in a 200-line file give 400.
void TTurtleLoader::EstimateRowCount() {
  // With no statement lines the estimate is 0, which also avoids dividing by zero.
  if (FStatementLineCount == 0) {
    FRowEstimate = 0;
    return;
  }
  const double lines = TFileLineCountCache::GetLineCount(FFileName);
  FRowEstimate = static_cast<int>(std::lround(lines / FStatementLineCount * FTripleCount));
}
