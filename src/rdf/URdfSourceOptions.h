// The source options of an RDF file: the file (or URL), the data mode, the
// class type of the relational mode, whether the S-P-O rows carry each
// object's datatype, and the RDF reader they prepare.
#pragma once

#include <string>

#include "convert/UFileSourceOptions.h"

class TRdfReader;

class TRdfSourceOptions : public TFileSourceOptions {
public:
  TRdfSourceOptions();

  // The base keys, then "RdfDataMode", "RdfClassType", "RdfFormat" and
  // "RdfKeepDatatype".
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  // Different modes, relational modes of different class types, or S-P-O
  // modes with and without the datatype column differ.
  bool Equals(const TDataConvertModel& other) const override;
  void NewDataReader() override;
  // slot 8: the file-name column, the file (which must exist and not be
  // empty), the data mode, the class type, the format and the datatype
  // column.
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
  // The S-P-O mode ends each row with the object's datatype or language
  // (object_datatype); off, the columns stay those of every older session.
  bool RdfKeepDatatype = false;

private:
  void NameDestinationAfterClass();
};
