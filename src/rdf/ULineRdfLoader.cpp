// Line-per-statement loading.
#include "rdf/ULineRdfLoader.h"

#include "platform/Text.h"
#include "rdf/UCharsetUtil.h"
#include "rdf/UFileLineCountCache.h"
#include "rdf/UTripleTable.h"

namespace {

bool IsBlankNode(const TRdfToken& token) {
  return token.Kind == TRdfTokenKind::Word && token.Text.starts_with("_:");
}

bool IsResource(const TRdfToken& token) {
  return token.Kind == TRdfTokenKind::Iri || IsBlankNode(token);
}

// The first flaw of a statement that is written all the same.
class TFlaw {
public:
  void Note(int line, int column, const char* reason) {
    if (!FReason) {
      FLine = line;
      FColumn = column;
      FReason = reason;
    }
  }
  void Note(const TRdfToken& at, const char* reason) { Note(at.Line, at.Column, reason); }
  // The flaws a term can carry by itself.
  void NoteTerm(const TRdfToken& term) {
    if (term.Fault)
      Note(term, term.Fault);
    else if (term.Kind == TRdfTokenKind::Iri && !IsAbsoluteIri(term.Text))
      Note(term, "relative IRI");
    else if (term.Kind == TRdfTokenKind::Word && term.WordKind != TWordKind::BlankNode)
      Note(term, IsBlankNode(term) ? "invalid blank node label" : "not an N-Triples term");
    else if (term.Kind == TRdfTokenKind::Literal && (term.Quote != '"' || term.Long))
      Note(term, "not an N-Triples literal");
    else if (!term.Datatype.empty() && (!term.DatatypeIsIri || !IsAbsoluteIri(term.Datatype)))
      Note(term, "datatype is no absolute IRI");
  }
  explicit operator bool() const { return FReason != nullptr; }
  int Line() const { return FLine; }
  int Column() const { return FColumn; }
  const char* Reason() const { return FReason; }

private:
  int FLine = 0;
  int FColumn = 0;
  const char* FReason = nullptr;
};

} // namespace

TLineRdfLoader::TLineRdfLoader(std::string fileName, bool withGraph)
    : TRdfLoader(std::move(fileName)), FWithGraph(withGraph) {
  FReader.Open(FFileName);
  FReader.SetEncodingName(EncodingNameOfBomOrUtf8(FReader.ByteOrderMark()));
}

void TLineRdfLoader::Load() {
  FRowEstimate = TFileLineCountCache::GetLineCount(FFileName);
  ReadLines(LoadAll);
}

void TLineRdfLoader::LoadNextBatch() {
  FTable->Empty();
  ReadLines(false);
}

void TLineRdfLoader::Reload() {
  FReader.Restart();
  FInputEnded = false;
  FWarnings.Restart();
  Restarted();
  LoadNextBatch();
}

void TLineRdfLoader::ReadLines(bool all) {
  int processed = 0;
  while (FReader.HasNextLine() && (all || processed < kBatchLines)) {
    FReader.ReadNextLine();
    const std::string_view line = platform::TrimView(FReader.CurrentLine());
    if (line.empty() || line.starts_with("#"))
      continue;
    if (FReader.RecodedColumn() > 0)
      Warn(FReader.LineNumber(), FReader.RecodedColumn(),
           "bytes that are not UTF-8 read as Windows-1252");
    // The line goes to the tokenizer without a copy.
    FReader.SwapCurrentLine(FLine);
    FTokenizer.SwapText(FLine, FReader.LineNumber());
    ProcessLine(FReader.LineNumber());
    ++processed;
  }
  if (!FReader.HasNextLine() && !FInputEnded) {
    FInputEnded = true;
    // Nothing more is read until a Reload: the text of the last lines
    // (which may be hundreds of megabytes) is freed.
    FReader.ReleaseText();
    FTokenizer.ReleaseText();
    std::string().swap(FLine);
    FTerms.clear();
    InputEnded();
    FWarnings.InputEnded();
  }
}

void TLineRdfLoader::ProcessLine(int lineNumber) {
  TStatement statement;
  const bool cut = CutStatement(lineNumber, statement);
  if (FTokenizer.Text().size() > kLongLine)
    FTokenizer.ReleaseText(); // its terms are cut out: the line is held no longer
  if (cut)
    ProcessStatement(statement);
}

bool TLineRdfLoader::CutStatement(int lineNumber, TStatement& statement) {
  // Enough tokens to tell the statement and whether anything follows its
  // "."; the rest of a longer line is not read.
  constexpr size_t kMaxTokens = 8;
  constexpr size_t kNone = kMaxTokens;
  const std::string_view line = FTokenizer.Text();
  size_t count = 0;
  size_t end = kNone; // the final "."
  while (count < kMaxTokens && (end == kNone || count <= end + 1)) {
    if (count == FTerms.size())
      FTerms.emplace_back();
    if (!FTokenizer.Next(FTerms[count]))
      break;
    if (end == kNone && FTerms[count].IsPunct('.'))
      end = count;
    ++count;
  }
  const size_t terms = end == kNone ? count : end;

  // Terms the statement cannot do without: the line is skipped.
  const auto skip = [&](int column, const char* reason) {
    Warn(lineNumber, column, reason);
    return false;
  };
  // The column after the line's last character, counted only for a warning.
  const auto lineEnd = [&] { return static_cast<int>(platform::Utf8Length(line)) + 1; };
  if (terms < 3)
    return skip(end != kNone ? FTerms[end].Column : lineEnd(),
                "statement with fewer than three terms");
  if (!IsResource(FTerms[0]))
    return skip(FTerms[0].Column, "the subject must be an IRI or a blank node");
  if (FTerms[1].Kind != TRdfTokenKind::Iri)
    return skip(FTerms[1].Column, "the predicate must be an IRI");
  if (FTerms[2].Kind == TRdfTokenKind::Punct)
    return skip(FTerms[2].Column, "an object was due");

  statement = {&FTerms[0], &FTerms[1], &FTerms[2], nullptr};
  TFlaw flaw;
  for (const TRdfToken* term : {statement.Subject, statement.Predicate, statement.Object})
    flaw.NoteTerm(*term);
  size_t used = 3;
  if (FWithGraph && terms > 3 && FTerms[3].Kind != TRdfTokenKind::Punct) {
    ++used;
    if (IsResource(FTerms[3])) {
      statement.Graph = &FTerms[3];
      flaw.NoteTerm(FTerms[3]);
    } else {
      flaw.Note(FTerms[3], "the graph must be an IRI or a blank node; it is left out");
    }
  }
  if (terms > used)
    flaw.Note(FTerms[used], "text after the statement left out");
  if (end == kNone)
    flaw.Note(lineNumber, lineEnd(), "statement without its final '.'");
  else if (count > end + 1)
    flaw.Note(FTerms[end + 1], "text after the final '.' left out");
  if (flaw)
    Warn(flaw.Line(), flaw.Column(), flaw.Reason());
  return true;
}
