// The loaders of the line-per-statement syntaxes read their file in
// batches of 1,000 lines; empty lines and comment lines do not count.
#pragma once

#include <memory>
#include <string>

#include "rdf/UBlockTextReader.h"
#include "rdf/URdfLoader.h"
#include "rdf/URdfTokenizer.h"

class TLineRdfLoader : public TRdfLoader {
public:
  static constexpr int kBatchLines = 1000;

  // Opens the file at once, decoding it by encodingName ("" follows the
  // byte-order mark).
  TLineRdfLoader(std::string fileName, const std::string& encodingName);

  // RowEstimate is the file's line count.
  void Load() override;
  bool HasMore() override { return FReader.HasNextLine(); }
  void LoadNextBatch() override;
  void Reload() override;

protected:
  // Writes the row (or rows) of one statement line.
  virtual void ProcessLine(std::string_view line) = 0;

  // Cuts a statement line into its terms, up to its final ".".
  void SplitTerms(std::string_view line);
  // The index-th term of the line last split; an empty token past the end.
  const TRdfToken& Term(size_t index) const;

private:
  // Processes lines until the input ends or, unless all is set, a batch is full.
  void ReadLines(bool all);

  TBlockTextReader FReader;
  TRdfTokenizer FTokenizer;
  std::vector<TRdfToken> FTerms; // reused from line to line
};
