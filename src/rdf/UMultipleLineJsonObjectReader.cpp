// Multiple-line JSON object reading.
#include "rdf/UMultipleLineJsonObjectReader.h"

#include <vector>

#include "platform/Text.h"
#include "rdf/UFileLineCountCache.h"
#include "rdf/UJsonFormatDetector.h"

TMultipleLineJsonObjectReader::TMultipleLineJsonObjectReader(std::string fileName)
    : TJsonObjectReader(std::move(fileName)) {
  FReader.Open(FFileName);
  FReader.SetEncodingName("");
  FReader.SetStartPosition(0);
  // The first object both gives the count and is the one parsed.
  Reset();
  ReadNextObject();
  // Both the count and the parse come from the first object, so a faulty first object raises here,
  // in the constructor.
  FObjectCount = ObjectCountFor(FObjectLines);
  ParseObjectText(FObjectFirstLine);
}

// The first object is read only for its line count, then the reader rewinds: a file of 3000 lines
// whose first object has 6 lines gives 500, and the next ReadNextObject starts again at the first
// object.
int TMultipleLineJsonObjectReader::CountObjects() {
  Reset();
  ReadNextObject();
  const int objectLines = FObjectLines;
  Reset();
  return ObjectCountFor(objectLines);
}

int TMultipleLineJsonObjectReader::ObjectCountFor(int objectLines) const {
  return objectLines > 0 ? TFileLineCountCache::GetLineCount(FFileName) / objectLines : 0;
}

void TMultipleLineJsonObjectReader::Reset() {
  TJsonObjectReader::Reset();
  FReader.Restart();
  FHeldOpening = false;
  FObjectLines = 0;
}

bool TMultipleLineJsonObjectReader::ReadNextObject() {
  FObjectText.clear();
  FRecoded.clear();
  FObjectLines = 0;
  // When the previous call stopped on a "{" line, that line starts this object; otherwise the
  // object starts after the last line read and moves past leading empty and comment lines below.
  FObjectFirstLine = FHeldOpening ? FHeldLine : FReader.LineNumber() + 1;
  const auto append = [this](const std::string& line) {
    FObjectText += line + "\r\n";
    ++FObjectLines;
  };
  if (FHeldOpening) {
    append("{");
    FHeldOpening = false;
  }
  // Empty and comment lines after a closing line: they belong to this
  // object only when no "{" line follows them.
  std::vector<std::string> pending;
  // Set when the last appended line closes an object, so that the next line that is neither empty
  // nor a comment decides whether the object ends.
  bool afterClosing = false;
  while (FReader.HasNextLine()) {
    FReader.ReadNextLine();
    if (FReader.RecodedColumn() > 0)
      FRecoded.push_back({FReader.LineNumber(), FReader.RecodedColumn()});
    const std::string line = platform::TrimRight(FReader.CurrentLine());
    if (FObjectLines == 0 && (line.empty() || TJsonFormatDetector::IsCommentLine(line))) {
      FObjectFirstLine = FReader.LineNumber() + 1; // nothing before the first object counts
      continue;
    }
    if (afterClosing) {
      if (line.empty() || TJsonFormatDetector::IsCommentLine(line)) {
        pending.push_back(line);
        continue;
      }
      // Only a bare "{" line, after right-trimming, starts the next object: it is held, not
      // appended, and opens the next call's text.
      if (line == "{") {
        FHeldOpening = true;
        FHeldLine = FReader.LineNumber();
        break;
      }
      // Any other line means the closing line was an inner one: the held empty and comment lines
      // go back in, in order, before it.
      for (const auto& kept : pending)
        append(kept);
      pending.clear();
    }
    append(line);
    afterClosing = TJsonFormatDetector::IsClosingLine(line);
  }
  // No line appended means the input is exhausted.
  if (FObjectLines == 0)
    return false;
  ++FObjectsRead;
  return true;
}
