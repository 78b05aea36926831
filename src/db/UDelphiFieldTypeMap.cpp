// Field type proposals.
#include "db/UDelphiFieldTypeMap.h"

#include "convert/URttiUtil.h"
#include "db/UDefaultFieldType.h"
#include "platform/Text.h"

void TDelphiFieldTypeMap::SetDBType(const std::string& dbType) {
  FMap.clear();
  // NormalizeDBType lets a provider spelling such as "SQLite" match "Sqlite". Any other type
  // leaves the map empty, and MapType then returns empty.
  if (TRttiUtil::NormalizeDBType(dbType) == "Sqlite")
    FMap = {{"integer", "integer"},
            {"largeint", "bigint"},
            {"bytes", "string"},
            {"boolean", "boolean"},
            {"string", "varchar(255)"},
            {"datetime", "datetime"},
            {"date", "date"},
            {"time", "time"},
            {"float", "double"},
            {"blob", "blob"},
            {"widestring", "vargraphic(255)"},
            {"memo", "text"},
            {"unknown", "varchar(255)"},
            {"timestamp", "timestamp"}};
}

std::string TDelphiFieldTypeMap::MapType(const std::string& fieldTypeName) const {
  if (FMap.empty())
    return {};
  std::string key = platform::LowerCase(fieldTypeName);
  // Every "ft" is removed, not only the prefix: "ftWideString" gives "widestring", then
  // "vargraphic(255)". The position does not advance because the erase shifts the rest left.
  for (size_t pos = key.find("ft"); pos != std::string::npos; pos = key.find("ft", pos))
    key.erase(pos, 2);
  // The setting is checked before the lookup, so it overrides the "varchar(255)" entry.
  if (key == "string" && !DefaultFieldType().empty())
    return DefaultFieldType();
  const auto found = FMap.find(key);
  // A name without an entry falls back: "ftCurrency" gives "currency", which has no entry, so the
  // result is "varchar(255)".
  return found != FMap.end() ? found->second : FMap.at("unknown");
}
