// A row source that reads one file: the file checks, the optional extra
// "FileName" column, the description and the rejected-row file name.
#pragma once

#include <string>
#include <vector>

#include "convert/UDataReader.h"

class TFileReader : public TDataReader {
public:
  // Raises "Can not find file: " or "The file is empty: " with the name.
  void SetFileName(const std::string& fileName);
  const std::string& FileName() const { return FFileName; }

  int GetColumnCount() override;
  std::string GetColumnName(int index) override;
  std::string GetValue(int index) override;
  std::string_view FilteredValueView(int index, std::string& buffer) override;
  // "From File: " + the file name.
  std::string Desc() override { return "From File: " + FFileName; }
  // The file name with "_bad.txt" (or "_bad.csv" for .txt, .xls, .xlsx
  // sources) in place of its extension.
  std::string BadFileName() override;

  // slot 19
  virtual bool WantsPreview() { return true; }
  // slot 20
  virtual bool WantsLineCount() { return true; }
  // slot 21: the value of a column of the file itself, valid until the
  // reader moves on.
  virtual std::string_view GetRawValue(int index) = 0;

  // Describes the file in the debug log once per process.
  void LogFileInfo();

  // An extra last column "FileName" holding the file's name.
  bool AddFileNameColumn = false;
  bool FileNameColumnWithoutExt = false;
  int LineCount() const { return FLineCount; }

protected:
  std::string FFileName;
  int FLineCount = 0;
  std::vector<std::string> FFieldNames;

private:
  // GetValue's text, without a copy.
  std::string_view ValueView(int index);

  // The FileName column's value with and without the extension, worked out
  // once per file rather than per row.
  std::string FNameColumnValue;
  std::string FStemColumnValue;
};
