// Recent list in the key store.
#include "platform/RecentList.h"

#include <algorithm>

#include "platform/KeyStore.h"

namespace platform {

std::vector<std::string> RecentList::Items() const {
  const KeyStore store;
  std::vector<std::string> items;
  // Slots that are missing or empty are skipped, so gaps close up in the returned list.
  for (int i = 1; i <= FMaxCount; ++i)
    if (const auto item = store.ReadString(FKey, std::to_string(i)); item && !item->empty())
      items.push_back(*item);
  return items;
}

void RecentList::Add(const std::string& item) {
  // The item is removed wherever it stands (exact match) and put first, the list is cut to
  // FMaxCount, and the slots from "1" up are rewritten, each write saving the store file.
  std::vector<std::string> items = Items();
  std::erase(items, item);
  items.insert(items.begin(), item);
  if (static_cast<int>(items.size()) > FMaxCount)
    items.resize(static_cast<size_t>(FMaxCount));
  KeyStore store;
  for (size_t i = 0; i < items.size(); ++i)
    store.WriteString(FKey, std::to_string(i + 1), items[i]);
}

} // namespace platform
