// Miscellaneous run options.
#include "convert/UConvertMiscOptions.h"

#include "convert/UMyIniFile.h"
#include "platform/Folders.h"

void TConvertMiscOptions::SaveToIni(const std::string& fileName, const std::string& section) {
  platform::IniFile ini(fileName);
  ini.WriteInteger(section, "ErrorsToAllow", ErrorsToAllow);
  ini.WriteString(section, "LogFile", LogFile);
}

void TConvertMiscOptions::LoadFromIni(const std::string& fileName, const std::string& section) {
  const TMyIniFile ini(fileName);
  ErrorsToAllow = ini.ReadInteger(section, "ErrorsToAllow", 50);
  LogFile = platform::ResolveRelativePath(ini.ReadString(section, "LogFile", ""), fileName);
}

bool TConvertMiscOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TConvertMiscOptions>(other);
  return o && ErrorsToAllow == o->ErrorsToAllow && LogFile == o->LogFile;
}

std::string TConvertMiscOptions::GetDescription() {
  return TDataConvertModel::GetDescription() +
         "\r\nErrorsToAllow: " + std::to_string(ErrorsToAllow) + ", LogFile: " + LogFile;
}
