// JSON documents of a file.
#include "rdf/UJsonDocumentStream.h"

#include <algorithm>
#include <cctype>

#include "rdf/UJsonFormatDetector.h"
#include "rdf/UJsonObjectReader.h"

void TJsonDocumentStream::Open(std::shared_ptr<TJsonObjectReader> reader) {
  FReader = std::move(reader);
  Restart();
}

void TJsonDocumentStream::Restart() {
  FReader->Reset();
  FTexts = 0;
  FOffset = std::string::npos;
  FDocumentStart = 0;
}

void TJsonDocumentStream::Close() {
  FReader.reset();
  FParsed.Clear();
  FTexts = 0;
  FOffset = std::string::npos;
  FDocumentStart = 0;
}

int TJsonDocumentStream::ObjectCount() const {
  return FReader->ObjectCount();
}

const TJsonValue* TJsonDocumentStream::Next(const TWarn& warn) {
  if (!FReader)
    return nullptr; // closed
  while (true) {
    if (FOffset != std::string::npos) {
      SkipSeparators();
      const std::string& text = FReader->ObjectText();
      if (FOffset < text.size()) {
        const std::string_view rest = std::string_view(text).substr(FOffset);
        if (FParsed.Parse(rest)) {
          FDocumentStart = FOffset;
          FOffset += FParsed.BytesConsumed();
          return FParsed.Root();
        }
        const int line =
            FReader->ObjectFirstLine() +
            static_cast<int>(std::count(
                text.begin(), text.begin() + static_cast<std::ptrdiff_t>(FOffset), '\n')) +
            FParsed.ErrorLine() - 1;
        warn(line, FParsed.ErrorColumn(),
             "JSON error: " + FParsed.ErrorText() + " The rest of the object is left out.");
        FOffset = std::string::npos;
        continue;
      }
    }
    if (!FReader->ReadNextObject())
      return nullptr;
    // Lines between the objects may be empty or comments.
    if (TJsonFormatDetector::IsCommentLine(FReader->ObjectText()))
      continue;
    FDocumentStart = 0;
    if (++FTexts == 1) { // the reader parsed the first document already
      FOffset = FReader->ParsedDocument().BytesConsumed();
      return FReader->Document();
    }
    FOffset = 0;
  }
}

void TJsonDocumentStream::SkipSeparators() {
  const std::string& text = FReader->ObjectText();
  while (FOffset < text.size() &&
         (std::isspace(static_cast<unsigned char>(text[FOffset])) || text[FOffset] == ','))
    ++FOffset;
}

int TJsonDocumentStream::LineOfMember(std::string_view member, size_t& from) const {
  const std::string& text = FReader->ObjectText();
  const std::string quoted = "\"" + std::string(member) + "\"";
  size_t at = text.find(quoted, from);
  if (at == std::string::npos)
    at = text.find(quoted, FDocumentStart);
  if (at == std::string::npos)
    at = FDocumentStart;
  else
    from = at + 1;
  at = std::min(at, text.size());
  return FReader->ObjectFirstLine() +
         static_cast<int>(
             std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}
