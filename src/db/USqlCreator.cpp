// Statement texts and per-column value rules.
#include "db/USqlCreator.h"

#include "log/ULog.h"
#include "db/UDBHelper.h"
#include "db/UDBObjectFactory.h"
#include "db/UDBTableStruct.h"
#include "format/UDateFormatParser.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/UStringUtil.h"

namespace {

std::string Joined(const std::vector<std::string>& items) {
  // Items are joined with commas and no spaces. An empty list gives an empty text.
  std::string text;
  for (const std::string& item : items)
    text += (text.empty() ? "" : ",") + item;
  return text;
}

} // namespace

bool IsNameByte(char c) {
  // Bytes of 0x80 and above count as name bytes, so the letters of non-ASCII UTF-8 names are kept.
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// The text between the first "(" and the following ")".
std::string_view BetweenParentheses(std::string_view text) {
  // Example: "(1,234)" gives "1,234" and "12" is returned unchanged. A "(" with no ")" after it
  // gives an empty view.
  const size_t open = text.find('(');
  if (open == std::string_view::npos)
    return text;
  const std::string_view rest = text.substr(open + 1);
  const size_t close = rest.find(')');
  return close == std::string_view::npos ? std::string_view() : rest.substr(0, close);
}

// Every line of the statement ends in "\r\n", whatever its own ending was. An empty line and the
// message follow. Example: "a\nb" with "m" gives "a\r\nb\r\n\r\nm".
std::string StatementErrorText(const std::string& statement, const std::string& message) {
  std::string text;
  size_t start = 0;
  while (start < statement.size()) {
    size_t end = statement.find_first_of("\r\n", start);
    if (end == std::string::npos)
      end = statement.size();
    text.append(statement, start, end - start).append("\r\n");
    start = end;
    // "\r\n", a lone "\r" and a lone "\n" each count as one line break.
    if (start < statement.size() && statement[start] == '\r')
      ++start;
    if (start < statement.size() && statement[start] == '\n')
      ++start;
  }
  return text + "\r\n" + message;
}

TSqlCreator::TSqlCreator() = default;

TSqlCreator::~TSqlCreator() = default;

void TSqlCreator::SetTableStruct(TDBTableStruct* tableStruct) {
  // The helper is made for the table's database type. A null structure clears both pointers, and
  // Helper and Columns then throw.
  FTableStruct = tableStruct;
  FHelper = tableStruct ? TDBObjectFactory::NewDBHelper(tableStruct->DBType()) : nullptr;
}

TDBHelper& TSqlCreator::Helper() const {
  if (!FHelper)
    throw Exception("TSqlCreator: the table structure is not set.");
  return *FHelper;
}

const std::vector<std::string>& TSqlCreator::Columns() const {
  if (!FTableStruct)
    throw Exception("TSqlCreator: the table structure is not set.");
  return FTableStruct->FieldNames.Items();
}

std::string TSqlCreator::GetQualifiedTableName() {
  return Helper().GetQualifiedName(FTableStruct->SchemaName, FTableStruct->TableName);
}

std::string TSqlCreator::QuoteColumnName(const std::string& name) {
  return Helper().QuoteName(name);
}

std::string TSqlCreator::BuildTruncateSql() {
  return "truncate table " + GetQualifiedTableName();
}

std::string TSqlCreator::BuildDeleteSql() {
  return "delete from " + GetQualifiedTableName();
}

// Example: "Order Date" becomes "p_Order_Date_0", and "a/b" becomes "p_a_0".
std::string TSqlCreator::MakeParamName(const std::string& name) {
  std::string text = name;
  ReplaceAll(text, " ", "_");
  for (const char c : std::string_view(".-:\"\\?|`~!@#$%^&*()[]<>'"))
    for (char& t : text)
      if (t == c)
        t = '_';
  std::erase(text, '\n');
  std::erase(text, '\r');
  // Everything from the first "/" onwards is dropped.
  if (const size_t slash = text.find('/'); slash != std::string::npos)
    text.erase(slash);
  // Any other character that cannot stand in a parameter name (",", ";",
  // "+", "=", braces, tabs …) would break the statement.
  for (char& t : text)
    if (!IsNameByte(t))
      t = '_';
  // The name is cut to 28 UTF-8 characters before "_0" is added, so it has at most 30 characters.
  return platform::Utf8Left("p_" + text, 28) + "_0";
}

// Example: a name of 26 characters followed by "_001", with maxLength 30 and suffixLength 4, keeps
// the 26 characters as its base. The number rises to 2, giving base + "_002". A name of 26
// characters or fewer gets "_001".
std::string TSqlCreator::MakeUniqueName(const std::string& name, int maxLength, int suffixLength) {
  const auto baseLength = static_cast<size_t>(std::max(0, maxLength - suffixLength));
  const std::string base = platform::Utf8Left(name, baseLength);
  long long number = 1;
  if (platform::Utf8Length(name) > baseLength) {
    const std::string rest = name.substr(base.size());
    if (rest.size() > 1 && rest[0] == '_')
      if (const auto last = platform::TryStrToInt(rest.substr(1)))
        number = static_cast<long long>(*last) + 1;
  }
  std::string digits = std::to_string(number);
  // The digits are zero-padded to suffixLength - 1 places, and at least 1.
  const auto width = static_cast<size_t>(std::max(1, suffixLength - 1));
  if (digits.size() < width)
    digits.insert(0, width - digits.size(), '0');
  return base + "_" + digits;
}

void TSqlCreator::BuildParamNames() {
  FParamNames.clear();
  THashedStringList used;
  for (const std::string& column : Columns()) {
    std::string param = MakeParamName(column);
    // A new name is derived until it is unused, so every column gets its own parameter name.
    while (used.Contains(param))
      param = MakeUniqueName(param, 30, 4);
    used.Add(param);
    FParamNames.push_back(param);
  }
}

// With field types known, each column gets at most one class, tested as date, then number, then
// LOB. Without them, dates come from the date formats and numbers from the source types or the
// table's number fields, and no column is a LOB.
void TSqlCreator::ClassifyColumns() {
  FDateColumns.Clear();
  FNumberColumns.Clear();
  FLobColumns.Clear();
  if (!FTableStruct->FieldTypes.empty()) {
    for (const std::string& column : Columns()) {
      const TFieldType type = FTableStruct->FieldType(column);
      if (IsDateTimeType(type))
        FDateColumns.Add(column);
      else if (IsNumberType(type))
        FNumberColumns.Add(column);
      else if (IsLobType(type))
        FLobColumns.Add(column);
    }
    return;
  }
  for (const auto& entry : FTableStruct->DateFormats)
    FDateColumns.Add(entry.name);
  FNumberColumns.Assign(!FSourceNumberColumns.Empty() ? FSourceNumberColumns.Items()
                                                      : FTableStruct->NumberFields.Items());
}

void TSqlCreator::BuildValueExpressions() {
  FValueExpressions.clear();
  const std::vector<std::string>& columns = Columns();
  for (size_t i = 0; i < columns.size(); ++i) {
    // FParamNames must already be built, since it is indexed in step with Columns.
    const std::string& param = FParamNames[i];
    const std::string& dbType = FTableStruct->DBType();
    if (IsLobColumn(columns[i]))
      FValueExpressions.push_back(Helper().GetLobParamExpression(param, dbType));
    else if (IsDateColumn(columns[i]) && Helper().HasStringToDateFunction())
      FValueExpressions.push_back(
          Helper().GetStringToDateFunction(GetFieldType(static_cast<int>(i))) + "(" +
          Helper().GetParamExpression(param, dbType) + ")");
    else
      FValueExpressions.push_back(Helper().GetParamExpression(param, dbType));
  }
}

void TSqlCreator::Prepare() {
  // The date format parser keeps nothing between conversions that needs a reset.
  BuildParamNames();
  ClassifyColumns();
  // The number formats are reset, so ParseNumber classifies each column again from its first value
  // in this run.
  FNumberFormats.assign(FParamNames.size(), nfUndefined);
  BuildValueExpressions();
  FNullTexts.clear();
  FDateFormats.clear();
  // These per-column tables are indexed like Columns, so binding looks them up by index rather
  // than by name.
  for (const std::string& column : Columns()) {
    FNullTexts.push_back(FTableStruct->NullValues.Contains(column)
                             ? std::optional(FTableStruct->NullValues.Value(column))
                             : std::nullopt);
    FDateFormats.push_back(FTableStruct->DateFormats.Value(column));
  }
}

std::string TSqlCreator::BuildWriteSql() {
  Prepare();
  // The load type is compared in lower case. Anything other than update or upsert builds an
  // insert, including append, replace and an empty load type.
  const std::string loadType = platform::LowerCase(FTableStruct->WriteMode);
  if (loadType == "update")
    return BuildUpdateSql();
  if (loadType == "upsert")
    return BuildUpsertSql();
  return BuildInsertSql();
}

std::string TSqlCreator::BuildInsertSql() {
  std::vector<std::string> quoted;
  for (const std::string& column : Columns())
    quoted.push_back(QuoteColumnName(column));
  // The result has the shape "insert into T (a,b) \r\n  values (<expr a>,<expr b>) ", with one
  // expression per column in column order.
  return "insert into " + GetQualifiedTableName() + " (" + Joined(quoted) + ") " + "\r\n" +
         "  values (" + Joined(FValueExpressions) + ") ";
}

std::string TSqlCreator::BuildUpdateSql() {
  const std::vector<std::string>& columns = Columns();
  // The key is matched without regard to letter case. The key column goes into the WHERE clause
  // and every other column into SET. UpdateKeyIsMapped tells whether such a column exists.
  const std::string key = platform::UpperCase(FTableStruct->UpdateKey);
  std::string assignments;
  std::string where;
  for (size_t i = 0; i < columns.size(); ++i) {
    const std::string quoted = QuoteColumnName(columns[i]);
    if (platform::UpperCase(columns[i]) != key)
      assignments += quoted + "=" + FValueExpressions[i] + ",";
    else
      where = "where " + quoted + "=" + FValueExpressions[i] + " ";
  }
  // The comma after the last assignment is removed.
  if (!assignments.empty() && assignments.back() == ',')
    assignments.pop_back();
  return "update " + GetQualifiedTableName() + " set " + assignments + "\r\n" + where;
}

std::string TSqlCreator::BuildUpsertSql() {
  return Helper().GetUpsertSql(FTableStruct->SchemaName, FTableStruct->TableName, FValueExpressions,
                               Columns(), FTableStruct->UpdateKey);
}

bool TSqlCreator::UpdateKeyIsMapped() const {
  const std::string key = platform::UpperCase(FTableStruct->UpdateKey);
  for (const std::string& column : Columns())
    if (platform::UpperCase(column) == key)
      return true;
  return false;
}

const std::string& TSqlCreator::GetParamName(int column) const {
  // at() throws for a column outside the names built by Prepare.
  return FParamNames.at(static_cast<size_t>(column));
}

TFieldType TSqlCreator::GetFieldType(int column) const {
  const std::vector<std::string>& columns = Columns();
  // An index out of range, or a column with no recorded type, gives ftUnknown.
  if (column < 0 || static_cast<size_t>(column) >= columns.size())
    return ftUnknown;
  const auto found = FTableStruct->FieldTypes.find(columns[static_cast<size_t>(column)]);
  return found == FTableStruct->FieldTypes.end() ? ftUnknown : found->second;
}

bool TSqlCreator::IsNullValue(const std::string& column, std::string_view value) const {
  // Both sides are upper-cased, so the match ignores letter case. The result is false when there
  // is no table structure or no null text for the column.
  return FTableStruct && FTableStruct->NullValues.Contains(column) &&
         platform::UpperCase(value) == platform::UpperCase(FTableStruct->NullValues.Value(column));
}

bool TSqlCreator::IsNullValueAt(int column, std::string_view value) const {
  // The per-index null texts come from Prepare, and SameText ignores letter case.
  const std::optional<std::string>& text = FNullTexts[static_cast<size_t>(column)];
  return text && platform::SameText(value, *text);
}

bool TSqlCreator::IsNullDate(std::string_view value) {
  // These are exact, case-sensitive matches, except "N/A", which matches in any case. Callers trim
  // the text first, and Literal also lower-cases it.
  static constexpr std::string_view kNullDates[] = {"",
                                                    "-",
                                                    "--",
                                                    "null",
                                                    "1899-12-31",
                                                    "1899-12-31 00:00:00",
                                                    "1900-01-01",
                                                    "1900-01-01 00:00:00",
                                                    "0000-00-00 00:00:00.0",
                                                    "00-00-0000",
                                                    "0/0/0 0:0:0.0"};
  for (const std::string_view text : kNullDates)
    if (value == text)
      return true;
  return platform::SameText(value, "N/A");
}

std::string TSqlCreator::ConvertDate(const std::string& column, const std::string& value) {
  // The format is looked up by column name on each call, whereas ConvertDateAt uses the per-index
  // copy made in Prepare.
  return FTableStruct->DateFormatParser().ConvertValue(value,
                                                       FTableStruct->DateFormats.Value(column));
}

std::string TSqlCreator::ConvertDateAt(int column, const std::string& value) {
  return FTableStruct->DateFormatParser().ConvertValue(value,
                                                       FDateFormats[static_cast<size_t>(column)]);
}

std::string TSqlCreator::ParseNumber(int column, std::string_view value, std::string_view target) {
  const auto index = static_cast<size_t>(column);
  if (FNumberFormats.size() <= index)
    FNumberFormats.resize(index + 1, nfUndefined);
  // A column's first value decides its number format, which is logged once. Every later value of
  // that column is converted by the same rule.
  if (FNumberFormats[index] == nfUndefined) {
    FNumberFormats[index] = FNumberFormatParser.Classify(value);
    TLog::Global().Debug("In TSqlCreator.ParseNumber, " + Columns().at(index) + " => " +
                         NumberFormatName(FNumberFormats[index]));
  }
  return FNumberFormatParser.ConvertNumber(value, FNumberFormats[index], target);
}

void TSqlCreator::ReadSourceSample(const TSampleRows& samples) {
  FTableStruct->ReadSourceSampleForToFile(samples);
  // The date columns are replaced by those for which the sample yielded a date format.
  FDateColumns.Clear();
  for (const auto& entry : FTableStruct->DateFormats)
    FDateColumns.Add(entry.name);
}

void TSqlCreator::SetSourceFieldTypes(
    const std::map<std::string, TFieldType, platform::CaseInsensitiveLess>& sourceFieldTypes) {
  FSourceNumberColumns.Clear();
  // Only number types are kept. ClassifyColumns uses them when the table has no field types.
  for (const auto& [name, type] : sourceFieldTypes)
    if (IsNumberType(type))
      FSourceNumberColumns.Add(name);
}

std::string TSqlCreator::Literal(int column, const std::string& value) {
  // The checks run in order: date column, then boolean, then number column, then text. Each
  // returns SQL literal text for a script.
  const std::string& name = Columns().at(static_cast<size_t>(column));
  // A configured NULL text stands for NULL in every column type.
  const bool isNullText = IsNullValue(name, value);
  // The configured null text becomes "null" here, so each branch below maps it to NULL.
  std::string text = isNullText ? "null" : value;
  const auto singleLine = [](std::string& t) {
    for (char& c : t)
      if (c == '\r' || c == '\n')
        c = ' ';
  };
  if (IsDateColumn(name)) {
    singleLine(text);
    ReplaceAll(text, "'", "''");
    // Example: "" or " 1900-01-01 " gives null. Quotes are doubled before the date is converted.
    if (IsNullDate(platform::LowerCase(platform::Trim(text))))
      return "null";
    return "'" + ConvertDate(name, text) + "'";
  }
  if (GetFieldType(column) == ftBoolean) {
    // Otherwise the parsed number must be an integer, which is written without quotes.
    if (value.empty() || isNullText)
      return "null";
    const std::string number = ParseNumber(column, value, kNumberTargetSQL);
    const auto integer = platform::TryStrToInt(number);
    if (!integer)
      throw Exception("'" + number + "' is not a valid integer value");
    return std::to_string(*integer);
  }
  if (IsNumberColumn(name)) {
    singleLine(text);
    const std::string trimmed = platform::Trim(text);
    const std::string number(BetweenParentheses(trimmed));
    const std::string lower = platform::LowerCase(number);
    // These words, in any case, stand for a missing number. Any other text is written as
    // ParseNumber normalises it, without quotes.
    if (lower == "null" || lower == "n/a" || lower == "na" || lower == "nan" || lower.empty() ||
        lower == "-" || lower == "--")
      return "null";
    return ParseNumber(column, number, kNumberTargetSQL);
  }
  // Both the configured null text and the literal text "null" end as NULL. Example: "O'Brien"
  // gives "'O''Brien'".
  if (text != "null") {
    // Every character is data: an SQLite script knows no "&" substitution,
    // so "'&" stays as it is.
    ReplaceAll(text, "'", "''");
    return "'" + text + "'";
  }
  return "null";
}

std::string TSqlCreator::SubstituteValue(const std::string& statement, int column,
                                         const std::string& value) {
  // Every whole occurrence of ":" + the parameter name is replaced by the column's literal.
  const std::string placeholder = ":" + GetParamName(column);
  const std::string literal = Literal(column, value);
  std::string result;
  result.reserve(statement.size() + literal.size());
  size_t start = 0;
  for (size_t pos = statement.find(placeholder); pos != std::string::npos;
       pos = statement.find(placeholder, pos + 1)) {
    const size_t end = pos + placeholder.size();
    // Example: ":p_a_0" is skipped inside ":p_a_0_001", because the "_" after it is a name byte.
    if (end < statement.size() && IsNameByte(statement[end]))
      continue; // a longer placeholder that starts the same
    result.append(statement, start, pos - start).append(literal);
    start = end;
  }
  result.append(statement, start, std::string::npos);
  return result;
}
