// A process-wide cache of objects made from files, keyed by the file name
// (without regard to case) and the file's last-write time: a changed time
// means the object is made again. At most 21 objects are held; beyond
// that the one added first is dropped.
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
  T& Get(const std::string& fileName, const TMaker& make, const std::string& variant = {}) {
    const std::string time = FileWriteTimeKey(fileName);
    for (Entry& entry : FEntries)
      if (platform::SameText(entry.fileName, fileName) && entry.variant == variant) {
        if (entry.time != time) {
          entry.object.reset(); // free the stale object before making the new one
          entry.object = make(fileName);
          entry.time = time;
        }
        return *entry.object;
      }
    std::unique_ptr<T> object = make(fileName);
    if (FEntries.size() >= kMaxEntries)
      FEntries.erase(FEntries.begin());
    FEntries.push_back({fileName, variant, time, std::move(object)});
    return *FEntries.back().object;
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
    std::unique_ptr<T> object;
  };
  std::vector<Entry> FEntries; // in the order they were added
};
