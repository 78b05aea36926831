// Joined rows of a description.
#include "rdf/UJoinedRows.h"

void TJoinedRows::Add(const std::string& subject, const std::string& predicate,
                      const std::string& object, const std::string& datatype, bool isType) {
  // The NUL separators keep "ab" + "c" apart from "a" + "bc"; FKey is reused across calls.
  FKey.assign(subject).append(1, '\0').append(predicate).append(1, '\0').append(datatype);
  const auto [entry, added] = FIndex.try_emplace(FKey, FRows.size());
  if (added) {
    FRows.push_back({subject, predicate, object, datatype, isType});
    return;
  }
  // A repeat appends its object after a comma ("x" then "y" gives "x,y"); the row keeps the first
  // call's isType.
  TJoinedRow& row = FRows[entry->second];
  row.Object += ',';
  row.Object += object;
}

void TJoinedRows::Clear() {
  FRows.clear();
  FIndex.clear();
}
