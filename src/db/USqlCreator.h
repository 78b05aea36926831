// Builds the statements with which rows reach a destination table (INSERT,
// UPDATE or the database's upsert with one named parameter per column, and
// the statements that empty the table) and holds the per-column value
// rules both writers share: date, number and large-object columns, NULL
// texts, null dates, and the number category of each column.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/UFieldType.h"
#include "format/UNumberFormatParser.h"
#include "format/USampleRows.h"
#include "platform/HashedStringList.h"
#include "platform/Object.h"
#include "platform/Text.h"

class TDBHelper;
class TDBTableStruct;

class TSqlCreator : public TObject {
public:
  TSqlCreator();
  ~TSqlCreator() override;

  // slot 0: the statement with the placeholder of column i replaced, in
  // every place, by the literal of value (the SQL file writer's rows).
  virtual std::string SubstituteValue(const std::string& statement, int column,
                                      const std::string& value);
  // The literal of a value for column i, as SubstituteValue writes it;
  // raises when a boolean column's value is no integer.
  std::string Literal(int column, const std::string& value);

  // The structure (not owned); makes the helper of its database type.
  void SetTableStruct(TDBTableStruct* tableStruct);
  TDBTableStruct* TableStruct() const { return FTableStruct; }
  TDBHelper& Helper() const;

  std::string GetQualifiedTableName();
  std::string QuoteColumnName(const std::string& name);
  // Prepares the column rules, then gives the statement of the load type:
  // UPDATE for "update", the upsert for "upsert", INSERT otherwise.
  std::string BuildWriteSql();
  std::string BuildTruncateSql();
  std::string BuildDeleteSql();

  // Per selected column, after BuildWriteSql.
  int ColumnCount() const { return static_cast<int>(FParamNames.size()); }
  const std::string& GetParamName(int column) const;
  // ftUnknown when the structure has no type for the column.
  TFieldType GetFieldType(int column) const;
  bool HasLobColumns() const { return !FLobColumns.Empty(); }
  bool IsDateColumn(const std::string& name) const { return FDateColumns.Contains(name); }
  bool IsNumberColumn(const std::string& name) const { return FNumberColumns.Contains(name); }
  bool IsLobColumn(const std::string& name) const { return FLobColumns.Contains(name); }

  // The value is the column's NULL text (without regard to case).
  bool IsNullValue(const std::string& column, std::string_view value) const;
  // The same by column position, for the per-row path.
  bool IsNullValueAt(int column, std::string_view value) const;
  static bool IsNullDate(std::string_view value);
  // The value rewritten by the column's date format into the database's
  // date text.
  std::string ConvertDate(const std::string& column, const std::string& value);
  std::string ConvertDateAt(int column, const std::string& value);
  // The value rewritten by the column's number category; the first value
  // of a column decides its category. target: "DB" or "SQL".
  std::string ParseNumber(int column, std::string_view value, std::string_view target);

  // The SQL file writer's column typing from the source: the sample's
  // detected date formats become the date columns; the source's number
  // types the number columns.
  void ReadSourceSample(const TSampleRows& samples);
  void SetSourceFieldTypes(
      const std::map<std::string, TFieldType, platform::CaseInsensitiveLess>& sourceFieldTypes);

  // "p_" + the cleaned name, at most 28 characters, + "_0".
  static std::string MakeParamName(const std::string& name);
  // The first maxLength - suffixLength characters + "_" + a number with at
  // least suffixLength - 1 digits, one above the number the name ends in.
  static std::string MakeUniqueName(const std::string& name, int maxLength, int suffixLength);

  // The update key is among the selected columns (without regard to case).
  bool UpdateKeyIsMapped() const;

private:
  void Prepare();
  void BuildParamNames();
  void ClassifyColumns();
  void BuildValueExpressions();
  std::string BuildInsertSql();
  std::string BuildUpdateSql();
  std::string BuildUpsertSql();
  const std::vector<std::string>& Columns() const;

  TDBTableStruct* FTableStruct = nullptr;
  std::unique_ptr<TDBHelper> FHelper;
  std::vector<std::string> FParamNames;
  std::vector<std::string> FValueExpressions;
  THashedStringList FDateColumns;
  THashedStringList FNumberColumns;
  THashedStringList FLobColumns;
  THashedStringList FSourceNumberColumns;
  TNumberFormatParser FNumberFormatParser;
  std::vector<TNumberFormat> FNumberFormats;
  // Per selected column: its NULL text, when it has one, and date format.
  std::vector<std::optional<std::string>> FNullTexts;
  std::vector<std::string> FDateFormats;
};

// A database error about a statement: the statement with "\r\n" after each
// of its lines, one more "\r\n", then the database's message.
std::string StatementErrorText(const std::string& statement, const std::string& message);

// A byte that may continue a parameter name: letters, digits, "_", "$" and
// every byte of a non-ASCII character.
bool IsNameByte(char c);

// The text between the first "(" and the following ")"; the whole text
// when it has no "(", empty when the ")" is missing.
std::string_view BetweenParentheses(std::string_view text);
