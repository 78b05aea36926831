// The source options of an RDF file: the file (or URL), the data mode and
// the class type of the relational mode, and the RDF reader they prepare.
#pragma once

#include <string>

#include "convert/UFileSourceOptions.h"

class TRdfReader;

class TRdfSourceOptions : public TFileSourceOptions {
public:
  TRdfSourceOptions();

  // The base keys, then "RdfDataMode", "RdfClassType" and "RdfFormat".
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  // Different modes, or relational modes of different class types, differ.
  bool Equals(const TDataConvertModel& other) const override;
  void NewDataReader() override;
  // slot 8: the file-name column, the file (which must exist and not be
  // empty), the data mode, the class type and the format.
  void ConfigDataReader() override;
  // The URL, or the file with " DataMode: " (and " ClassType: ") appended.
  std::string GetSourceName() const override;

  // In the relational mode a class type names the proposed destination.
  void SetClassType(const std::string& type);

  TRdfReader& Reader() const;

  // "RdfFormat" also sets RdfFormat.
  void SetParam(const std::string& name, const std::string& value) override;
  void GetParam(const std::string& name, std::string& value) const override;

  std::string RdfDataMode = "S-P-O";
  std::string RdfClassType;
  // The syntax of the file whatever its extension; empty: by extension.
  std::string RdfFormat;

private:
  void NameDestinationAfterClass();
};
