// Name=value list.
#include "platform/NameValueList.h"

// Empty is returned both for a missing name and for an entry whose value is empty; Contains tells
// the two apart.
std::string TNameValueList::Value(const std::string& name) const {
  const int index = IndexOfName(name);
  return index < 0 ? std::string() : FEntries[static_cast<size_t>(index)].value;
}

void TNameValueList::SetValue(const std::string& name, const std::string& value) {
  const int index = IndexOfName(name);
  if (index >= 0) {
    FEntries[static_cast<size_t>(index)].value = value;
    return;
  }
  // The new entry's position is Count() taken before the push, so FIndex points at the slot that
  // push_back fills next.
  FIndex.try_emplace(name, Count());
  FEntries.push_back({name, value});
}

bool TNameValueList::Remove(const std::string& name) {
  const int index = IndexOfName(name);
  if (index < 0)
    return false;
  // Erasing shifts every later entry down one place, so the whole index is rebuilt rather than
  // patched.
  FEntries.erase(FEntries.begin() + index);
  Reindex();
  return true;
}

void TNameValueList::Clear() {
  FEntries.clear();
  FIndex.clear();
}

int TNameValueList::IndexOfName(const std::string& name) const {
  const auto found = FIndex.find(name);
  return found == FIndex.end() ? -1 : found->second;
}

// at() throws std::out_of_range on a bad position; the index needs no update because the name does
// not change.
void TNameValueList::SetValueAt(int index, const std::string& value) {
  FEntries.at(static_cast<size_t>(index)).value = value;
}

std::string TNameValueList::Text() const {
  std::string text;
  for (const Entry& entry : FEntries)
    text += entry.name + "=" + entry.value + "\r\n";
  return text;
}

void TNameValueList::Reindex() {
  FIndex.clear();
  for (int i = 0; i < Count(); ++i)
    FIndex.try_emplace(FEntries[static_cast<size_t>(i)].name, i);
}
