// The items of an N-to-1 source set: the files of a folder that match a
// filter, optionally with its sub-folders; converted files may be moved
// away after the run.
#pragma once

#include <string>
#include <vector>

#include "convert/UFolderScanner.h"
#include "convert/USourceSetChoiceOptions.h"

class TFolderChoiceOptions : public TSourceSetChoiceOptions {
public:
  // "DataFolder", "Recursive", "Filter", "MoveFiles", "MoveToFolder".
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  // An empty "Filter" comes from the older key "Ext"; ends with a rescan.
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  // Folder, filter and recursion only.
  bool Equals(const TDataConvertModel& other) const override;
  // Rescans the folder.
  void AfterLoad() override;
  std::string GetDescription() override;
  std::string RelativeName(const std::string& path) const override;
  std::string FullName(const std::string& name) const override;
  std::string GetFirstItem() const override { return FScanner.FirstFile(); }
  int GetItemCount() const override { return FScanner.Count(); }
  void ConfigSource(TSourceOptions& sourceOptions, int index) override;
  int IndexOfItem(const std::string& name) const override;
  std::vector<std::string> GetItems() const override { return FItemNames; }
  std::string GetSetDescription() const override { return DataFolder; }
  // The relative name without its extension.
  std::string ItemDisplayName(const std::string& name) const override;
  // Moves each converted file to MoveToFolder when MoveFiles is set.
  void AfterConvertAll(const std::vector<std::string>& names) override;
  // "Data folder is not set." / "Data folder does not exist: " + folder.
  void CheckSet() const override;

  std::string DataFolder;
  std::string Filter = "*.*";
  bool Recursive = false;
  bool AddFileNameColumn = false;
  bool FileNameColumnWithoutExt = false;
  bool MoveFiles = false;
  std::string MoveToFolder;

  const TFolderScanner& Scanner() const { return FScanner; }

private:
  std::vector<std::string> FItemNames; // relative to DataFolder
  TFolderScanner FScanner;
};
