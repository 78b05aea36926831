// Row selection options.
#include "convert/UConvertRowsSelectOptions.h"

#include "platform/IniFile.h"

// All three keys go into the section the session passes, which every options object of the session
// shares.
void TConvertRowsSelectOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  ini.WriteString(section, "LoadRowsType", LoadRowsType);
  ini.WriteInteger(section, "LoadRows", LoadRows);
  ini.WriteInteger(section, "SkipRows", SkipRows);
}

void TConvertRowsSelectOptions::LoadFromIni(const platform::IniFile& ini,
                                            const std::string& section) {
  // These keys are short: the platform's own reader serves.
  LoadRowsType = ini.ReadString(section, "LoadRowsType", "");
  // Missing keys give an empty type, which selects all rows, and 0 for both LoadRows and SkipRows.
  LoadRows = ini.ReadInteger(section, "LoadRows", 0);
  SkipRows = ini.ReadInteger(section, "SkipRows", 0);
}

bool TConvertRowsSelectOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TConvertRowsSelectOptions>(other);
  // The type is compared exactly, so "Part" and "part" make two sessions unequal even though
  // Prepare treats them alike.
  return o && LoadRowsType == o->LoadRowsType && LoadRows == o->LoadRows && SkipRows == o->SkipRows;
}

std::string TConvertRowsSelectOptions::GetDescription() {
  // Follows the base description with a CR LF line of the three values, as LogOptions writes it.
  return TDataConvertModel::GetDescription() + "\r\nLoadRowsType: " + LoadRowsType +
         ", LoadRows: " + std::to_string(LoadRows) + ", SkipRows: " + std::to_string(SkipRows);
}
