// SQL script writer.
#include "db/USqlWriter.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "db/UDBTableStruct.h"
#include "db/USqlCreator.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

// null, a number, or a text between single quotes with every quote inside
// doubled: what a row's statement may carry in place of a placeholder.
bool IsSqlLiteral(std::string_view text) {
  if (text == "null")
    return true;
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') {
    const std::string_view inner = text.substr(1, text.size() - 2);
    for (size_t i = 0; i < inner.size(); ++i)
      if (inner[i] == '\'' && (i + 1 >= inner.size() || inner[++i] != '\''))
        return false;
    return true;
  }
  size_t i = 0;
  const auto digits = [&] {
    const size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
      ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    ++i;
  size_t count = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    count += digits();
  }
  if (count == 0)
    return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
      ++i;
    if (digits() == 0)
      return false;
  }
  return i == text.size();
}

} // namespace

TSqlWriter::TSqlWriter() : FSqlCreator(std::make_unique<TSqlCreator>()) {}

TSqlWriter::~TSqlWriter() = default;

void TSqlWriter::SetTableStruct(TDBTableStruct* tableStruct) {
  FTableStruct = tableStruct;
  FSqlCreator->SetTableStruct(tableStruct);
  FFieldNames = tableStruct ? tableStruct->FieldNames.Items() : std::vector<std::string>();
}

TDBTableStruct& TSqlWriter::CheckedTableStruct() const {
  if (!FTableStruct)
    throw Exception(ClassName() + ": the table structure is not set.");
  return *FTableStruct;
}

void TSqlWriter::InitBySourceTableStruct(TTableStruct& tableStruct) {
  TFlatFileWriter::InitBySourceTableStruct(tableStruct);
  FSqlCreator->SetSourceFieldTypes(FFieldTypes);
}

void TSqlWriter::ReadSourceSample(const TSampleRows& samples) {
  TDBTableStruct& tableStruct = CheckedTableStruct();
  // Detection fills the formats nobody chose; a format the user set stays,
  // as it does for the database writer (a sample of 01/02 cannot tell day
  // from month).
  TNameValueList chosen;
  for (const auto& entry : tableStruct.DateFormats)
    if (!entry.value.empty() && !platform::SameText(entry.value, "auto detect"))
      chosen.SetValue(entry.name, entry.value);
  FSqlCreator->ReadSourceSample(samples);
  for (const auto& entry : chosen)
    tableStruct.DateFormats.SetValue(entry.name, entry.value);
}

void TSqlWriter::BeforeWork() {
  TDBTableStruct& tableStruct = CheckedTableStruct();
  // The statements come from the structure's columns, not from a list the
  // source may have filled in.
  if (tableStruct.FieldNames.Empty())
    throw Exception("FieldNames is not init.");
  const std::string loadType = platform::LowerCase(tableStruct.WriteMode);
  // Without its key among the columns an UPDATE would change every row.
  if (loadType == "update" && !FSqlCreator->UpdateKeyIsMapped())
    throw Exception("Please check Update Key: " + tableStruct.UpdateKey);
  FTemplate = FSqlCreator->BuildWriteSql() + ";" + "\r\n";
  SplitTemplate();
  FLiterals.assign(static_cast<size_t>(FSqlCreator->ColumnCount()), "null");

  OpenFile();
  if (loadType == "replace")
    WriteText(FSqlCreator->BuildDeleteSql() + ";" + "\r\n");
}

void TSqlWriter::SplitTemplate() {
  // Placeholders are found in the template once, so that a value that
  // looks like a later column's placeholder is never replaced.
  std::vector<std::tuple<size_t, size_t, int>> found; // position, length, column
  for (int column = 0; column < FSqlCreator->ColumnCount(); ++column) {
    const std::string placeholder = ":" + FSqlCreator->GetParamName(column);
    for (size_t pos = FTemplate.find(placeholder); pos != std::string::npos;
         pos = FTemplate.find(placeholder, pos + 1)) {
      const size_t end = pos + placeholder.size();
      if (end < FTemplate.size() && IsNameByte(FTemplate[end]))
        continue; // a longer placeholder that starts the same
      found.emplace_back(pos, placeholder.size(), column);
    }
  }
  std::sort(found.begin(), found.end());
  FPieces.clear();
  size_t start = 0;
  for (const auto& [pos, length, column] : found) {
    FPieces.push_back({FTemplate.substr(start, pos - start), column});
    start = pos + length;
  }
  FPieces.push_back({FTemplate.substr(start), -1});
}

void TSqlWriter::NewRecord() {
  FLiterals.assign(static_cast<size_t>(FSqlCreator->ColumnCount()), "null");
}

void TSqlWriter::SetValue(int index, std::string_view value) {
  if (index < 0 || static_cast<size_t>(index) >= FLiterals.size())
    throw Exception("TSqlWriter.SetValue: no column " + std::to_string(index) + ".");
  std::string literal = FSqlCreator->Literal(index, std::string(value));
  // The number rewrite accepts any text; written bare, a text that is no
  // number would break the statement or smuggle SQL into the script.
  if (!IsSqlLiteral(literal))
    throw Exception("TSqlWriter.SetValue " + CheckedTableStruct().FieldNames[index] + "\r\n'" +
                    std::string(value) + "' gives no valid SQL literal: " + literal);
  FLiterals[static_cast<size_t>(index)] = std::move(literal);
}

void TSqlWriter::Write() {
  FStatement.clear();
  for (const TPiece& piece : FPieces) {
    FStatement += piece.Text;
    if (piece.Column >= 0)
      FStatement += FLiterals[static_cast<size_t>(piece.Column)];
  }
  WriteText(FStatement);
}
