// Reading a JSON array element by element.
#include "rdf/UArrayJsonObjectReader.h"

#include <algorithm>

#include "platform/UFileUtil.h"
#include "rdf/UJsonFormatDetector.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

TArrayJsonObjectReader::TArrayJsonObjectReader(std::string fileName)
    : TJsonObjectReader(std::move(fileName)) {
  FReader.Open(FFileName);
  FReader.SetEncodingName("");
  FReader.SetStartPosition(0);
  Reset();
  if (ReadNextObject()) {
    FFirstSize = static_cast<int64_t>(FObjectText.size());
    ParseObjectText(FObjectFirstLine);
  }
  FObjectCount = CountObjects();
}

int TArrayJsonObjectReader::CountObjects() {
  if (FFirstSize == 0)
    return 0;
  return static_cast<int>(
      std::max<int64_t>(1, static_cast<int64_t>(GetFileSize(FFileName)) / (FFirstSize + 1)));
}

void TArrayJsonObjectReader::Reset() {
  TJsonObjectReader::Reset();
  FReader.Restart();
  FLine.clear();
  FPos = 0;
  FInArray = false;
  FEnded = false;
}

bool TArrayJsonObjectReader::NextChar(char& c) {
  while (FPos >= FLine.size()) {
    if (!FReader.HasNextLine())
      return false;
    FReader.ReadNextLine();
    if (!FInArray && TJsonFormatDetector::IsCommentLine(FReader.CurrentLine()))
      continue; // comment lines may come before the array
    if (FReader.RecodedColumn() > 0)
      FRecoded.push_back({FReader.LineNumber(), FReader.RecodedColumn()});
    FLine = FReader.CurrentLine();
    FLine += '\n';
    FPos = 0;
  }
  c = FLine[FPos++];
  return true;
}

bool TArrayJsonObjectReader::ReadNextObject() {
  FObjectText.clear();
  // A line read for the last element and this one counts for the last.
  FRecoded.clear();
  if (FEnded)
    return false;
  // Up to the element: the opening "[", blanks, commas.
  char c = 0;
  while (true) {
    if (!NextChar(c)) {
      FEnded = true;
      return false;
    }
    if (IsBlank(c) || (FInArray && c == ','))
      continue;
    if (!FInArray && c == '[') {
      FInArray = true;
      continue;
    }
    if (c == ']') {
      FEnded = true;
      return false;
    }
    break;
  }
  FObjectFirstLine = FReader.LineNumber();
  // The element: up to the end of its brackets, or of a plain value.
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  do {
    if (!inString && depth == 0 && (c == ',' || c == ']')) {
      --FPos; // it ends the element and is read again
      break;
    }
    FObjectText += c;
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && --depth == 0) {
      break;
    }
  } while (NextChar(c));
  while (!FObjectText.empty() && IsBlank(FObjectText.back()))
    FObjectText.pop_back();
  ++FObjectsRead;
  return true;
}
