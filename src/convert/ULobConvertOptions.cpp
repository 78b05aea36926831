// Large-object export options.
#include "convert/ULobConvertOptions.h"

#include "convert/UMyIniFile.h"

// Writes both flags under the given section; LoadFromIni reads the same two keys back.
void TLobConvertOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  ini.WriteBool(section, "ExportBlob", ExportBlob);
  ini.WriteBool(section, "ExportClob", ExportClob);
}

void TLobConvertOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  // A missing key reads as false, so a section without these keys exports neither kind of large
  // object.
  ExportBlob = ini.ReadBool(section, "ExportBlob", false);
  ExportClob = ini.ReadBool(section, "ExportClob", false);
}

bool TLobConvertOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TLobConvertOptions>(other);
  // SameClass gives null for an object of another class, so Equals is then false; otherwise both
  // flags must match.
  return o && ExportClob == o->ExportClob && ExportBlob == o->ExportBlob;
}

void TLobConvertOptions::Assign(const TLobConvertOptions& other) {
  ExportClob = other.ExportClob;
  ExportBlob = other.ExportBlob;
}
