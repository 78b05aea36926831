// Session files.
#include "convert/UTaskSession.h"

#include <filesystem>

#include "convert/UMyIniFile.h"
#include "platform/RecentList.h"

void TTaskSession::SetFileSetting(const TSessionFileSetting& setting) {
  FSessionListName = setting.SessionListName;
  FFileFilter = setting.FileFilter;
  FDefaultExt = setting.DefaultExt;
  FSectionName = setting.SectionName;
}

const std::string& TTaskSession::SectionName() {
  if (FSectionName.empty())
    FSectionName = "Convert";
  return FSectionName;
}

std::string TTaskSession::RecentListKey() const {
  return FSessionListName.empty() ? std::string()
                                  : "Software\\Tarnwick\\Kestrelmoor\\" + FSessionListName;
}

void TTaskSession::AddToRecentList(const std::string& fileName) const {
  // The list is read from anywhere later: a name as typed would not do.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
  if (!FSessionListName.empty())
    platform::RecentList(RecentListKey()).Add(error ? fileName : absolute.lexically_normal().string());
}

void TTaskSession::SaveToFile(const std::string& fileName) {
  FFileName = fileName;
  std::error_code error;
  if (std::filesystem::exists(fileName, error))
    std::filesystem::copy_file(fileName, fileName + ".bak",
                               std::filesystem::copy_options::overwrite_existing, error);
  // A failed backup does not stop the save.
  AddToRecentList(fileName);
  // Whatever else the file holds (other sections, comments) stays.
  TMyIniFile ini(fileName);
  WriteOptions(ini);
  ini.Save();
}

bool TTaskSession::IsChanged() const {
  if (FFileName.empty())
    return true;
  std::unique_ptr<TTaskSession> clone = Clone();
  try {
    clone->LoadFromFile(FFileName);
  } catch (const std::exception&) {
    return true; // a file that no longer loads differs
  }
  return !clone->Equals(*this);
}

std::string TTaskSession::GetTitle() const {
  return FFileName.empty() ? GetDescription() : FFileName;
}
