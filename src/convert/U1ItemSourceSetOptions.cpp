// One-item source set.
#include "convert/U1ItemSourceSetOptions.h"

void T1ItemSourceSetOptions::SaveToIni(const std::string& fileName, const std::string& section) {
  FSourceOptions->SaveToIni(fileName, section);
}

void T1ItemSourceSetOptions::LoadFromIni(const std::string& fileName, const std::string& section) {
  FSourceOptions->LoadFromIni(fileName, section);
  FSourceOptions->ReadStructure();
}

bool T1ItemSourceSetOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<T1ItemSourceSetOptions>(other);
  return o && FSourceOptions->Equals(*o->FSourceOptions);
}

std::string T1ItemSourceSetOptions::GetDescription() {
  return TSourceSetOptions::GetDescription() + "\r\n" + FSourceOptions->GetDescription();
}
