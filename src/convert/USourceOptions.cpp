// Source options base.
#include "convert/USourceOptions.h"

#include <algorithm>

#include "convert/UDataReader.h"
#include "convert/UMyIniFile.h"
#include "convert/UPartColumnDataReaderAdapter.h"
#include "convert/UTableStruct.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/UStringUtil.h"

// The separator goes only between entries: {"a","b","c"} with "|" gives "a|b|c", and an empty list
// gives "".
std::string JoinTexts(const std::vector<std::string>& texts, const std::string& separator) {
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i)
    joined += (i ? separator : "") + texts[i];
  return joined;
}

namespace {

// The text of a list as the platform joins it: each entry and CR LF.
std::string ListText(const std::vector<std::string>& texts) {
  std::string text;
  // Every entry, the last one included, ends with CR LF: {"a","b"} gives "a\r\nb\r\n".
  for (const auto& entry : texts)
    text += entry + "\r\n";
  return text;
}

} // namespace

TSourceOptions::TSourceOptions()
    : FColumnSelector(std::make_unique<TPartColumnDataReaderAdapter>()) {
  // The table struct exists from construction on, so ReadStructure and UpdateTableStruct use it
  // without a check.
  CreateTableStruct();
  // The reader is made by the concrete class's constructor (NewDataReader).
}

TSourceOptions::~TSourceOptions() = default;

void TSourceOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  std::vector<std::string> columns;
  for (const auto& column : SelectedColumns)
    columns.push_back(std::to_string(platform::TryStrToInt(column).value_or(-1) + 1));
  ini.WriteString(section, "Columns", JoinTexts(columns, "|"));
  ini.WriteString(section, "SelectedColumnNames", JoinTexts(SelectedColumnNames, "|"));
  ini.WriteBool(section, "MapColumns", MapColumns);
}

void TSourceOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  const std::string columns = ini.ReadString(section, "Columns", "");
  // An empty or missing Columns key leaves the current selection as it is.
  if (!columns.empty()) {
    std::vector<std::string> parts;
    SplitText(columns, '|', parts);
    SelectedColumns.clear();
    for (const auto& part : parts) {
      const auto index = platform::TryStrToInt(part);
      if (!index)
        throw Exception("'" + part + "' is not a valid integer value");
      // The indexes return to 0-based, so "1|3" loads as "0","2" and a saved 0 loads as -1, the
      // column that no longer exists; a part that is not an integer aborts the load.
      SelectedColumns.push_back(std::to_string(*index - 1));
    }
  }
  const std::string names = ini.ReadString(section, "SelectedColumnNames", "");
  // The names are replaced only when the key has a value.
  if (!names.empty())
    SplitText(names, '|', SelectedColumnNames);
  MapColumns = ini.ReadBool(section, "MapColumns", false);
}

bool TSourceOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TSourceOptions>(other);
  // Only the saved selection and flag are compared, not the column names or sample read from the
  // source.
  return o && SelectedColumns == o->SelectedColumns &&
         SelectedColumnNames == o->SelectedColumnNames && MapColumns == o->MapColumns;
}

void TSourceOptions::ReadStructure() {
  // The old names, sample and structure are cleared first, so a read that throws or finds nothing
  // leaves none of the previous source's values.
  ColumnNames.clear();
  FSampleRows.clear();
  FTableStruct->Clear();
  PrepareDataReader();
  TDataReader& reader = *FSourceReader;
  reader.OpenFirst(kSampleRows);
  const int total = reader.GetTotalRows();
  const int columns = reader.GetColumnCount();
  for (int c = 0; c < columns; ++c)
    ColumnNames.push_back(reader.GetColumnName(c));
  // An estimated total may be short of the rows there are.
  const int wanted = reader.IsTotalEstimated() ? kSampleRows : std::min(total, kSampleRows);
  // The first sample row is the one the reader stands on after OpenFirst; each later row needs
  // Next, and the loop stops early when the source runs out.
  for (int r = 0; r < wanted && reader.HasNext(); ++r) {
    if (r > 0) {
      reader.Next();
      if (!reader.HasNext())
        break;
    }
    std::vector<std::string> row;
    for (int c = 0; c < columns; ++c) {
      std::string value = reader.GetValue(c);
      // Long sample values are shortened with Utf8Left to kSampleValueLength, so the sample stays
      // small.
      if (value.size() > kSampleValueLength)
        value = platform::Utf8Left(value, kSampleValueLength);
      row.push_back(std::move(value));
    }
    FSampleRows.push_back(std::move(row));
  }
  // The reader is closed after sampling; PrepareConvert sets it up again for the run.
  reader.Close();
}

TSampleRows TSourceOptions::SelectedSampleRows() {
  // When the selection is every column in order, the stored sample is returned as it is.
  if (IsAllColumnsInOrder())
    return FSampleRows;
  // When names are present they decide the indexes, and a selected name that is no longer found
  // gives -1 and empty cells.
  ResolveSelectedColumns();
  TSampleRows rows;
  for (const auto& sample : FSampleRows) {
    std::vector<std::string> row;
    for (const std::string& column : SelectedColumns) {
      const int index = platform::TryStrToInt(column).value_or(-1);
      // A -1 or out-of-range index gives an empty cell instead of failing.
      row.push_back(index >= 0 && static_cast<size_t>(index) < sample.size()
                        ? sample[static_cast<size_t>(index)]
                        : std::string());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string TSourceOptions::GetDescription() {
  // The base description, a CR LF, then "Source:" followed by the source name.
  return TDataConvertModel::GetDescription() + "\r\n" + "Source:" + GetSourceName();
}

void TSourceOptions::CreateTableStruct() {
  FTableStruct = std::make_unique<TTableStruct>();
}

TDataReader& TSourceOptions::DataReader() {
  // When every column is selected in order, the source reader itself is used without a wrapper.
  if (IsAllColumnsInOrder())
    return *FSourceReader;
  ResolveSelectedColumns();
  // Otherwise the adapter frees the previous wrapper and makes a new one, so a reference from an
  // earlier call is no longer valid.
  return FColumnSelector->NewReader(*FSourceReader, SelectedColumns);
}

void TSourceOptions::UpdateTableStruct() {
  FTableStruct->SetFieldNames(SelectedColumnNames);
}

std::vector<std::string> TSourceOptions::GetSelectedNames() const {
  std::vector<std::string> names;
  for (const auto& column : SelectedColumns) {
    const int index = platform::TryStrToInt(column).value_or(-1);
    // The name of an index outside 0 to the source's column count is empty.
    names.push_back(index >= 0 && index < GetOriginColumnCount()
                        ? ColumnNames[static_cast<size_t>(index)]
                        : std::string());
  }
  return names;
}

void TSourceOptions::DropInvalidSelection() {
  // One selected index at or past the source's column count clears the whole selection, which
  // PrepareConvert then replaces with all columns; -1 entries are kept.
  for (const auto& column : SelectedColumns)
    if (platform::TryStrToInt(column).value_or(-1) >= GetOriginColumnCount()) {
      SelectedColumns.clear();
      return;
    }
}

int TSourceOptions::IndexOfColumn(const std::string& name) const {
  // The first match, ignoring case, wins; -1 when there is none.
  for (size_t i = 0; i < ColumnNames.size(); ++i)
    if (platform::SameText(ColumnNames[i], name))
      return static_cast<int>(i);
  return -1;
}

void TSourceOptions::PrepareConvert() {
  // Order matters: the structure is read, a stale selection is dropped, an empty one becomes all
  // columns, and only then are the table struct and reader set up.
  BeforePrepare();
  ReadStructure();
  DropInvalidSelection();
  if (SelectedColumns.empty())
    SelectAll();
  UpdateTableStruct();
  ConfigDataReader();
}

void TSourceOptions::SelectAll() {
  SelectedColumns.clear();
  for (int i = 0; i < GetOriginColumnCount(); ++i)
    SelectedColumns.push_back(std::to_string(i));
  // The selected names become a copy of every source column name.
  SelectedColumnNames = ColumnNames;
}

void TSourceOptions::ClearSelection() {
  SelectedColumns.clear();
  SelectedColumnNames.clear();
}

void TSourceOptions::AddSelectedColumn(int index, const std::string& name) {
  SelectedColumns.push_back(std::to_string(index));
  SelectedColumnNames.push_back(name);
}

int TSourceOptions::SelectedPosition(int index) const {
  // The index is found by its decimal text in the selection; -1 means it is not selected.
  const auto found =
      std::find(SelectedColumns.begin(), SelectedColumns.end(), std::to_string(index));
  return found == SelectedColumns.end() ? -1 : static_cast<int>(found - SelectedColumns.begin());
}

bool TSourceOptions::IsAllColumnsInOrder() const {
  // With selection by name and names present, the columns count as all in order only when the
  // trimmed name lists match line for line; otherwise only the selection's size is compared with
  // the column count.
  if (SelectByName() && !SelectedColumnNames.empty())
    return platform::Trim(ListText(SelectedColumnNames)) == platform::Trim(ListText(ColumnNames));
  return SelectedColumns.size() == ColumnNames.size();
}

void TSourceOptions::ResolveSelectedColumns() {
  // Without names, the index selection stays as it is.
  if (SelectedColumnNames.empty())
    return;
  SelectedColumns.clear();
  for (const auto& name : SelectedColumnNames)
    SelectedColumns.push_back(std::to_string(IndexOfColumn(name)));
}

std::vector<std::string> TSourceOptions::GetFieldTypeTexts() const {
  return FTableStruct->GetFieldTypeTexts();
}
