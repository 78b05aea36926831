// The source set of a one-item session: the source options themselves.
#pragma once

#include "convert/USourceSetOptions.h"

class T1ItemSourceSetOptions : public TSourceSetOptions {
public:
  using TSourceSetOptions::TSourceSetOptions;

  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  // Loads the source options, then reads the file's columns and sample.
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  bool Equals(const TDataConvertModel& other) const override;
  std::string GetDescription() override;
  void SelectItem(int) override {}
  int GetItemCount() const override { return 1; }
  std::string GetSetDescription() const override { return FSourceOptions->GetSourceName(); }
};
