// JSON layout detection.
#include "rdf/UJsonFormatDetector.h"

#include <array>
#include <fstream>
#include <functional>

#include "platform/Text.h"
#include "rdf/UBlockTextReader.h"

namespace {

// A line longer than twice this is judged by its first and last bytes.
constexpr size_t kLineEnd = 256;

// Hands the file's lines to take until it returns false. The layout shows
// at the ends of lines, so a long line is handed over as its first and
// last kLineEnd bytes: a line of hundreds of megabytes is neither held nor
// read more than once. UTF-16 files (by their byte-order mark) go through
// the block reader, which decodes them.
void ReadLineEnds(const std::string& fileName,
                  const std::function<bool(const std::string&)>& take) {
  std::ifstream in(fileName, std::ios::binary);
  std::array<char, 65536> chunk;
  in.read(chunk.data(), chunk.size());
  std::string_view bytes(chunk.data(), static_cast<size_t>(in.gcount()));
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    TBlockTextReader reader;
    reader.Open(fileName);
    reader.SetEncodingName("");
    while (reader.HasNextLine()) {
      reader.ReadNextLine();
      if (!take(reader.CurrentLine()))
        return;
    }
    return;
  }
  if (bytes.starts_with("\xEF\xBB\xBF"))
    bytes.remove_prefix(3);
  std::string head; // the line's first bytes, all of them while it is short
  std::string tail; // its last bytes once it is long
  bool pendingCr = false;
  bool open = false; // a line has begun
  const auto end = [&] {
    const bool more = take(tail.empty() ? head : head + tail);
    head.clear();
    tail.clear();
    open = false;
    return more;
  };
  while (!bytes.empty()) {
    for (const char c : bytes) {
      if (pendingCr) {
        pendingCr = false;
        if (c == '\n')
          continue;
      }
      if (c == '\r' || c == '\n') {
        pendingCr = c == '\r';
        if (!end())
          return;
        continue;
      }
      open = true;
      if (head.size() < 2 * kLineEnd) {
        head += c;
        continue;
      }
      tail += c;
      if (tail.size() > 2 * kLineEnd)
        tail.erase(0, tail.size() - kLineEnd);
    }
    in.read(chunk.data(), chunk.size());
    bytes = std::string_view(chunk.data(), static_cast<size_t>(in.gcount()));
  }
  if (open)
    end();
}

} // namespace

TJsonFormatDetector& TJsonFormatDetector::Instance() {
  static TJsonFormatDetector detector;
  return detector;
}

bool TJsonFormatDetector::IsCommentLine(std::string_view line) {
  // A view: the "line" may be a whole object of hundreds of megabytes.
  const std::string_view text = platform::TrimView(line);
  return text.starts_with("#") || text.starts_with("//") ||
         (text.starts_with("/*") && text.ends_with("*/"));
}

bool TJsonFormatDetector::IsClosingLine(std::string_view line) {
  return line == "}" || line == "},";
}

bool TJsonFormatDetector::IsOneObjectPerLine(const std::string& fileName) const {
  int objectLines = 0;
  bool objects = true;
  ReadLineEnds(fileName, [&](const std::string& text) {
    const std::string line = platform::Trim(text);
    if (IsCommentLine(line))
      return true;
    const std::string_view view = line;
    objects = view.starts_with("{") && (view.ends_with("}") || view.ends_with("},"));
    return objects && ++objectLines < kOneLineProbe;
  });
  return objects && objectLines != 1;
}

bool TJsonFormatDetector::IsMultipleLineObjects(const std::string& fileName) const {
  bool first = true;
  bool afterClosing = false; // the last line that counted closed an object
  bool found = false;
  int read = 0;
  ReadLineEnds(fileName, [&](const std::string& text) {
    if (read++ >= kMultipleLineProbe)
      return false;
    const std::string line = platform::TrimRight(text);
    if (IsCommentLine(line))
      return true;
    if (first) {
      first = false;
      return line == "{";
    }
    if (afterClosing) {
      if (line.empty())
        return true;
      if (line == "{") {
        found = true;
        return false;
      }
    }
    afterClosing = IsClosingLine(line);
    return true;
  });
  return found;
}

bool TJsonFormatDetector::IsArrayOfObjects(const std::string& fileName) const {
  bool opened = false;
  bool objects = false;
  int read = 0;
  ReadLineEnds(fileName, [&](const std::string& line) {
    if (read++ >= kMultipleLineProbe)
      return false;
    if (IsCommentLine(line))
      return true;
    for (const char c : line) {
      if (c == ' ' || c == '\t' || c == '\r')
        continue;
      if (!opened && c == '[') {
        opened = true;
        continue;
      }
      objects = opened && c == '{';
      return false;
    }
    return true;
  });
  return objects;
}
