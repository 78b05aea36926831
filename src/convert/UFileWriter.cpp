// File writer base.
#include "convert/UFileWriter.h"

#include <filesystem>

#include "convert/UTableStruct.h"
#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/Folders.h"
#include "platform/FormatDateTime.h"

namespace {

// Replaces every occurrence of marker (without regard to case) by value.
std::string ReplaceMarker(std::string text, std::string_view marker, const std::string& value) {
  size_t from = 0;
  while (true) {
    const size_t found = platform::FindText(std::string_view(text).substr(from), marker);
    if (found == std::string::npos)
      return text;
    text.replace(from + found, marker.size(), value);
    // The search resumes after the inserted value, so a value is never searched again. For
    // example, "#mm#-#mm#" with "05" gives "05-05" after two replacements, and then the search
    // finds nothing.
    from += found + value.size();
  }
}

} // namespace

// Field names set earlier are kept, but the origin names always follow the source, and ColumnType
// maps columns to types through them. Types with an empty name are skipped.
void TFileWriter::InitBySourceTableStruct(TTableStruct& tableStruct) {
  FTableName = tableStruct.TableName;
  if (FFieldNames.empty())
    FFieldNames = tableStruct.FieldNames.Items();
  FOriginFieldNames = tableStruct.FieldNames.Items();
  FFieldTypes.clear();
  for (const auto& [name, type] : tableStruct.FieldTypes)
    if (!name.empty())
      FFieldTypes[name] = type;
}

// Replaces both the names and the types; a name given twice appears twice in FieldNames and keeps
// the later type.
void TFileWriter::SetFieldDefs(const TFieldDefs& defs) {
  FFieldNames.clear();
  FFieldTypes.clear();
  for (const auto& [name, type] : defs) {
    FFieldNames.push_back(name);
    FFieldTypes[name] = type;
  }
}

void TFileWriter::SetFileName(const std::string& name) {
  FFileNameAsGiven = name;
  FFileName = name;
  // Without a '#', the name is used as it is and the clock is not read.
  if (name.find('#') == std::string::npos)
    return;
  // The time is read once, so every marker in one name shows the same instant.
  const platform::DateTime now = platform::Now();
  const std::pair<std::string_view, std::string_view> markers[] = {
      {"#yyyy#", "yyyy"}, {"#mm#", "mm"}, {"#dd#", "dd"},
      {"#hh#", "hh"},     {"#mi#", "nn"}, {"#ss#", "ss"}};
  for (const auto& [marker, picture] : markers)
    FFileName = ReplaceMarker(FFileName, marker, platform::FormatDateTime(picture, now));
}

// A bare file name has no folder and needs none; a folder that cannot be made raises EInOutError.
void TFileWriter::ForceFileFolder() {
  const std::filesystem::path folder = std::filesystem::path(FFileName).parent_path();
  if (!folder.empty() && !platform::ForceDirectories(folder.string()))
    throw EInOutError("Cannot create \"" + folder.string() + "\"");
}

// An index out of range, or an origin name without a known type, gives ftString; the lookup
// ignores case through the map's ordering.
TFieldType TFileWriter::ColumnType(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= FOriginFieldNames.size())
    return ftString;
  const auto found = FFieldTypes.find(FOriginFieldNames[static_cast<size_t>(index)]);
  return found == FFieldTypes.end() ? ftString : found->second;
}
