// Destination table options.
#include "db/UDestTableOptions.h"

#include <array>

#include "convert/UMyIniFile.h"
#include "platform/Folders.h"

namespace {

// The position in this array is the number stored as LoadType, so the order must stay.
constexpr std::array<const char*, 4> kLoadTypes = {"Append", "Replace", "Update", "Upsert"};

int LoadTypeNumber(const std::string& loadType) {
  for (size_t i = 0; i < kLoadTypes.size(); ++i)
    if (loadType == kLoadTypes[i])
      return static_cast<int>(i);
  // An unknown text is saved as 0, which is "Append".
  return 0;
}

} // namespace

void TDestTableOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  // An empty load type is written as "Replace", and the object keeps that value too.
  if (LoadType.empty())
    LoadType = "Replace";
  ini.WriteString(section, "DestTable", TableName);
  ini.WriteInteger(section, "LoadType", LoadTypeNumber(LoadType));
  // UpdateKey is written only for the key-based modes. Any other mode leaves an earlier UpdateKey
  // in the file untouched.
  if (LoadType == "Update" || LoadType == "Upsert")
    ini.WriteString(section, "UpdateKey", UpdateKey);
  ini.WriteString(section, "SaveToSqlFile", SqlFile);
  ini.WriteString(section, "SqlToSqlEncoding", SqlEncoding);
}

void TDestTableOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  TableName = ini.ReadString(section, "DestTable", "");
  if (TableName.empty())
    TableName = ini.ReadString(section, "Table", "");
  const int loadType = ini.ReadInteger(section, "LoadType", 0);
  // A missing key reads 0, which is "Append". A number out of range keeps the current LoadType.
  if (loadType >= 0 && loadType < static_cast<int>(kLoadTypes.size()))
    LoadType = kLoadTypes[static_cast<size_t>(loadType)];
  UpdateKey = ini.ReadString(section, "UpdateKey", "");
  // A relative SQL file path is resolved against the ini file's own name.
  SqlFile = platform::ResolveRelativePath(ini.ReadString(section, "SaveToSqlFile", ""), ini.FileName());
  SqlEncoding = ini.ReadString(section, "SqlToSqlEncoding", "");
}

bool TDestTableOptions::Equals(const TDataConvertModel& other) const {
  // All five fields are compared exactly and with case.
  const auto* o = SameClass<TDestTableOptions>(other);
  return o && TableName == o->TableName && LoadType == o->LoadType && UpdateKey == o->UpdateKey &&
         SqlFile == o->SqlFile && SqlEncoding == o->SqlEncoding;
}
