// Line counting.
#include "rdf/UTxtFileLineCounter.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "platform/ByteWords.h"
#include "rdf/UCharsetUtil.h"

namespace {

// Even, so that UTF-16 units never straddle two reads.
constexpr size_t kChunkSize = 256 << 10;

int64_t CountUnits(const char* data, size_t size, uint16_t unit) {
  int64_t count = 0;
  for (size_t i = 0; i + 1 < size; i += 2) {
    uint16_t value;
    std::memcpy(&value, data + i, 2);
    count += value == unit;
  }
  return count;
}

// The line feeds among size bytes, eight at a time.
int64_t CountLineFeeds(const char* data, size_t size) {
  int64_t count = 0;
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t))
    count += static_cast<int64_t>(platform::CountByte(platform::LoadWord(data + i), '\n'));
  for (; i < size; ++i)
    count += data[i] == '\n';
  return count;
}

} // namespace

int TTxtFileLineCounter::CountLines(const std::string& fileName) {
  const std::string encoding = DetectFileEncoding(fileName);
  const int file = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0)
    return 0;
  // The line-feed unit as it lies in memory on this (little-endian) machine.
  const bool littleEndian = encoding == "Unicode";
  const bool twoBytes = littleEndian || encoding == "Unicode Big Endian";
  const uint16_t lineFeedUnit = littleEndian ? 0x000A : 0x0A00;

  std::vector<char> buffer(kChunkSize);
  int64_t lines = 0;
  int64_t total = 0;
  char last[2] = {0, 0}; // the file's last two bytes
  while (true) {
    ssize_t n = ::read(file, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    const auto size = static_cast<size_t>(n);
    lines += twoBytes ? CountUnits(buffer.data(), size, lineFeedUnit)
                      : CountLineFeeds(buffer.data(), size);
    if (size >= 2) {
      last[0] = buffer[size - 2];
      last[1] = buffer[size - 1];
    } else {
      last[0] = last[1];
      last[1] = buffer[0];
    }
    total += n;
  }
  ::close(file);
  if (total == 0)
    return 0;

  // A last line without a line feed counts too.
  bool endsWithLineFeed;
  if (twoBytes)
    endsWithLineFeed = total >= 2 && (littleEndian ? (last[0] == '\n' && last[1] == '\0')
                                                   : (last[0] == '\0' && last[1] == '\n'));
  else if (total == 1)
    endsWithLineFeed = last[1] == '\n' || last[1] == '\0';
  else
    endsWithLineFeed = last[1] == '\n' || (last[0] == '\n' && last[1] == '\0');
  if (!endsWithLineFeed)
    ++lines;
  return static_cast<int>(lines);
}
