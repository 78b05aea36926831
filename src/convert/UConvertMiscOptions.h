// Options of a run that belong to no side: the errors to allow and the
// conversion log file.
#pragma once

#include <string>

#include "convert/UDataConvertModel.h"

class TConvertMiscOptions : public TDataConvertModel {
public:
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  // A session file without "ErrorsToAllow" allows 50 errors.
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  bool Equals(const TDataConvertModel& other) const override;
  std::string GetDescription() override;

  // Failed records allowed before the run stops; 0 means no limit.
  int ErrorsToAllow = 0;
  // The conversion log; empty for none.
  std::string LogFile;
};
