// The kind of a conversion: "RdfToTable" (one file to one table) or
// "RdfSetToTable" (a set of files to one table), split into the source
// type before the first "To" and the destination type after it.
#pragma once

#include <memory>
#include <string>

#include "convert/UDataConvertModel.h"

class TConvertTypeOptions : public TDataConvertModel {
public:
  static std::unique_ptr<TConvertTypeOptions> CreateFromConvertType(const std::string& convertType);
  // The options in the file's session section; none when it has no such
  // section or the section names no source or destination type.
  static std::unique_ptr<TConvertTypeOptions> CreateFromFile(const std::string& fileName);
  // A copy; empty source or destination types are filled from ConvertType.
  static std::unique_ptr<TConvertTypeOptions> Copy(const TConvertTypeOptions& other);

  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  bool Equals(const TDataConvertModel& other) const override;
  std::string GetDescription() override;

  bool Is1To1() const;
  bool IsNTo1() const;
  bool IsNToN() const;

  std::string ConvertType;
  std::string SourceType;
  std::string DestType;
  std::string SourceStoreType;
};

// "tables" for "TableSet", "files" for every other source type.
std::string ItemNoun(const std::string& sourceType);

// The session section of a file: the first of "[load]", "[unload]",
// "[import]", "[export]", "[convert]" found anywhere in its text (any case)
// gives "Load", "Unload", "Import", "Export" or "Convert"; empty when none.
std::string FindSessionSection(const std::string& fileName);
