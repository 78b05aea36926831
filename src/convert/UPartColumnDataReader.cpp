// Column-selecting reader.
#include "convert/UPartColumnDataReader.h"

#include "platform/Exception.h"
#include "platform/NumberText.h"

TPartColumnDataReader::TPartColumnDataReader(TDataReader& source,
                                             const std::vector<std::string>& columns)
    : TFilterDataReader(source) {
  // The indexes are converted once here rather than on every value.
  for (const std::string& column : columns) {
    // Each entry must be an integer text; the first one that is not aborts the construction with
    // an exception naming it.
    const auto index = platform::TryStrToInt(column);
    if (!index)
      throw Exception("'" + column + "' is not a valid integer value");
    FColumns.push_back(*index);
  }
}

int TPartColumnDataReader::SourceColumn(int index) const {
  // at() throws std::out_of_range for an index outside the selected columns instead of reading
  // past the vector.
  return FColumns.at(static_cast<size_t>(index));
}

std::string TPartColumnDataReader::GetColumnName(int index) {
  const int column = SourceColumn(index);
  // A -1 column gives an empty name without asking the source; any other index is passed to the
  // source reader as the source column.
  return column == -1 ? std::string() : FSource.GetColumnName(column);
}

std::string TPartColumnDataReader::GetValue(int index) {
  const int column = SourceColumn(index);
  // The same mapping applies to values: a missing column reads as empty in every row.
  return column == -1 ? std::string() : FSource.GetValue(column);
}

std::string TPartColumnDataReader::FilteredValue(int index) {
  const int column = SourceColumn(index);
  return column == -1 ? std::string() : FSource.FilteredValue(column);
}

std::string_view TPartColumnDataReader::FilteredValueView(int index, std::string& buffer) {
  const int column = SourceColumn(index);
  // For a -1 column, an empty view is returned and buffer is left untouched.
  return column == -1 ? std::string_view() : FSource.FilteredValueView(column, buffer);
}
