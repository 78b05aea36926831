// An ordered list of name=value pairs with hashed, case-insensitive lookup
// by name: date formats and NULL texts per field, and similar settings.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Text.h"

class TNameValueList {
public:
  struct Entry {
    std::string name;
    std::string value;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  // The value of name; empty when there is no entry.
  std::string Value(const std::string& name) const;
  // Replaces the value of an existing entry, else appends one.
  void SetValue(const std::string& name, const std::string& value);
  bool Remove(const std::string& name);
  void Clear();

  int IndexOfName(const std::string& name) const;
  bool Contains(const std::string& name) const { return IndexOfName(name) >= 0; }

  int Count() const { return static_cast<int>(FEntries.size()); }
  bool Empty() const { return FEntries.empty(); }
  const Entry& operator[](int index) const { return FEntries.at(static_cast<size_t>(index)); }
  // Changes the value at a position (the name stays).
  void SetValueAt(int index, const std::string& value);
  auto begin() const { return FEntries.begin(); }
  auto end() const { return FEntries.end(); }

  // "name=value" entries joined with CR LF after each (for comparison and logs).
  std::string Text() const;

  friend bool operator==(const TNameValueList& a, const TNameValueList& b) {
    return a.FEntries == b.FEntries;
  }

private:
  void Reindex();

  std::vector<Entry> FEntries;
  std::unordered_map<std::string, int, platform::CaseInsensitiveHash,
                     platform::CaseInsensitiveEqual>
      FIndex;
};
