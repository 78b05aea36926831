// One-item source set.
#include "convert/U1ItemSourceSetOptions.h"

#include <filesystem>

#include "log/ULog.h"

void T1ItemSourceSetOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  FSourceOptions->SaveToIni(ini, section);
}

void T1ItemSourceSetOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  FSourceOptions->LoadFromIni(ini, section);
  // A URL source that was not fetched yet is read when a run prepares it:
  // opening a session goes to no network. The standard input is read only
  // by the run.
  std::string url;
  std::string file;
  FSourceOptions->GetParam("url", url);
  FSourceOptions->GetParam("datafile", file);
  std::error_code error;
  if ((!url.empty() && !std::filesystem::exists(file, error)) || file == "-")
    return;
  // A source that cannot be read yet (a missing file, a syntax the command
  // line names) does not keep the session from loading: a run prepares its
  // item again and says then what is wrong.
  try {
    FSourceOptions->ReadStructure();
  } catch (const std::exception& failure) {
    TLog::Global().Debug(std::string("The source is read when a run prepares it: ") +
                         failure.what());
  }
}

bool T1ItemSourceSetOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<T1ItemSourceSetOptions>(other);
  return o && FSourceOptions->Equals(*o->FSourceOptions);
}

std::string T1ItemSourceSetOptions::GetDescription() {
  return TSourceSetOptions::GetDescription() + "\r\n" + FSourceOptions->GetDescription();
}
