// Line-per-statement loading.
#include "rdf/ULineRdfLoader.h"

#include "platform/Text.h"
#include "rdf/UFileLineCountCache.h"
#include "rdf/UMemTable.h"

TLineRdfLoader::TLineRdfLoader(std::string fileName, const std::string& encodingName)
    : TRdfLoader(std::move(fileName)) {
  FReader.Open(FFileName);
  FReader.SetEncodingName(encodingName);
}

void TLineRdfLoader::Load() {
  FRowEstimate = TFileLineCountCache::GetLineCount(FFileName);
  ReadLines(LoadAll);
}

void TLineRdfLoader::LoadNextBatch() {
  Table->Empty();
  ReadLines(false);
}

void TLineRdfLoader::Reload() {
  FReader.Restart();
  LoadNextBatch();
}

void TLineRdfLoader::ReadLines(bool all) {
  int processed = 0;
  while (FReader.HasNextLine() && (all || processed < kBatchLines)) {
    FReader.ReadNextLine();
    const std::string_view line = platform::TrimView(FReader.CurrentLine());
    if (line.empty() || line.starts_with("#"))
      continue;
    ProcessLine(line);
    ++processed;
  }
}

void TLineRdfLoader::SplitTerms(std::string_view line) {
  FTokenizer.SetText(line);
  FTerms.clear();
  while (auto token = FTokenizer.Next()) {
    if (token->IsPunct('.'))
      break;
    FTerms.push_back(std::move(*token));
  }
}

const TRdfToken& TLineRdfLoader::Term(size_t index) const {
  static const TRdfToken kNone;
  return index < FTerms.size() ? FTerms[index] : kNone;
}
