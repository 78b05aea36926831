// Text-file loading.
#include "platform/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/Charset.h"
#include "platform/Exception.h"

namespace platform {

std::string ReadFileBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in)
    throw EInOutError("Cannot open file \"" + fileName + "\". " + std::strerror(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string DecodeTextBytes(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF"))
    return std::string(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE"))
    return Utf16ToUtf8(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF"))
    return Utf16ToUtf8(bytes.substr(2), true);
  if (IsValidUtf8(bytes))
    return std::string(bytes);
  return Windows1252ToUtf8(bytes);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n')
      continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      ++i;
    start = i + 1;
  }
  if (start < text.size())
    lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> LoadTextLines(const std::string& fileName) {
  return SplitLines(DecodeTextBytes(ReadFileBytes(fileName)));
}

} // namespace platform
