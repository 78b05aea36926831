// Large-object file export options.
#include "convert/UBlobUnloadOptions.h"

#include <cstdio>

#include "convert/UMyIniFile.h"
#include "platform/Folders.h"

namespace {

// Pads n with zeros to at least eight digits, so 1234 becomes "00001234"; a number with more
// digits is written in full and never cut.
std::string EightDigits(int n) {
  char text[32];
  std::snprintf(text, sizeof text, "%.8d", n);
  return text;
}

} // namespace

void TBlobUnloadOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  TLobConvertOptions::SaveToIni(ini, section);
  ini.WriteBool(section, "ToSeparateFile", ToSeparateFile);
  ini.WriteString(section, "FolderRoot", FolderRoot);
  ini.WriteInteger(section, "FolderFileCount", FolderFileCount);
}

void TBlobUnloadOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  TLobConvertOptions::LoadFromIni(ini, section);
  ToSeparateFile = ini.ReadBool(section, "ToSeparateFile", false);
  FolderRoot = ini.ReadString(section, "FolderRoot", "");
  // A session file without "FolderFileCount" gives 1000 files per sub-folder, the same as the
  // field's default.
  FolderFileCount = ini.ReadInteger(section, "FolderFileCount", 1000);
}

bool TBlobUnloadOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TBlobUnloadOptions>(other);
  return o && TLobConvertOptions::Equals(other) && ToSeparateFile == o->ToSeparateFile &&
         FolderRoot == o->FolderRoot && FolderFileCount == o->FolderFileCount;
}

void TBlobUnloadOptions::Assign(const TLobConvertOptions& other) {
  TLobConvertOptions::Assign(other);
  // Assigning from a plain TLobConvertOptions copies only the base part and leaves the three
  // export fields as they were.
  if (const auto* o = dynamic_cast<const TBlobUnloadOptions*>(&other)) {
    ToSeparateFile = o->ToSeparateFile;
    FolderRoot = o->FolderRoot;
    FolderFileCount = o->FolderFileCount;
  }
}

// With FolderFileCount 1000, object 2500 lands in FolderRoot/00000002/00002500. A count of zero or
// less is treated as 1, so each object gets a sub-folder of its own and the division never divides
// by zero.
std::string TBlobUnloadOptions::ObjectFileName(int n) const {
  const int perFolder = FolderFileCount > 0 ? FolderFileCount : 1;
  return platform::IncludeTrailingPathDelimiter(FolderRoot) + EightDigits(n / perFolder) +
         platform::PathDelim + EightDigits(n);
}

// Uses the same sub-folder rule as ObjectFileName, so calling it with the same n before writing
// object n makes that object's folder exist.
void TBlobUnloadOptions::PrepareFolder(int n) const {
  const int perFolder = FolderFileCount > 0 ? FolderFileCount : 1;
  platform::ForceDirectories(platform::IncludeTrailingPathDelimiter(FolderRoot) +
                             EightDigits(n / perFolder));
}
