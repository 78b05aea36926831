// Bounded in-memory log.
#include "log/UMemoryLogAppender.h"

#include "platform/Clock.h"
#include "platform/FormatDateTime.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

void TMemoryLogAppender::Append(const std::string& line) {
  const std::lock_guard lock(FMutex);
  FLines.push_back(platform::FormatDateTime(platform::kLogTimeFormat, platform::Now()) + "\t" +
                   line);
  CheckSize();
}

std::string TMemoryLogAppender::GetText() const {
  const std::lock_guard lock(FMutex);
  // Text() takes no lock itself because CheckSize calls it from Append, which already holds this
  // non-recursive mutex.
  return Text();
}

std::vector<std::string> TMemoryLogAppender::Lines() const {
  const std::lock_guard lock(FMutex);
  return FLines;
}

std::string TMemoryLogAppender::Text() const {
  std::string text;
  for (const std::string& line : FLines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void TMemoryLogAppender::Clear() {
  const std::lock_guard lock(FMutex);
  FLines.clear();
}

void TMemoryLogAppender::CheckSize() {
  // Zero or a negative limit disables the bound and leaves the counter untouched.
  if (MaxChars <= 0)
    return;
  // Measuring the whole text is costly, so it happens every 1001st append.
  if (FAppendCount <= 999) {
    ++FAppendCount;
    return;
  }
  // The counter restarts on each measurement, whether or not the text is cut.
  FAppendCount = 0;
  const std::string text = Text();
  const size_t limit = static_cast<size_t>(MaxChars);
  const size_t length = platform::Utf8Length(text);
  if (length <= limit)
    return;
  // Six characters are reserved for the "......" marker, so the result stays within the limit.
  // Example: MaxChars 100 keeps the last 94 characters plus the marker. With a limit of 6 or less,
  // only the marker remains.
  const size_t keep = limit > 6 ? limit - 6 : 0;
  // The cut usually falls inside an entry, so the first entry after the marker is a fragment. The
  // kept text is split back into entries at its line breaks.
  FLines = platform::SplitLines("......" + platform::Utf8Right(text, keep));
}
