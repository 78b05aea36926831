// An ordered list of texts with a hashed, case-insensitive IndexOf: the
// field-name lists of table structures and the like.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Text.h"

class THashedStringList {
public:
  THashedStringList() = default;
  THashedStringList(std::initializer_list<std::string> items);
  explicit THashedStringList(const std::vector<std::string>& items);

  void Add(const std::string& item);
  void Assign(const std::vector<std::string>& items);
  void Clear();

  // Position of the first entry equal to item without regard to case, -1 when absent.
  int IndexOf(const std::string& item) const;
  bool Contains(const std::string& item) const { return IndexOf(item) >= 0; }

  int Count() const { return static_cast<int>(FItems.size()); }
  bool Empty() const { return FItems.empty(); }
  const std::string& operator[](int index) const { return FItems.at(static_cast<size_t>(index)); }
  const std::vector<std::string>& Items() const { return FItems; }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

  friend bool operator==(const THashedStringList& a, const THashedStringList& b) {
    return a.FItems == b.FItems;
  }

private:
  std::vector<std::string> FItems;
  std::unordered_map<std::string, int, platform::CaseInsensitiveHash,
                     platform::CaseInsensitiveEqual>
      FIndex; // first position of each text
};
