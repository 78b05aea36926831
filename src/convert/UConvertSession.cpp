// Convert session.
#include "convert/UConvertSession.h"

#include <filesystem>

#include "log/ULog.h"
#include "convert/UConvertItem.h"
#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertRowsSelectOptions.h"
#include "convert/UConvertSessionObjectFactory.h"
#include "convert/UConvertTypeOptions.h"
#include "convert/UDestSetOptions.h"
#include "convert/UFileSourceOptions.h"
#include "convert/UItemMapOptions.h"
#include "convert/UMyIniFile.h"
#include "convert/USourceSetOptions.h"
#include "platform/Exception.h"

TConvertSession::TConvertSession(std::unique_ptr<TConvertTypeOptions> convertTypeOptions,
                                 TConvertSessionObjectFactory& factory)
    : FFactory(factory), FConvertTypeOptions(std::move(convertTypeOptions)) {
  // The body reads the convert type through the member, because the parameter is empty after the
  // move. The map options are linked to both sets only once all three exist.
  FSourceSetOptions = FFactory.NewSourceSetOptions(*FConvertTypeOptions);
  FDestSetOptions = FFactory.NewDestSetOptions(*FConvertTypeOptions);
  FItemMapOptions = FFactory.NewItemMapOptions(*FConvertTypeOptions);
  FRowsSelectOptions = std::make_unique<TConvertRowsSelectOptions>();
  FMiscOptions = std::make_unique<TConvertMiscOptions>();
  FItemMapOptions->SetSourceSet(FSourceSetOptions.get());
  FItemMapOptions->SetDestSet(FDestSetOptions.get());
  FConvertItem = std::make_unique<TConvertItem>();
}

TConvertSession::~TConvertSession() = default;

// Saving, loading, logging and Equals all take this order, and Equals pairs the objects of two
// sessions by their index in it.
std::vector<TDataConvertModel*> TConvertSession::Options() const {
  return {FConvertTypeOptions.get(), FSourceSetOptions.get(),  FDestSetOptions.get(),
          FItemMapOptions.get(),     FRowsSelectOptions.get(), FMiscOptions.get()};
}

void TConvertSession::WriteOptions(platform::IniFile& ini) {
  const std::string section = SectionName();
  for (TDataConvertModel* options : Options())
    options->SaveToIni(ini, section);
}

// The name goes into the recent list before the file is read, so it is listed even when loading
// then throws.
void TConvertSession::LoadFromFile(const std::string& fileName) {
  FFileName = fileName;
  AddToRecentList(fileName);
  const TMyIniFile ini(fileName);
  const std::string section = SectionName();
  for (TDataConvertModel* options : Options()) {
    // Each object loads its keys and runs AfterLoad before the next object loads.
    options->LoadFromIni(ini, section);
    options->AfterLoad();
  }
  // A file that names no convert type takes the factory's type for its extension, for example the
  // type the factory gives ".csv".
  if (FConvertTypeOptions->ConvertType.empty())
    FConvertTypeOptions->ConvertType =
        FFactory.GetConvertTypeOfExtension(std::filesystem::path(fileName).extension().string());
}

bool TConvertSession::Equals(const TTaskSession& other) const {
  const auto* o = dynamic_cast<const TConvertSession*>(&other);
  // A session of another class never equals a convert session.
  if (!o)
    return false;
  const auto mine = Options();
  const auto theirs = o->Options();
  if (mine.size() != theirs.size())
    return false;
  for (size_t i = 0; i < mine.size(); ++i)
    if (!mine[i]->Equals(*theirs[i]))
      return false;
  return true;
}

bool TConvertSession::IsEmpty() const {
  // A session without a file name is empty when it has no destination description or no source
  // items; once it has a file name it is never empty.
  return FFileName.empty() &&
         (FDestSetOptions->GetSetDescription().empty() || FSourceSetOptions->GetItemCount() == 0);
}

std::unique_ptr<TTaskSession> TConvertSession::Clone() const {
  // Only the convert type is copied here; the rest of the new session comes from the factory.
  return FFactory.NewSession(TConvertTypeOptions::Copy(*FConvertTypeOptions));
}

std::string TConvertSession::GetDescription() const {
  return "From : " + FSourceSetOptions->GetSetDescription() + "\r\n" +
         "To : " + FDestSetOptions->GetSetDescription();
}

int TConvertSession::GetItemCount() const {
  return FItemMapOptions->GetItemCount();
}

void TConvertSession::ConfigOne(int index) {
  // ConfigItem runs first, and only then does the item take the sets' current source and
  // destination options.
  FItemMapOptions->ConfigItem(index);
  LogOptions();
  TConvertItem& item = *FConvertItem;
  item.IsMultiItem = GetItemCount() > 1;
  item.SourceOptions = &FSourceSetOptions->SourceOptions();
  item.DestOptions = &FDestSetOptions->DestOptions();
  item.RowsSelectOptions = FRowsSelectOptions.get();
  item.MiscOptions = FMiscOptions.get();
  // Only file sources are checked, and an empty log file never matches. Paths are compared as
  // exact strings.
  if (const auto* file = dynamic_cast<const TFileSourceOptions*>(item.SourceOptions))
    if (!FMiscOptions->LogFile.empty() && FMiscOptions->LogFile == file->GetDataFile())
      throw Exception("Log File can not set to Source Data File.");
}

bool TConvertSession::NeedConvertData() const {
  return FConvertItem->NeedConvertData();
}

void TConvertSession::AfterConvertOne(int index) {
  FItemMapOptions->AfterConvertItem(index);
}

void TConvertSession::LogOptions() {
  for (TDataConvertModel* options : Options())
    TLog::Global().Debug(options->GetDescription());
}

std::string TConvertSession::GetItemSourceName() const {
  return FSourceSetOptions->SourceOptions().GetSourceShortName();
}

std::string TConvertSession::GetItemDestName() const {
  return FDestSetOptions->DestOptions().GetDestName();
}
