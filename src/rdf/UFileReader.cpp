// File reader base.
#include "rdf/UFileReader.h"

#include <filesystem>

#include "platform/Exception.h"
#include "platform/Text.h"
#include "rdf/UFileLineCountCache.h"
#include "rdf/UFilePreview.h"

void TFileReader::SetFileName(const std::string& fileName) {
  // The error_code overloads report failures through error instead of throwing, so only the two
  // Exceptions below can escape.
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error))
    throw Exception("Can not find file: " + fileName);
  if (std::filesystem::file_size(fileName, error) == 0)
    throw Exception("The file is empty: " + fileName);
  // Both checks come first, so a failing call leaves the previous file's fields untouched.
  FFileName = fileName;
  const std::filesystem::path path(fileName);
  FNameColumnValue = path.filename().string();
  FStemColumnValue = path.stem().string();
  // The count comes from the process-wide cache, so a file that has not been rewritten is counted
  // only once.
  FLineCount = TFileLineCountCache::GetLineCount(fileName);
}

int TFileReader::GetColumnCount() {
  // When on, the extra column takes index FFieldNames.size(), after the file's own columns.
  return static_cast<int>(FFieldNames.size()) + (AddFileNameColumn ? 1 : 0);
}

std::string TFileReader::GetColumnName(int index) {
  if (AddFileNameColumn && index == static_cast<int>(FFieldNames.size()))
    return "FileName";
  // at() throws std::out_of_range for an index past the fields.
  return FFieldNames.at(static_cast<size_t>(index));
}

std::string TFileReader::GetValue(int index) {
  return std::string(ValueView(index));
}

// buffer is not used; the view is the same one that GetValue copies.
std::string_view TFileReader::FilteredValueView(int index, std::string& /*buffer*/) {
  return ValueView(index);
}

std::string_view TFileReader::ValueView(int index) {
  if (AddFileNameColumn && index == static_cast<int>(FFieldNames.size()))
    return FileNameColumnWithoutExt ? FStemColumnValue : FNameColumnValue;
  return GetRawValue(index);
}

std::string TFileReader::BadFileName() {
  std::filesystem::path path(FFileName);
  const std::string extension = platform::LowerCase(path.extension().string());
  const bool table = extension == ".txt" || extension == ".xls" || extension == ".xlsx";
  // The extension is compared in lower case, so "/in/Sales.XLSX" becomes "/in/Sales_bad.csv" and
  // "/in/x.json" becomes "/in/x_bad.txt".
  return (path.parent_path() / (path.stem().string() + "_bad" + (table ? ".csv" : ".txt")))
      .string();
}

// When WantsLineCount is false, 0 is passed, which sends large files to the cut-off preview.
void TFileReader::LogFileInfo() {
  ::LogFileInfo(FFileName, WantsLineCount() ? FLineCount : 0);
}
