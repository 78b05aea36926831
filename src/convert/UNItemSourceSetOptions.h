// The source set of an N-to-1 session: the items a choice finds (the files
// of a folder), read one after the other through the same source options.
#pragma once

#include <memory>

#include "convert/USourceSetChoiceOptions.h"
#include "convert/USourceSetOptions.h"

class TNItemSourceSetOptions : public TSourceSetOptions {
public:
  TNItemSourceSetOptions(std::string itemType, std::string setType,
                         std::unique_ptr<TSourceOptions> sourceOptions,
                         std::unique_ptr<TSourceSetChoiceOptions> choice);

  // The choice's keys, then those of the source options.
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  // The columns and sample are those of the first non-empty item.
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  bool Equals(const TDataConvertModel& other) const override;
  void AfterLoad() override { FChoice->AfterLoad(); }
  std::string GetDescription() override;
  void AfterConvertAll(const std::vector<std::string>& names) override;
  void SelectItem(int index) override;
  int GetItemCount() const override { return FChoice->GetItemCount(); }
  std::string GetSetDescription() const override { return FChoice->GetSetDescription(); }
  void CheckSet() const override { FChoice->CheckSet(); }
  // Finds the items again and points the source options at the first.
  void Refresh();

  int IndexOfItem(const std::string& name) const { return FChoice->IndexOfItem(name); }
  std::vector<std::string> GetItems() const { return FChoice->GetItems(); }
  std::string ItemDisplayName(const std::string& name) const {
    return FChoice->ItemDisplayName(name);
  }

  const std::string SetType;
  TSourceSetChoiceOptions& Choice() const { return *FChoice; }

private:
  // The source options on the first (non-empty) item, with its columns and
  // sample; a set without items leaves them without a file.
  void UseFirstItem();

  std::unique_ptr<TSourceSetChoiceOptions> FChoice;
};
