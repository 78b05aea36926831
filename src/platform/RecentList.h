// A most-recently-used list of texts kept in the user's key store under a
// key of its own: values "1" … "n", newest first, at most MaxCount entries.
#pragma once

#include <string>
#include <vector>

namespace platform {

class RecentList {
public:
  static constexpr int kDefaultMaxCount = 10;

  explicit RecentList(std::string key, int maxCount = kDefaultMaxCount)
      : FKey(std::move(key)), FMaxCount(maxCount) {}

  // Puts the item first (moving it up when it is listed already).
  void Add(const std::string& item);
  std::vector<std::string> Items() const;
  const std::string& Key() const { return FKey; }

private:
  std::string FKey;
  int FMaxCount;
};

} // namespace platform
