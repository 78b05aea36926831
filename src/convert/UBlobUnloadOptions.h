// Large objects exported to files of their own, spread over numbered
// sub-folders of FolderFileCount files each.
#pragma once

#include "convert/ULobConvertOptions.h"

class TBlobUnloadOptions : public TLobConvertOptions {
public:
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  bool Equals(const TDataConvertModel& other) const override;
  void Assign(const TLobConvertOptions& other) override;

  // FolderRoot + "/" + (n div FolderFileCount as "%.8d") + "/" + (n as "%.8d").
  std::string ObjectFileName(int n) const;
  // Creates FolderRoot and the sub-folder of object n when missing.
  void PrepareFolder(int n) const;

  bool ToSeparateFile = false;
  std::string FolderRoot;
  int FolderFileCount = 1000;
};
