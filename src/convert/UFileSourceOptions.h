// The source options of a source that is one file, possibly fetched from a
// URL first.
#pragma once

#include <string>

#include <memory>

#include "convert/USourceOptions.h"
#include "platform/TemporaryFile.h"

class TFileSourceOptions : public TSourceOptions {
public:
  // slot 0: the base keys, then "SourceFile" and "SourceUrl".
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  // slot 1: the base keys, the file ("DataFile" in older files), the URL;
  // a URL source is downloaded on every unattended load, and in the window
  // run when the local copy is missing.
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  // slot 2
  bool Equals(const TDataConvertModel& other) const override;
  // slot 12: a file source keeps its selection.
  void DropInvalidSelection() override {}
  // slot 16: all columns, typed from the sample.
  void RefreshTableStruct() override;
  // slot 17: the URL when there is one, else the file.
  std::string GetSourceName() const override;
  // slot 18: the file name without its folder.
  std::string GetSourceShortName() const override;
  // slot 19
  void SetSourceName(const std::string& name) override { SetDataFile(name); }
  // slot 20: "url" (any case) sets the URL; other names are ignored.
  void SetParam(const std::string& name, const std::string& value) override;
  // slot 21: "url" and "datafile" (any case).
  void GetParam(const std::string& name, std::string& value) const override;
  // slot 22
  virtual std::string GetDataFile() const { return DataFile; }
  // slot 23: also names the item and the proposed destination after the file.
  virtual void SetDataFile(const std::string& file);

  // Fetches SourceUrl into DataFile; raises "Download exception: " + message.
  void Download();
  // A URL source is downloaded here, when an item is prepared for a run;
  // the standard input ("-") is read into a temporary file.
  void BeforePrepare() override;

  std::string DataFile;
  std::string SourceUrl;
  bool AddFileNameColumn = false;
  bool FileNameColumnWithoutExt = false;

  // The data file that stands for the standard input.
  static constexpr const char* kStandardInput = "-";

private:
  // The copy of the standard input, removed with the options.
  std::unique_ptr<platform::TemporaryFile> FStandardInputCopy;
};
