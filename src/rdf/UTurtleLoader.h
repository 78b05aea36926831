// Turtle and N3. Each predicate-object pair of a statement becomes a row of
// t_spo, whatever the layout: several pairs or statements on one line and
// object lists give the same rows as one pair per line. Subjects have their
// prefix expanded; predicates are stored by short name, extended by a
// literal's language tag ('label_en'); a nested blank node "[ … ]" is
// flattened into its parent subject, its predicates prefixed with the
// predicate that opened it ('address_city').
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "rdf/UBlockTextReader.h"
#include "rdf/URdfLoader.h"
#include "rdf/URdfTokenizer.h"

class TTurtleLoader : public TRdfLoader {
public:
  static constexpr int kBatchStatements = 200;

  explicit TTurtleLoader(std::string fileName);

  void Load() override;
  bool HasMore() override;
  void LoadNextBatch() override;
  void Reload() override;

  int StatementLineCount() const { return FStatementLineCount; }
  int TripleCount() const { return FTripleCount; }

private:
  // Reads statements until the input ends or, unless all is set, a batch
  // of completed statements is full. Prefixes are registered when asked.
  void ReadStatements(bool all, bool registerPrefixes);
  // One directive or statement; false at the end of the input.
  bool ReadStatement(bool registerPrefixes);
  void ReadDirective(const TRdfToken& keyword, bool registerPrefixes);
  // Pairs until "]", "." or the end; blankPredicate prefixes their predicates.
  void ReadPredicateObjectList(const std::string& subject, const std::string& blankPredicate);
  void ReadObject(const std::string& subject, const std::string& predicate,
                  const std::string& blankPredicate);
  void AddRow(const std::string& subject, const std::string& predicate, const TRdfToken& object,
              const std::string& blankPredicate);
  // Skips to the end of the current statement.
  void SkipStatement();
  std::optional<TRdfToken> NextToken() { return FTokenizer.Next(); }
  // A label for a blank node written as "[ … ]" in subject position.
  std::string NewBlankNodeLabel();
  void EstimateRowCount();

  TBlockTextReader FReader;
  TRdfTokenizer FTokenizer;
  bool FCountLines = false; // Load counts statement lines; later batches do not
  int FStatementLineCount = 0;
  int FTripleCount = 0;
  int FBlankNodes = 0;
};
