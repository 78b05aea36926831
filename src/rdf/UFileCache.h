// A process-wide cache of objects made from files, keyed by the file name
// (without regard to case) and the file's last-write time: a changed time
// means the object is made again. At most 21 objects are held; beyond
// that the one added first is dropped. Objects are shared: one dropped or
// made again lives on for as long as a reader still holds it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/UFileUtil.h"

template <typename T>
class TFileCache {
public:
  static constexpr size_t kMaxEntries = 21;

  using TMaker = std::function<std::unique_ptr<T>(const std::string& fileName)>;

  // The cached object of the file, made (again) when missing or stale.
  // A variant tells apart objects made differently from one file.
  std::shared_ptr<T> Get(const std::string& fileName, const TMaker& make,
                         const std::string& variant = {}) {
    const std::string time = FileWriteTimeKey(fileName);
    for (Entry& entry : FEntries)
      if (platform::SameText(entry.fileName, fileName) && entry.variant == variant) {
        if (entry.time != time) {
          // Not held elsewhere, the stale object goes before the new one
          // is made: two large files need not fit in memory at once.
          entry.object.reset();
          entry.object = make(fileName);
          entry.time = time;
        }
        return entry.object;
      }
    std::shared_ptr<T> object = make(fileName);
    if (FEntries.size() >= kMaxEntries)
      FEntries.erase(FEntries.begin());
    FEntries.push_back({fileName, variant, time, object});
    return object;
  }

  bool Contains(const std::string& fileName) const {
    for (const Entry& entry : FEntries)
      if (platform::SameText(entry.fileName, fileName))
        return true;
    return false;
  }
  size_t Count() const { return FEntries.size(); }
  void Clear() { FEntries.clear(); }

private:
  struct Entry {
    std::string fileName;
    std::string variant;
    std::string time;
    std::shared_ptr<T> object;
  };
  std::vector<Entry> FEntries; // in the order they were added
};
