// Turtle and N3. Each predicate-object pair of a statement becomes a row of
// t_spo, whatever the layout: several pairs or statements on one line and
// object lists give the same rows as one pair per line. Subjects have their
// prefix expanded; predicates are stored by short name, extended by a
// literal's language tag ('label_en'); a nested blank node "[ … ]" is
// flattened into its parent subject, its predicates prefixed with the
// predicate that opened it ('address_city'). An empty "[]" is a blank node
// of its own, and a collection "( … )" is stored as its members joined
// with "," (the empty one as rdf:nil).
//
// Relative IRIs are resolved against the base the file declares ("@base",
// "BASE"), else against the file's own IRI; every prefix is kept, the empty
// one too.
//
// A statement that breaks the grammar is reported with a warning and read
// no further: its rows so far stay, the rest up to its "." is skipped. A
// predicate that is not one (N3's "=", "=>", a formula) leaves out its pair
// only, and an object that is not one that object only: the statement goes
// on at the next ";" (or ",").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rdf/UBlockTextReader.h"
#include "rdf/URdfLoader.h"
#include "rdf/URdfTokenizer.h"

class TTurtleLoader : public TRdfLoader {
public:
  static constexpr int kBatchStatements = 200;
  // Deeper nesting of "[" and "(" is refused: it would exhaust the stack.
  static constexpr int kMaxDepth = 1000;

  explicit TTurtleLoader(std::string fileName);

  void Load() override;
  bool HasMore() override;
  void LoadNextBatch() override;
  void Reload() override;

  int StatementLineCount() const { return FStatementLineCount; }
  int TripleCount() const { return FTripleCount; }

private:
  // Stops the reading of a statement: reported at line and column; the
  // rest of the statement is skipped unless it ended with the line.
  struct TStatementError {
    int Line;
    int Column;
    std::string Reason;
    bool SkipRest;
  };

  // Reads statements until the input ends or, unless all is set, a batch
  // of completed statements is full.
  void ReadStatements(bool all);
  // One statement (after any directives); false at the end of the input.
  bool ReadStatement();
  void ReadDirective(const TRdfToken& keyword);
  void ReadTriples(const TRdfToken& first);
  std::string ReadSubject(const TRdfToken& token);
  // Pairs until the list ends; blankPredicate prefixes their predicates.
  void ReadPredicateObjectList(const std::string& subject, const std::string& blankPredicate);
  // The predicate's short name; nothing, with a warning, for a verb that
  // is none, whose pair is then skipped.
  std::optional<std::string> ReadVerb(const TRdfToken& token);
  void ReadObject(const std::string& subject, const std::string& predicate,
                  const std::string& blankPredicate);
  // Skips what a pair cannot hold, brackets and formulas whole, up to the
  // ";" (or, with commaToo, the ",") where the statement goes on, which is
  // left to be read; also up to the end of the statement or of the
  // enclosing blank node.
  void SkipToNextPair(bool commaToo);
  // After "[": the pairs of a blank node of its own, up to its "]"; its
  // label. empty is set for "[]".
  std::string ReadBlankNode(const TRdfToken& open, bool& empty);
  // After "(": the members up to ")" joined with ","; empty is set for none.
  std::string ReadMembers(const TRdfToken& open, bool& empty);
  void EndStatement();
  void SkipStatement();

  void AddRow(const std::string& subject, const std::string& predicate, const TRdfToken& object,
              const std::string& blankPredicate);
  void AddValueRow(const std::string& subject, const std::string& predicate, std::string_view value,
                   std::string_view datatype, const std::string& blankPredicate);

  std::optional<TRdfToken> NextToken();
  // Resolves the token's IRI and datatype IRI against the base.
  void Resolve(TRdfToken& token) const;
  // The next token; raises what was due at the end of the input.
  TRdfToken Take(const char* due);
  void Expect(char c);
  // Counts an opening bracket, refusing one too deep.
  void Open(const TRdfToken& bracket);
  void Close() { --FOpen; }
  // Warns about a term's faults; an unclosed literal ends the statement.
  void CheckTerm(const TRdfToken& token);
  bool IsDeclared(std::string_view prefix) const;
  [[noreturn]] void Fail(TRdfToken token, const std::string& reason);
  [[noreturn]] void FailAtEnd(const std::string& reason);

  void EstimateRowCount();

  TBlockTextReader FReader;
  TRdfTokenizer FTokenizer;
  std::string FBase; // what relative IRIs are resolved against
  std::vector<std::string> FDeclaredPrefixes; // the empty prefix too
  // The short names of rdf:type written with a declared prefix ("rdf_type").
  std::vector<std::string> FTypeVerbs;
  int FOpen = 0;     // brackets open in the statement
  int FLastLine = 1; // where the last token started
  int FLastColumn = 1;
  bool FCountLines = false; // Load counts statement lines; later batches do not
  int FStatementLineCount = 0;
  int FTripleCount = 0;
};
