// The loaders of the line-per-statement syntaxes read their file in
// batches of 1,000 lines; empty lines and comment lines do not count. Each
// line is cut into its terms; a line that does not cut into a statement is
// skipped with a warning, and a statement with a flaw the loader can mend
// (a bad escape, a relative IRI, a missing ".") is written with a warning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rdf/UBlockTextReader.h"
#include "rdf/URdfLoader.h"
#include "rdf/URdfTokenizer.h"

class TLineRdfLoader : public TRdfLoader {
public:
  static constexpr int kBatchLines = 1000;

  // Opens the file at once; it is read by its byte-order mark, as UTF-8
  // when it has none. withGraph: a statement may carry a fourth term.
  TLineRdfLoader(std::string fileName, bool withGraph);

  // RowEstimate is the file's line count.
  void Load() override;
  bool HasMore() override { return FReader.HasNextLine(); }
  void LoadNextBatch() override;
  void Reload() override;

protected:
  // The terms of one statement; Graph is null when there is none.
  struct TStatement {
    const TRdfToken* Subject = nullptr;
    const TRdfToken* Predicate = nullptr;
    const TRdfToken* Object = nullptr;
    const TRdfToken* Graph = nullptr;
  };

  // Writes the row (or rows) of one statement.
  virtual void ProcessStatement(const TStatement& statement) = 0;
  // The reading reached the end of the input.
  virtual void InputEnded() {}
  // The reading starts again at the beginning of the input.
  virtual void Restarted() {}

private:
  // Processes lines until the input ends or, unless all is set, a batch is full.
  void ReadLines(bool all);
  // Processes the line the tokenizer holds.
  void ProcessLine(int lineNumber);
  // Cuts the tokenizer's line into FTerms; false when the terms make no
  // statement.
  bool CutStatement(int lineNumber, TStatement& statement);

  // A line longer than this is freed once its terms are cut out.
  static constexpr size_t kLongLine = 1024 * 1024;

  TBlockTextReader FReader;
  TRdfTokenizer FTokenizer;
  std::string FLine;             // the tokenizer's line before the last, to be reused
  std::vector<TRdfToken> FTerms; // the tokens of a line, reused from line to line
  bool FWithGraph;
  bool FInputEnded = false;
};
