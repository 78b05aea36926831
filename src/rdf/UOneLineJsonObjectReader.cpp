// One-object-per-line JSON reading.
#include "rdf/UOneLineJsonObjectReader.h"

#include <algorithm>

#include "platform/Text.h"
#include "rdf/UCharsetUtil.h"
#include "rdf/UFileLineCountCache.h"
#include "rdf/UJsonFormatDetector.h"

TOneLineJsonObjectReader::TOneLineJsonObjectReader(std::string fileName)
    : TJsonObjectReader(std::move(fileName)) {
  FReader.Open(FFileName);
  FReader.SetEncodingName(DetectFileEncoding(FFileName));
  FReader.SetStartPosition(0);
  // CountObjects restarts the reader, so it runs before the first object is read; ReadNextObject
  // then starts again from the file's top.
  FObjectCount = CountObjects();
  ReadNextObject();
  // The line given to the parser is kept at 1 or more.
  ParseObjectText(std::max(FReader.LineNumber(), 1));
}

int TOneLineJsonObjectReader::CountObjects() {
  int leadingComments = 0;
  FReader.Restart();
  while (FReader.HasNextLine()) {
    FReader.ReadNextLine();
    // Counting stops at the first line that is not a comment. Example: 10 lines, the first 2
    // comments, gives 8 objects; the result never drops below 0.
    if (!TJsonFormatDetector::IsCommentLine(FReader.CurrentLine()))
      break;
    ++leadingComments;
  }
  FReader.Restart();
  return std::max(TFileLineCountCache::GetLineCount(FFileName) - leadingComments, 0);
}

void TOneLineJsonObjectReader::Reset() {
  TJsonObjectReader::Reset();
  FReader.Restart();
}

bool TOneLineJsonObjectReader::ReadNextObject() {
  FObjectText.clear();
  FRecoded.clear();
  do {
    if (!FReader.HasNextLine()) {
      // A comment line skipped before input ran out may have left its text here; clearing it means
      // no text remains after the end.
      FObjectText.clear();
      return false;
    }
    FReader.ReadNextLine();
    FObjectText = platform::Trim(FReader.CurrentLine());
  } while (FObjectsRead == 0 && TJsonFormatDetector::IsCommentLine(FObjectText));
  ++FObjectsRead;
  FObjectFirstLine = FReader.LineNumber();
  // A line whose text was recoded records its line number and recoded column in FRecoded.
  if (FReader.RecodedColumn() > 0)
    FRecoded.push_back({FReader.LineNumber(), FReader.RecodedColumn()});
  return true;
}
