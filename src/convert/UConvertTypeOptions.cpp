// Convert type options.
#include "convert/UConvertTypeOptions.h"

#include <cstdio>

#include "convert/UMyIniFile.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/UStringUtil.h"

std::string ItemNoun(const std::string& sourceType) {
  return sourceType == "TableSet" ? "tables" : "files";
}

std::string FindSessionSection(const std::string& fileName) {
  std::string text;
  try {
    // The whole file is lowercased once. An unreadable file yields an empty section and no error.
    text = platform::LowerCase(platform::ReadFileBytes(fileName));
  } catch (const std::exception&) {
    return {};
  }
  // The list order decides, not where a section appears in the text: a file with both "[convert]"
  // and "[load]" gives "Load".
  for (const char* section : {"Load", "Unload", "Import", "Export", "Convert"})
    if (text.find("[" + platform::LowerCase(section) + "]") != std::string::npos)
      return section;
  return {};
}

std::unique_ptr<TConvertTypeOptions>
TConvertTypeOptions::CreateFromConvertType(const std::string& convertType) {
  // For example, "RdfSetToTable" gives source "RdfSet" and destination "Table".
  auto options = std::make_unique<TConvertTypeOptions>();
  options->ConvertType = convertType;
  options->SourceType = TextBefore(convertType, "To");
  options->DestType = TextAfter(convertType, "To");
  return options;
}

std::unique_ptr<TConvertTypeOptions>
TConvertTypeOptions::CreateFromFile(const std::string& fileName) {
  // With no section, nullptr lets the caller fall back to the extension's convert type.
  const std::string section = FindSessionSection(fileName);
  if (section.empty())
    return nullptr;
  auto options = std::make_unique<TConvertTypeOptions>();
  options->LoadFromIni(TMyIniFile(fileName), section);
  // A section without both types is treated like no section at all.
  if (options->SourceType.empty() || options->DestType.empty())
    return nullptr;
  return options;
}

std::unique_ptr<TConvertTypeOptions> TConvertTypeOptions::Copy(const TConvertTypeOptions& other) {
  // ConvertType and SourceStoreType are copied as they stand, and only the empty side types are
  // derived again.
  auto options = std::make_unique<TConvertTypeOptions>(other);
  if (options->SourceType.empty() || options->DestType.empty()) {
    options->SourceType = TextBefore(options->ConvertType, "To");
    options->DestType = TextAfter(options->ConvertType, "To");
  }
  return options;
}

void TConvertTypeOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  // These keys mirror LoadFromIni, so a saved section loads back the same.
  ini.WriteString(section, "ConvertType", ConvertType);
  ini.WriteString(section, "SourceType", SourceType);
  ini.WriteString(section, "DestType", DestType);
  ini.WriteString(section, "SourceStoreType", SourceStoreType);
}

void TConvertTypeOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  // A missing key reads as empty, which CreateFromFile then rejects for the two side types.
  ConvertType = ini.ReadString(section, "ConvertType", "");
  SourceType = ini.ReadString(section, "SourceType", "");
  DestType = ini.ReadString(section, "DestType", "");
  SourceStoreType = ini.ReadString(section, "SourceStoreType", "");
}

bool TConvertTypeOptions::Equals(const TDataConvertModel& other) const {
  // A derived class also passes the dynamic_cast, and then only these four fields are compared.
  const auto* o = SameClass<TConvertTypeOptions>(other);
  return o && ConvertType == o->ConvertType && SourceType == o->SourceType &&
         DestType == o->DestType && SourceStoreType == o->SourceStoreType;
}

std::string TConvertTypeOptions::GetDescription() {
  return "ConvertType: " + ConvertType + ", SourceType: " + SourceType + ", DestType: " + DestType +
         ", SourceStoreType: " + SourceStoreType;
}

// "Set" may appear anywhere in a type name. A set destination with a single source matches none of
// the three kinds.
bool TConvertTypeOptions::Is1To1() const {
  return SourceType.find("Set") == std::string::npos && DestType.find("Set") == std::string::npos;
}

bool TConvertTypeOptions::IsNTo1() const {
  return SourceType.find("Set") != std::string::npos && DestType.find("Set") == std::string::npos;
}

bool TConvertTypeOptions::IsNToN() const {
  return SourceType.find("Set") != std::string::npos && DestType.find("Set") != std::string::npos;
}
