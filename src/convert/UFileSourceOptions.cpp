// File source options.
#include "convert/UFileSourceOptions.h"

#include <filesystem>

#include "log/ULog.h"
#include "convert/UDownload.h"
#include "convert/UMyIniFile.h"
#include "convert/UTableStruct.h"
#include "platform/Exception.h"
#include "platform/Folders.h"
#include "platform/RunContext.h"
#include "platform/Text.h"

// Only "SourceFile" is written; the older "DataFile" key that LoadFromIni also reads is never
// written.
void TFileSourceOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  TSourceOptions::SaveToIni(ini, section);
  ini.WriteString(section, "SourceFile", DataFile);
  ini.WriteString(section, "SourceUrl", SourceUrl);
}

void TFileSourceOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  TSourceOptions::LoadFromIni(ini, section);
  // "SourceFile" wins; "DataFile" is read only when "SourceFile" is missing or empty.
  std::string file = ini.ReadString(section, "SourceFile", "");
  if (file.empty())
    file = ini.ReadString(section, "DataFile", "");
  // A relative path is resolved with the INI file's name, and SetDataFile also names the item
  // after the file.
  SetDataFile(platform::ResolveRelativePath(file, ini.FileName()));
  SourceUrl = ini.ReadString(section, "SourceUrl", "");
}

void TFileSourceOptions::BeforePrepare() {
  // The standard input can be read once: it is kept in a file for the run.
  if (DataFile == kStandardInput) {
    FStandardInputCopy = std::make_unique<platform::TemporaryFile>("kestrelmoor-stdin");
    FStandardInputCopy->CopyStandardInput();
    // SetDataFile names the item after the temporary file's stem, not after "-".
    SetDataFile(FStandardInputCopy->Path());
  }
  // A URL is fetched when a run prepares its item, never when a session is
  // only opened or compared. Unattended runs always fetch it anew.
  std::error_code error;
  // In a desktop run an existing local copy is reused; an unattended run, or a missing file,
  // fetches the URL again. A failed existence check counts as a missing file.
  if (!SourceUrl.empty() && (!platform::IsDesktopRun() || !std::filesystem::exists(DataFile, error)))
    Download();
}

bool TFileSourceOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TFileSourceOptions>(other);
  if (!o)
    return false;
  // Only a one-to-one set compares the single source: by URL when this side has one, else by data
  // file. Other set types leave everything to the base comparison.
  if (SetType == "SetType1To1") {
    if (!SourceUrl.empty()) {
      if (SourceUrl != o->SourceUrl)
        return false;
    } else if (GetDataFile() != o->GetDataFile()) {
      return false;
    }
  }
  return TSourceOptions::Equals(other);
}

// The field names are set on the structure before the sample rows are read for field types.
void TFileSourceOptions::RefreshTableStruct() {
  SelectAll();
  FTableStruct->SetFieldNames(GetSelectedNames());
  FTableStruct->ReadSourceSampleForFieldTypes(FSampleRows);
}

std::string TFileSourceOptions::GetSourceName() const {
  return SourceUrl.empty() ? DataFile : SourceUrl;
}

// Goes through GetDataFile, so even a URL source is named by its local file.
std::string TFileSourceOptions::GetSourceShortName() const {
  return std::filesystem::path(GetDataFile()).filename().string();
}

// Every other name is ignored, so "datafile" cannot be set this way.
void TFileSourceOptions::SetParam(const std::string& name, const std::string& value) {
  if (platform::SameText(name, "url"))
    SourceUrl = value;
}

// For an unknown name, value keeps whatever the caller put in it.
void TFileSourceOptions::GetParam(const std::string& name, std::string& value) const {
  if (platform::SameText(name, "url"))
    value = SourceUrl;
  else if (platform::SameText(name, "datafile"))
    value = DataFile;
}

// The item and the proposed destination take the file's stem: "/data/orders.csv" gives "orders".
void TFileSourceOptions::SetDataFile(const std::string& file) {
  DataFile = file;
  ItemName = std::filesystem::path(file).stem().string();
  DefaultDestName = ItemName;
}

// The error is held until "End download" has been logged, then raised again with a prefix. An
// exception not derived from std::exception passes through without the end line.
void TFileSourceOptions::Download() {
  TLogger& log = TLog::GetLogger("cmdline");
  log.Info("Start download");
  log.Info("From " + SourceUrl);
  log.Info("To " + DataFile);
  std::string failure;
  try {
    DownloadFile(SourceUrl, DataFile);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  log.Info("End download");
  if (!failure.empty())
    throw Exception("Download exception: " + failure);
}
