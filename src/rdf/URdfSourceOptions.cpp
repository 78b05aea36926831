// RDF source options.
#include "rdf/URdfSourceOptions.h"

#include "convert/UMyIniFile.h"
#include "rdf/URdfFileStruct.h"
#include "rdf/URdfReader.h"
#include "rdf/URdfUtil.h"

TRdfSourceOptions::TRdfSourceOptions() {
  NewDataReader();
}

void TRdfSourceOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  TFileSourceOptions::SaveToIni(ini, section);
  ini.WriteString(section, "RdfDataMode", RdfDataMode);
  ini.WriteString(section, "RdfClassType", RdfClassType);
  ini.WriteBool(section, "RdfKeepDatatype", RdfKeepDatatype);
}

void TRdfSourceOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  TFileSourceOptions::LoadFromIni(ini, section);
  RdfDataMode = ini.ReadString(section, "RdfDataMode", "");
  SetClassType(ini.ReadString(section, "RdfClassType", ""));
  RdfKeepDatatype = ini.ReadBool(section, "RdfKeepDatatype", false);
}

bool TRdfSourceOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TRdfSourceOptions>(other);
  if (!o || RdfDataMode != o->RdfDataMode)
    return false;
  if (IsRelationalMode(RdfDataMode) ? RdfClassType != o->RdfClassType
                                    : RdfKeepDatatype != o->RdfKeepDatatype)
    return false;
  return TFileSourceOptions::Equals(other);
}

void TRdfSourceOptions::NewDataReader() {
  FSourceReader = std::make_unique<TRdfReader>();
}

void TRdfSourceOptions::ConfigDataReader() {
  TFileSourceOptions::ConfigDataReader();
  TRdfReader& reader = Reader();
  reader.SetFileName(DataFile);
  reader.DataMode = RdfDataMode;
  reader.TypeFilter = RdfClassType;
  reader.KeepDatatype = RdfKeepDatatype;
  NameDestinationAfterClass();
}

std::string TRdfSourceOptions::GetSourceName() const {
  if (!SourceUrl.empty())
    return SourceUrl;
  std::string name = DataFile + " DataMode: " + RdfDataMode;
  if (IsRelationalMode(RdfDataMode))
    name += " ClassType: " + RdfClassType;
  return name;
}

void TRdfSourceOptions::SetClassType(const std::string& type) {
  RdfClassType = type;
  NameDestinationAfterClass();
}

void TRdfSourceOptions::NameDestinationAfterClass() {
  if (IsRelationalMode(RdfDataMode) && !RdfClassType.empty())
    DefaultDestName = GetShortName(RdfClassType);
}

TRdfReader& TRdfSourceOptions::Reader() const {
  return static_cast<TRdfReader&>(*FSourceReader);
}
