// Whole-file JSON reading.
#include "rdf/UWholeJsonObjectReader.h"

#include "log/ULog.h"
#include "platform/Exception.h"
#include "platform/Charset.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/UFileUtil.h"
#include "platform/UStringUtil.h"

namespace {

// The file's text as UTF-8, read by its byte-order mark, else as UTF-8
// where it is valid and as Windows-1252 byte by byte where it is not; the
// first place of each line where that happened goes to recoded. Line
// breaks stay as they are: a large file is held once.
std::string ReadJsonText(const std::string& fileName, std::vector<TJsonObjectReader::TPlace>& recoded) {
  std::string bytes = platform::ReadFileBytes(fileName);
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
    return platform::DecodeTextBytes(bytes);
  if (bytes.starts_with("\xEF\xBB\xBF"))
    bytes.erase(0, 3);
  size_t invalid = platform::FirstInvalidUtf8(bytes);
  if (invalid == bytes.size())
    return bytes;
  TTextPlaces places(bytes);
  while (invalid < bytes.size()) {
    TJsonObjectReader::TPlace place{};
    places.At(invalid, place.Line, place.Column);
    recoded.push_back(place);
    // The next line's first such byte.
    const size_t lineEnd = bytes.find_first_of("\r\n", invalid);
    if (lineEnd == std::string::npos)
      break;
    const std::string_view rest = std::string_view(bytes).substr(lineEnd);
    invalid = lineEnd + platform::FirstInvalidUtf8(rest);
  }
  return platform::RepairUtf8(bytes);
}

// The text after its first line and that line's break; empty when it has one line.
std::string_view DropFirstLine(std::string_view text) {
  const size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos)
    return {};
  const size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
  return text.substr(next);
}

} // namespace

TWholeJsonObjectReader::TWholeJsonObjectReader(std::string fileName)
    : TJsonObjectReader(std::move(fileName)) {
  FObjectCount = CountObjects();
  FObjectText = ReadJsonText(FFileName, FRecoded);
  FObjectsRead = 1;
  ParseWholeFile();
}

bool TWholeJsonObjectReader::ReadNextObject() {
  if (FObjectsRead > 0)
    return false;
  ++FObjectsRead;
  return true;
}

void TWholeJsonObjectReader::ParseWholeFile() {
  if (FDocument.Parse(FObjectText)) {
    // A text file whose first line happens to be a JSON value (a number, a
    // word like true) is no JSON document.
    if (FDocument.LinesConsumed() == 1 && !platform::TrimView(FObjectText).ends_with("}"))
      throw Exception("File \"" + FFileName + "\" maybe not a valid JSON file.");
    return;
  }
  const std::string first = ParseErrorMessage(1);
  TLog::Global().Debug("ParseFile Exception: " + first);
  std::string cleaned = CleanJsonText(FObjectText);
  if (FDocument.Parse(cleaned)) {
    FObjectText = std::move(cleaned);
    return;
  }
  const std::string second = ParseErrorMessage(1);
  throw Exception(second.starts_with("Access violation") ? first : second);
}

std::string TWholeJsonObjectReader::CleanJsonText(std::string_view fileText) {
  std::string text = platform::Trim(fileText);
  if (!text.starts_with("{")) {
    if (text.starts_with("data(")) {
      text = RemoveTrailingChar(TextAfter(text, "data("), ')');
    } else if (text.starts_with("#")) {
      std::string_view rest = text;
      while (rest.starts_with("#"))
        rest = DropFirstLine(rest);
      text = std::string(rest);
    } else if (!text.starts_with("[")) {
      text = "{" + TextAfter(text, "{");
    }
  }
  if (text.starts_with("{")) {
    const std::string rest = platform::Trim(std::string_view(text).substr(1));
    if (rest.starts_with("["))
      text = RemoveTrailingChar(rest, '}');
  }
  return text;
}
