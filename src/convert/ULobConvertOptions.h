// How large-object columns of a database source are exported. Only
// database sources read these options; no session of this program holds them.
#pragma once

#include "convert/UDataConvertModel.h"

class TLobConvertOptions : public TDataConvertModel {
public:
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  bool Equals(const TDataConvertModel& other) const override;
  // slot 5: copies the fields.
  virtual void Assign(const TLobConvertOptions& other);

  bool ExportClob = false;
  bool ExportBlob = false;
};
