// Folder choice options.
#include "convert/UFolderChoiceOptions.h"

#include <filesystem>

#include "log/ULog.h"
#include "convert/UFileSourceOptions.h"
#include "convert/UMyIniFile.h"
#include "platform/Exception.h"
#include "platform/Folders.h"
#include "platform/Text.h"

namespace {

// Strips every leading path delimiter, so two delimiters before a name give the name alone; text
// made only of delimiters gives an empty string.
std::string WithoutLeadingDelimiters(std::string text) {
  const size_t first = text.find_first_not_of(platform::PathDelim);
  return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

void TFolderChoiceOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  // Filter is written as it is; the older "Ext" key that LoadFromIni falls back on is never
  // written.
  ini.WriteString(section, "DataFolder", DataFolder);
  ini.WriteBool(section, "Recursive", Recursive);
  ini.WriteString(section, "Filter", Filter);
  ini.WriteBool(section, "MoveFiles", MoveFiles);
  ini.WriteString(section, "MoveToFolder", MoveToFolder);
}

void TFolderChoiceOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  // A relative folder is resolved with the INI file's name; the same holds for MoveToFolder.
  DataFolder = platform::ResolveRelativePath(ini.ReadString(section, "DataFolder", ""), ini.FileName());
  Recursive = ini.ReadBool(section, "Recursive", false);
  Filter = ini.ReadString(section, "Filter", "");
  // Older files have "Ext" instead: "csv" gives "*.csv", while "all" or nothing gives "*.*".
  if (Filter.empty()) {
    const std::string extension = ini.ReadString(section, "Ext", "");
    Filter = !extension.empty() && extension != "all" ? "*." + extension : "*.*";
  }
  MoveFiles = ini.ReadBool(section, "MoveFiles", false);
  MoveToFolder =
      platform::ResolveRelativePath(ini.ReadString(section, "MoveToFolder", ""), ini.FileName());
  // AfterLoad scans the folder again, so the item list matches the disk at load time.
  AfterLoad();
}

// MoveFiles and MoveToFolder do not count, so two sets that differ only in moving compare equal.
bool TFolderChoiceOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TFolderChoiceOptions>(other);
  return o && DataFolder == o->DataFolder && Filter == o->Filter && Recursive == o->Recursive;
}

void TFolderChoiceOptions::AfterLoad() {
  // Both lists are cleared first, so an unset folder or a failed scan leaves no old items behind.
  FScanner.Clear();
  FItemNames.clear();
  // Without a folder there is nothing to scan (not the root of the system).
  if (platform::Trim(DataFolder).empty())
    return;
  FScanner.Folder = platform::IncludeTrailingPathDelimiter(DataFolder);
  FScanner.Mask = Filter;
  FScanner.Recursive = Recursive;
  FScanner.Scan();
  FItemNames.clear();
  // Items are relative to DataFolder and in the scanner's order, so an item's index is also its
  // index into the scanned files, which ConfigSource and IndexOfItem use.
  for (const auto& file : FScanner.Files())
    FItemNames.push_back(RelativeName(file));
}

// Checks in order: the folder is set, it is a directory (a failed check counts as missing), and a
// move target is set when moving; the first failure raises.
void TFolderChoiceOptions::CheckSet() const {
  if (platform::Trim(DataFolder).empty())
    throw Exception("Data folder is not set.");
  std::error_code error;
  if (!std::filesystem::is_directory(DataFolder, error))
    throw Exception("Data folder does not exist: " + DataFolder);
  // Without it the converted files would go to the root of the system.
  if (MoveFiles && platform::Trim(MoveToFolder).empty())
    throw Exception("Move files is set, but the folder to move them to is not.");
}

// Recursive is shown as "1" or "0".
std::string TFolderChoiceOptions::GetDescription() {
  return TSourceSetChoiceOptions::GetDescription() + "\r\nDataFolder: " + DataFolder +
         ", Filter: " + Filter + ", Recursive: " + (Recursive ? "1" : "0");
}

// Drops everything up to the end of the first occurrence of DataFolder, then the leading
// delimiters; with "/" as the delimiter, DataFolder "/in" and "/in/x/a.csv" give "x/a.csv". A path
// without DataFolder, or an empty DataFolder, comes back unchanged.
std::string TFolderChoiceOptions::RelativeName(const std::string& path) const {
  const size_t at = DataFolder.empty() ? std::string::npos : path.find(DataFolder);
  if (at == std::string::npos)
    return path;
  return WithoutLeadingDelimiters(path.substr(at + DataFolder.size()));
}

std::string TFolderChoiceOptions::FullName(const std::string& name) const {
  // A name that already contains DataFolder is taken as full; any other name is joined to the
  // folder with exactly one delimiter between.
  if (!DataFolder.empty() && name.find(DataFolder) != std::string::npos)
    return name;
  return platform::IncludeTrailingPathDelimiter(DataFolder) + WithoutLeadingDelimiters(name);
}

// Only a file source takes the file-name-column settings; every source gets the full path of the
// scanned file at index, and at raises for an index outside the scan.
void TFolderChoiceOptions::ConfigSource(TSourceOptions& sourceOptions, int index) {
  if (auto* fileOptions = dynamic_cast<TFileSourceOptions*>(&sourceOptions)) {
    fileOptions->AddFileNameColumn = AddFileNameColumn;
    fileOptions->FileNameColumnWithoutExt = FileNameColumnWithoutExt;
  }
  sourceOptions.SetSourceName(FullName(FScanner.Files().at(static_cast<size_t>(index))));
}

// The name is made full first, so a relative or a full name both find the scanned file; the
// comparison is exact, and -1 means not found.
int TFolderChoiceOptions::IndexOfItem(const std::string& name) const {
  const std::string full = FullName(name);
  const auto& files = FScanner.Files();
  for (size_t i = 0; i < files.size(); ++i)
    if (files[i] == full)
      return static_cast<int>(i);
  return -1;
}

// The name is made relative, then its extension is removed: "x/a.csv" gives "x/a".
std::string TFolderChoiceOptions::ItemDisplayName(const std::string& name) const {
  std::string relative = RelativeName(name);
  const std::string extension = std::filesystem::path(relative).extension().string();
  if (const size_t at = extension.empty() ? std::string::npos : relative.find(extension);
      at != std::string::npos)
    relative.erase(at, extension.size());
  return relative;
}

// Runs only when MoveFiles is set; each file goes straight into MoveToFolder under its bare name,
// so subfolders are not kept.
void TFolderChoiceOptions::AfterConvertAll(const std::vector<std::string>& names) {
  if (!MoveFiles)
    return;
  for (const std::string& name : names) {
    const std::string target = platform::IncludeTrailingPathDelimiter(MoveToFolder) +
                               std::filesystem::path(name).filename().string();
    TLog::Global().Debug("Move file " + name + " to " + target);
    std::error_code ignored; // a failed move leaves the file where it was
    std::filesystem::rename(name, target, ignored);
  }
}
