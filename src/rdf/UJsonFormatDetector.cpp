// JSON layout detection.
#include "rdf/UJsonFormatDetector.h"

#include "platform/Text.h"
#include "rdf/UBlockTextReader.h"

TJsonFormatDetector& TJsonFormatDetector::Instance() {
  static TJsonFormatDetector detector;
  return detector;
}

bool TJsonFormatDetector::IsCommentLine(std::string_view line) {
  const std::string trimmed = platform::Trim(line);
  const std::string_view text = trimmed;
  return text.starts_with("#") || text.starts_with("//") ||
         (text.starts_with("/*") && text.ends_with("*/"));
}

bool TJsonFormatDetector::IsClosingLine(std::string_view line) {
  return line == "}" || line == "},";
}

bool TJsonFormatDetector::IsOneObjectPerLine(const std::string& fileName) const {
  TBlockTextReader reader;
  reader.Open(fileName);
  reader.SetEncodingName("");
  int objectLines = 0;
  while (objectLines < kOneLineProbe && reader.HasNextLine()) {
    reader.ReadNextLine();
    const std::string line = platform::Trim(reader.CurrentLine());
    if (IsCommentLine(line))
      continue;
    const std::string_view text = line;
    if (!text.starts_with("{") || !(text.ends_with("}") || text.ends_with("},")))
      return false;
    ++objectLines;
  }
  return objectLines != 1;
}

bool TJsonFormatDetector::IsMultipleLineObjects(const std::string& fileName) const {
  TBlockTextReader reader;
  reader.Open(fileName);
  reader.SetEncodingName("");
  bool first = true;
  bool afterClosing = false; // the last line that counted closed an object
  for (int read = 0; read < kMultipleLineProbe && reader.HasNextLine(); ++read) {
    reader.ReadNextLine();
    const std::string line = platform::TrimRight(reader.CurrentLine());
    if (IsCommentLine(line))
      continue;
    if (first) {
      if (line != "{")
        return false;
      first = false;
      continue;
    }
    if (afterClosing) {
      if (line.empty())
        continue;
      if (line == "{")
        return true;
    }
    afterClosing = IsClosingLine(line);
  }
  return false;
}

bool TJsonFormatDetector::IsArrayOfObjects(const std::string& fileName) const {
  TBlockTextReader reader;
  reader.Open(fileName);
  reader.SetEncodingName("");
  bool opened = false;
  for (int read = 0; read < kMultipleLineProbe && reader.HasNextLine(); ++read) {
    reader.ReadNextLine();
    if (IsCommentLine(reader.CurrentLine()))
      continue;
    for (const char c : reader.CurrentLine()) {
      if (c == ' ' || c == '\t' || c == '\r')
        continue;
      if (!opened && c == '[')
        opened = true;
      else
        return opened && c == '{';
    }
  }
  return false;
}
