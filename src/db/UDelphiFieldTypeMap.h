// Proposes a column type of the destination database for a source column's
// field type name ("ftString" → "varchar(255)" for SQLite).
#pragma once

#include <map>
#include <string>

#include "platform/Object.h"

class TDelphiFieldTypeMap : public TObject {
public:
  // Chooses the map of the database type; none for a type without one.
  void SetDBType(const std::string& dbType);
  // The proposal for a field type name: lower-cased, every "ft" removed,
  // looked up; "string" gives the DefaultFieldType setting when that is
  // set; a name without entry gives the "unknown" entry; empty without map.
  std::string MapType(const std::string& fieldTypeName) const;

private:
  std::map<std::string, std::string> FMap;
};
