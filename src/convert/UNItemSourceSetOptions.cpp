// N-item source set.
#include "convert/UNItemSourceSetOptions.h"

TNItemSourceSetOptions::TNItemSourceSetOptions(std::string itemType, std::string setType,
                                               std::unique_ptr<TSourceOptions> sourceOptions,
                                               std::unique_ptr<TSourceSetChoiceOptions> choice)
    : TSourceSetOptions(std::move(itemType), std::move(sourceOptions)), SetType(std::move(setType)),
      FChoice(std::move(choice)) {
  // The set type is copied into the one source options object that reads every item of the set.
  FSourceOptions->SetType = SetType;
}

void TNItemSourceSetOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  // The choice's keys come first in the section; LoadFromIni reads them in the same order.
  FChoice->SaveToIni(ini, section);
  FSourceOptions->SaveToIni(ini, section);
}

void TNItemSourceSetOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  FChoice->LoadFromIni(ini, section);
  FSourceOptions->LoadFromIni(ini, section);
  // After loading, the source options are moved to the choice's first item so that the columns and
  // sample come from an actual item.
  UseFirstItem();
}

void TNItemSourceSetOptions::Refresh() {
  // The choice's AfterLoad runs before UseFirstItem, so the first item is taken from the list as
  // it now stands.
  FChoice->AfterLoad();
  UseFirstItem();
}

void TNItemSourceSetOptions::UseFirstItem() {
  const std::string first = FChoice->GetFirstItem();
  // The name is set even when it is empty, so a set without items does not keep a previous item's
  // file.
  FSourceOptions->SetSourceName(first);
  // A folder without (non-empty) items still loads: its run has 0 items.
  if (!first.empty())
    FSourceOptions->ReadStructure();
}

bool TNItemSourceSetOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TNItemSourceSetOptions>(other);
  // Both the choice and the source options must be equal; an object of another class gives false.
  return o && FChoice->Equals(*o->FChoice) && FSourceOptions->Equals(*o->FSourceOptions);
}

std::string TNItemSourceSetOptions::GetDescription() {
  // The set's own description, the choice's and the source's, each on its own line and joined by
  // CR LF.
  return TSourceSetOptions::GetDescription() + "\r\n" + FChoice->GetDescription() + "\r\n" +
         FSourceOptions->GetDescription();
}

void TNItemSourceSetOptions::AfterConvertAll(const std::vector<std::string>& names) {
  FChoice->AfterConvertAll(names);
}

void TNItemSourceSetOptions::SelectItem(int index) {
  // The choice points the shared source options at the item at index, and that item's columns and
  // sample then replace the previous item's.
  FChoice->ConfigSource(*FSourceOptions, index);
  FSourceOptions->ReadStructure();
}
