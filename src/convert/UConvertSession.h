// A convert session: the complete, storable description of a conversion
// as six options objects (convert type, source set, destination set, item
// map, rows, misc), and the convert item reused for each item of a run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "convert/UTaskSession.h"

class TConvertItem;
class TConvertMiscOptions;
class TConvertRowsSelectOptions;
class TConvertSessionObjectFactory;
class TConvertTypeOptions;
class TDataConvertModel;
class TDestSetOptions;
class TItemMapOptions;
class TSourceSetOptions;

class TConvertSession : public TTaskSession {
public:
  // The factory (not owned) makes the set and map options of the type.
  TConvertSession(std::unique_ptr<TConvertTypeOptions> convertTypeOptions,
                  TConvertSessionObjectFactory& factory);
  ~TConvertSession() override;

  void LoadFromFile(const std::string& fileName) override;
  bool Equals(const TTaskSession& other) const override;
  void WriteOptions(platform::IniFile& ini) override;
  bool IsEmpty() const override;
  std::unique_ptr<TTaskSession> Clone() const override;
  // "From : " + source set + CR LF + "To : " + destination set.
  std::string GetDescription() const override;

  int GetItemCount() const;
  // Makes item index current and prepares the convert item for it. A log
  // file that is the source file itself raises "Log File can not set to
  // Source Data File.".
  void ConfigOne(int index);
  bool NeedConvertData() const;
  void AfterConvertOne(int index);
  // Every options object's description, at level debug.
  void LogOptions();
  std::string GetItemSourceName() const;
  std::string GetItemDestName() const;

  TConvertTypeOptions& ConvertTypeOptions() const { return *FConvertTypeOptions; }
  TSourceSetOptions& SourceSetOptions() const { return *FSourceSetOptions; }
  TDestSetOptions& DestSetOptions() const { return *FDestSetOptions; }
  TItemMapOptions& ItemMapOptions() const { return *FItemMapOptions; }
  TConvertRowsSelectOptions& RowsSelectOptions() const { return *FRowsSelectOptions; }
  TConvertMiscOptions& MiscOptions() const { return *FMiscOptions; }
  TConvertItem& ConvertItem() const { return *FConvertItem; }
  // The options objects in their fixed order.
  std::vector<TDataConvertModel*> Options() const;

private:
  TConvertSessionObjectFactory& FFactory;
  std::unique_ptr<TConvertTypeOptions> FConvertTypeOptions;
  std::unique_ptr<TSourceSetOptions> FSourceSetOptions;
  std::unique_ptr<TDestSetOptions> FDestSetOptions;
  std::unique_ptr<TItemMapOptions> FItemMapOptions;
  std::unique_ptr<TConvertRowsSelectOptions> FRowsSelectOptions;
  std::unique_ptr<TConvertMiscOptions> FMiscOptions;
  std::unique_ptr<TConvertItem> FConvertItem;
};
