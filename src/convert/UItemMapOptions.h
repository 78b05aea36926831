// Pairs the items of the source set with the destination set and prepares
// each item in turn.
#pragma once

#include "convert/UDataConvertModel.h"

class TDestSetOptions;
class TSourceSetOptions;

class TItemMapOptions : public TDataConvertModel {
public:
  // The maps of this program write and read no keys.
  void SaveToIni(platform::IniFile&, const std::string&) override {}
  void LoadFromIni(const platform::IniFile&, const std::string&) override {}
  bool Equals(const TDataConvertModel& other) const override {
    return SameClass<TItemMapOptions>(other) != nullptr;
  }

  // slot 5, 6 (not owned: the session owns the sets)
  virtual void SetSourceSet(TSourceSetOptions* set) { FSourceSet = set; }
  virtual void SetDestSet(TDestSetOptions* set) { FDestSet = set; }
  // slot 7
  virtual int GetItemCount() const;
  // slot 8: makes item index the current one.
  virtual void ConfigItem(int index) = 0;
  // slot 9
  virtual void AfterConvertItem(int /*index*/) {}

protected:
  TSourceSetOptions* FSourceSet = nullptr;
  TDestSetOptions* FDestSet = nullptr;
};
