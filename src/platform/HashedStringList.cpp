// Hashed string list.
#include "platform/HashedStringList.h"

THashedStringList::THashedStringList(std::initializer_list<std::string> items) {
  for (const auto& item : items)
    Add(item);
}

THashedStringList::THashedStringList(const std::vector<std::string>& items) {
  Assign(items);
}

void THashedStringList::Add(const std::string& item) {
  // The position is taken before push_back, so it is the new item's index; try_emplace keeps an
  // earlier case-insensitive duplicate, so after Add("Name") and Add("NAME"), IndexOf("name")
  // returns 0.
  FIndex.try_emplace(item, Count());
  FItems.push_back(item);
}

void THashedStringList::Assign(const std::vector<std::string>& items) {
  Clear();
  for (const auto& item : items)
    Add(item);
}

void THashedStringList::Clear() {
  FItems.clear();
  FIndex.clear();
}

int THashedStringList::IndexOf(const std::string& item) const {
  const auto found = FIndex.find(item);
  return found == FIndex.end() ? -1 : found->second;
}
