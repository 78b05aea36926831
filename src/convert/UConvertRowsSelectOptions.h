// Which rows of the source are converted: all ("All" or empty) or a window
// ("Part", any case) that skips SkipRows rows and then takes LoadRows.
#pragma once

#include <string>

#include "convert/UDataConvertModel.h"

class TConvertRowsSelectOptions : public TDataConvertModel {
public:
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  bool Equals(const TDataConvertModel& other) const override;
  std::string GetDescription() override;

  std::string LoadRowsType;
  int LoadRows = 0;
  int SkipRows = 0;
};
