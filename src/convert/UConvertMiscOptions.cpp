// Miscellaneous run options.
#include "convert/UConvertMiscOptions.h"

#include "convert/UMyIniFile.h"
#include "platform/Folders.h"

void TConvertMiscOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  ini.WriteInteger(section, "ErrorsToAllow", ErrorsToAllow);
  ini.WriteString(section, "LogFile", LogFile);
}

void TConvertMiscOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  ErrorsToAllow = ini.ReadInteger(section, "ErrorsToAllow", 50);
  // The stored path is passed to ResolveRelativePath with the session file's name as the base; an
  // empty value stays the "no log" case.
  LogFile = platform::ResolveRelativePath(ini.ReadString(section, "LogFile", ""), ini.FileName());
}

bool TConvertMiscOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TConvertMiscOptions>(other);
  // Both fields must match. The description plays no part in equality.
  return o && ErrorsToAllow == o->ErrorsToAllow && LogFile == o->LogFile;
}

std::string TConvertMiscOptions::GetDescription() {
  // The base description comes first, then one CR LF line with both values, in the form the
  // session logs at level debug.
  return TDataConvertModel::GetDescription() +
         "\r\nErrorsToAllow: " + std::to_string(ErrorsToAllow) + ", LogFile: " + LogFile;
}
