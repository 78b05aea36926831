// Line-count cache.
#include "rdf/UFileLineCountCache.h"

#include <map>

#include "platform/Text.h"
#include "platform/UFileUtil.h"
#include "rdf/UTxtFileLineCounter.h"

int TFileLineCountCache::GetLineCount(const std::string& fileName) {
  struct Entry {
    int lines;
    std::string writeTime;
  };
  // The map is function-local, so it lives for the whole process; a stale entry is overwritten but
  // no entry is ever removed.
  static std::map<std::string, Entry, platform::CaseInsensitiveLess> cache;
  const std::string writeTime = FileWriteTimeKey(fileName);
  const auto found = cache.find(fileName);
  // A hit needs the same write-time key, and that key also carries the size, so any change means a
  // recount.
  if (found != cache.end() && found->second.writeTime == writeTime)
    return found->second.lines;
  const int lines = TTxtFileLineCounter::CountLines(fileName);
  cache[fileName] = {lines, writeTime};
  return lines;
}
