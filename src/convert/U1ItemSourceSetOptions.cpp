// One-item source set.
#include "convert/U1ItemSourceSetOptions.h"

#include <filesystem>

void T1ItemSourceSetOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  FSourceOptions->SaveToIni(ini, section);
}

void T1ItemSourceSetOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  FSourceOptions->LoadFromIni(ini, section);
  // A URL source that was not fetched yet is read when a run prepares it:
  // opening a session goes to no network.
  std::string url;
  std::string file;
  FSourceOptions->GetParam("url", url);
  FSourceOptions->GetParam("datafile", file);
  std::error_code error;
  if (!url.empty() && !std::filesystem::exists(file, error))
    return;
  FSourceOptions->ReadStructure();
}

bool T1ItemSourceSetOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<T1ItemSourceSetOptions>(other);
  return o && FSourceOptions->Equals(*o->FSourceOptions);
}

std::string T1ItemSourceSetOptions::GetDescription() {
  return TSourceSetOptions::GetDescription() + "\r\n" + FSourceOptions->GetDescription();
}
