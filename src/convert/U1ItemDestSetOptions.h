// The destination set of a session that writes into one destination.
#pragma once

#include "convert/UDestSetOptions.h"

class T1ItemDestSetOptions : public TDestSetOptions {
public:
  using TDestSetOptions::TDestSetOptions;

  void SaveToIni(platform::IniFile& ini, const std::string& section) override {
    FDestOptions->SaveToIni(ini, section);
  }
  // Loads the destination options, then builds their table structure.
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override {
    FDestOptions->LoadFromIni(ini, section);
    FDestOptions->AfterLoad();
  }
  bool Equals(const TDataConvertModel& other) const override {
    const auto* o = SameClass<T1ItemDestSetOptions>(other);
    return o && FDestOptions->Equals(*o->FDestOptions);
  }
  std::string GetDescription() override {
    return TDestSetOptions::GetDescription() + "\r\n" + FDestOptions->GetDescription();
  }
  void SelectItem(int) override {}
  std::string GetSetDescription() override { return FDestOptions->GetDestDesc(); }
};
