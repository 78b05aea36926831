// Bounded in-memory log.
#include "app/UMemoryLogAppender.h"

#include "platform/Clock.h"
#include "platform/FormatDateTime.h"
#include "platform/Text.h"

namespace {

// Splits at CR LF, CR or LF; a break at the very end adds no empty entry.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n')
      continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      ++i;
    start = i + 1;
  }
  if (start < text.size())
    lines.push_back(text.substr(start));
  return lines;
}

} // namespace

void TMemoryLogAppender::Append(const std::string& line) {
  FLines.push_back(platform::FormatDateTime(platform::kLogTimeFormat, platform::Now()) + "\t" +
                   line);
  CheckSize();
}

std::string TMemoryLogAppender::GetText() const {
  std::string text;
  for (const std::string& line : FLines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void TMemoryLogAppender::Clear() {
  FLines.clear();
}

void TMemoryLogAppender::CheckSize() {
  if (MaxChars <= 0)
    return;
  // Measuring the whole text is costly, so it happens every 1001st append.
  if (FAppendCount <= 999) {
    ++FAppendCount;
    return;
  }
  FAppendCount = 0;
  const std::string text = GetText();
  const size_t limit = static_cast<size_t>(MaxChars);
  const size_t length = platform::Utf8Length(text);
  if (length <= limit)
    return;
  const size_t keep = limit > 6 ? limit - 6 : 0;
  FLines = SplitLines("......" + platform::Utf8Right(text, keep));
}
