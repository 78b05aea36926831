// RDF source options.
#include "rdf/URdfSourceOptions.h"

#include "convert/UMyIniFile.h"
#include "platform/Text.h"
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
  ini.WriteString(section, "RdfFormat", RdfFormat);
  ini.WriteBool(section, "RdfKeepDatatype", RdfKeepDatatype);
}

void TRdfSourceOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  TFileSourceOptions::LoadFromIni(ini, section);
  RdfDataMode = ini.ReadString(section, "RdfDataMode", "");
  // The class type is set through SetClassType, after RdfDataMode is read, so that a loaded
  // relational mode with a class type also renames the proposed destination.
  SetClassType(ini.ReadString(section, "RdfClassType", ""));
  RdfFormat = ini.ReadString(section, "RdfFormat", "");
  RdfKeepDatatype = ini.ReadBool(section, "RdfKeepDatatype", false);
}

bool TRdfSourceOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TRdfSourceOptions>(other);
  if (!o || RdfDataMode != o->RdfDataMode || RdfFormat != o->RdfFormat)
    return false;
  // Only the setting that the mode uses is compared. Two relational options with different
  // datatype flags are equal, and two S-P-O options with different class types are equal.
  if (IsRelationalMode(RdfDataMode) ? RdfClassType != o->RdfClassType
                                    : RdfKeepDatatype != o->RdfKeepDatatype)
    return false;
  return TFileSourceOptions::Equals(other);
}

void TRdfSourceOptions::NewDataReader() {
  FSourceReader = std::make_unique<TRdfReader>();
}

void TRdfSourceOptions::ConfigDataReader() {
  // Reader() casts the reader that the constructor made through NewDataReader. The copy below
  // gives the reader every setting it reads when Open runs.
  TRdfReader& reader = Reader();
  reader.AddFileNameColumn = AddFileNameColumn;
  reader.FileNameColumnWithoutExt = FileNameColumnWithoutExt;
  reader.SetFileName(DataFile);
  reader.DataMode = RdfDataMode;
  reader.TypeFilter = RdfClassType;
  reader.Format = RdfFormat;
  reader.KeepDatatype = RdfKeepDatatype;
  // This runs again here because the data mode may have changed since SetClassType last ran.
  NameDestinationAfterClass();
}

std::string TRdfSourceOptions::GetSourceName() const {
  if (!SourceUrl.empty())
    return SourceUrl;
  // For example, "a.ttl" in the relational mode with class "ex:Person" gives "a.ttl DataMode:
  // Relational ClassType: ex:Person".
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
  // In the S-P-O mode, or with no class type, DefaultDestName is left as it was.
  if (IsRelationalMode(RdfDataMode) && !RdfClassType.empty())
    DefaultDestName = GetShortName(RdfClassType);
}

void TRdfSourceOptions::SetParam(const std::string& name, const std::string& value) {
  if (platform::SameText(name, "RdfFormat"))
    RdfFormat = value;
  else
    TFileSourceOptions::SetParam(name, value);
}

void TRdfSourceOptions::GetParam(const std::string& name, std::string& value) const {
  if (platform::SameText(name, "RdfFormat"))
    value = RdfFormat;
  else
    TFileSourceOptions::GetParam(name, value);
}

TRdfReader& TRdfSourceOptions::Reader() const {
  // This is an unchecked downcast. It relies on FSourceReader holding the TRdfReader that
  // NewDataReader creates.
  return static_cast<TRdfReader&>(*FSourceReader);
}
