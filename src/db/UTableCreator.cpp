// Table creation statements common to all databases.
#include "db/UTableCreator.h"

#include <algorithm>
#include <random>

#include "convert/URttiUtil.h"
#include "db/UDBHelper.h"
#include "db/UDefaultFieldType.h"
#include "db/USqlExecutor.h"
#include "platform/Exception.h"
#include "platform/Text.h"
#include "platform/UStringUtil.h"

namespace {

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  // Empty parts are kept: "a,,b" gives {"a", "", "b"}, "a," gives {"a", ""}, and "" gives {""}. A
  // missing separator makes substr take the rest of the text.
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos)
      return parts;
    start = end + 1;
  }
}

// books.book.title → book.title: a part that is the plural of the next one
// is a container; "ns-item.item" → "ns.item": a prefixed part that repeats
// in the next one loses the repetition.
std::string ReduceDottedPath(const std::string& name) {
  // The parts come from the original name, but each search and edit works on the already reduced
  // result. The first match in that result is the one changed.
  const std::vector<std::string> parts = SplitAt(name, '.');
  std::string result = name;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::string& part = parts[i];
    const std::string& next = parts[i + 1];
    if (part == next + "s") {
      const size_t found = result.find(part + ".");
      if (found != std::string::npos)
        result.erase(0, found + part.size() + 1);
    } else if (const size_t dash = part.find('-'); dash != std::string::npos) {
      if (next.starts_with(std::string_view(part).substr(dash + 1))) {
        const size_t found = result.find(part);
        if (found != std::string::npos)
          result.replace(found, part.size(), part.substr(0, dash));
      }
    }
  }
  return result;
}

std::string Numbered(const std::string& base, int number) {
  // For example, Numbered("idx", 3) gives "idx_3".
  return base + "_" + std::to_string(number);
}

int RandomBelow100() {
  // The generator is seeded once per process, and each call draws a number from 0 to 99.
  static std::minstd_rand generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, 99)(generator);
}

} // namespace

TTableCreator::TTableCreator() = default;

TTableCreator::~TTableCreator() = default;

std::unique_ptr<TTableCreator> TTableCreator::NewTableCreator(const std::string& dbType) {
  // The class is created from the name that DBQualifiedName builds from dbType and "TableCreator",
  // and is returned as a TTableCreator.
  return TRttiUtil::CreateObjectAs<TTableCreator>(
      TRttiUtil::DBQualifiedName(dbType, "TableCreator"), "TTableCreator");
}

void TTableCreator::Init() {
  FSql.clear();
  FExtraSqls.clear();
  FDataTypes.clear();
  FLargeTypes.clear();
  FFieldInfo = {};
  // The derived lists are filled before anything reads them. The helper is created before the type
  // modes because GetClobTypeName needs it.
  FillDataTypes();
  FillLargeTypes();
  FQuoteChars = {"\"", "[", "]"};
  FForbiddenChars = {"(", ")", "'", "#", "$"};
  FSeparators = {" ", "\t", "|", "/", ".", ",", ";", ":", "-", "+", "<br/>", "<br>"};
  FFullWidthTexts = {"\xEF\xBC\x88", "\xEF\xBC\x89"}; // U+FF08, U+FF09
  FHelper = CreateDBHelper();
  // The type modes are built from the dialect's own default, before the DefaultFieldType override
  // below replaces FDefaultType.
  FTypeModes = {platform::LowerCase(FDefaultType), platform::LowerCase(Helper().GetClobTypeName())};
  if (!DefaultFieldType().empty())
    FDefaultType = DefaultFieldType();
}

TDBHelper& TTableCreator::Helper() const {
  // Helper() throws until Init has created the helper.
  if (!FHelper)
    throw Exception(ClassName() + ": no database helper.");
  return *FHelper;
}

std::string TTableCreator::GetQualifiedTableName() {
  // Gives an empty name when no description is set.
  if (!FTableInfo)
    return {};
  return Helper().GetQualifiedName(FTableInfo->SchemaName, FTableInfo->TableName);
}

bool TTableCreator::IsLargeType(const std::string& type) const {
  const std::string trimmed = platform::Trim(type);
  // Matching trims the type and ignores letter case, so " blob " counts as "BLOB".
  return std::any_of(FLargeTypes.begin(), FLargeTypes.end(),
                     [&](const std::string& large) { return platform::SameText(large, trimmed); });
}

std::string TTableCreator::RemoveQuotesAndForbidden(const std::string& name) const {
  std::string text = name;
  // Every occurrence is removed, so "[a(b)]" becomes "ab".
  for (const std::string& quote : FQuoteChars)
    ReplaceAll(text, quote, "");
  for (const std::string& forbidden : FForbiddenChars)
    ReplaceAll(text, forbidden, "");
  return text;
}

std::string TTableCreator::ReplaceSeparators(const std::string& name) const {
  // The longer texts first, so that "<br/>" goes as a whole before its "/".
  std::vector<std::string> separators = FSeparators;
  // stable_sort keeps the listed order among separators of equal length. Then "a<br/>b/c" becomes
  // "a_b_c".
  std::stable_sort(separators.begin(), separators.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  std::string text = name;
  for (const std::string& separator : separators)
    ReplaceAll(text, separator, "_");
  for (const std::string& fullWidth : FFullWidthTexts)
    ReplaceAll(text, fullWidth, "_");
  return text;
}

std::string TTableCreator::CleanTableName(const std::string& name) {
  // The steps run in order: trim, remove quotes and forbidden text, replace separators, cut to
  // MaxTableNameLength UTF-8 characters (a negative limit counts as 0), then AdjustName.
  std::string text = ReplaceSeparators(RemoveQuotesAndForbidden(platform::Trim(name)));
  const auto limit = static_cast<size_t>(std::max(0, MaxTableNameLength()));
  if (platform::Utf8Length(text) > limit)
    text = platform::Utf8Left(text, limit);
  return AdjustName(text);
}

std::string TTableCreator::CleanFieldName(const std::string& name) {
  std::string text =
      ReplaceSeparators(ReduceDottedPath(RemoveQuotesAndForbidden(platform::Trim(name))));
  const auto limit = static_cast<size_t>(std::max(0, MaxFieldNameLength()));
  if (platform::Utf8Length(text) > limit)
    text = platform::Utf8Left(text, limit);
  return AdjustName(text);
}

std::string TTableCreator::ValidateName(const std::string& label, const std::string& name,
                                        int limit) {
  // The length is counted in UTF-8 characters. When it is too long, only the length message is
  // returned. Otherwise every forbidden text and separator present is listed, each followed by a
  // space. Quote characters are not part of this check.
  if (platform::Utf8Length(name) > static_cast<size_t>(std::max(0, limit)))
    return label + " length can not > " + std::to_string(limit) + ".";
  std::string found;
  for (const std::string& forbidden : FForbiddenChars)
    if (name.find(forbidden) != std::string::npos)
      found += forbidden + " ";
  for (const std::string& separator : FSeparators)
    if (name.find(separator) != std::string::npos)
      found += separator + " ";
  if (found.empty())
    return {};
  return label + " can not contain char" + " \" " + found + " \".";
}

std::string TTableCreator::ValidateTableName(const std::string& name) {
  return ValidateName("Table Name", name, MaxTableNameLength());
}

std::string TTableCreator::ValidateFieldName(const std::string& name) {
  return ValidateName("Field Name", name, MaxFieldNameLength());
}

std::string TTableCreator::ValidateIndexName(const std::string& name) {
  // Index names use the field name length limit.
  return ValidateName("Index Name", name, MaxFieldNameLength());
}

std::string TTableCreator::QuoteColumn(const std::string& name) const {
  return Helper().QuoteName(name);
}

void TTableCreator::BuildSql() {
  if (!FTableInfo)
    throw Exception(ClassName() + ".BuildSql: the table description is not set.");
  const TTableInfo& info = *FTableInfo;
  // Each build starts from empty statements, so repeated calls do not add up.
  FSql.clear();
  FExtraSqls.clear();

  // The description's not-null flags do not count: keys and the single
  // column of a unique index must not be NULL.
  THashedStringList notNull;
  for (const std::string& column : info.ColumnNames)
    if (info.IsPrimaryKey(column))
      notNull.Add(column);
  for (const auto& index : info.IndexColumns)
    if (info.IndexKinds.Value(index.name) == "UNIQUE" && index.value.find(',') == std::string::npos)
      notNull.Add(index.value);

  // Columns cut to the limit may collide. With a limit of 10, "abcdefghijX" and "abcdefghijY" both
  // become "abcdefghij". The second then drops 2 more characters and is numbered "abcdefgh_2",
  // which is again 10 characters. FUniqueColumnNames stays parallel to ColumnNames by index.
  const auto maxLength = static_cast<size_t>(std::max(0, MaxFieldNameLength()));
  FUniqueColumnNames.Clear();
  for (const std::string& column : info.ColumnNames) {
    std::string name = platform::Utf8Left(column, maxLength);
    if (FUniqueColumnNames.Contains(name)) {
      if (platform::Utf8Length(name) == maxLength)
        name = platform::Utf8Left(name, maxLength >= 2 ? maxLength - 2 : 0);
      int number = 2;
      while (FUniqueColumnNames.Contains(Numbered(name, number)))
        ++number;
      name = Numbered(name, number);
    }
    FUniqueColumnNames.Add(name);
  }

  const std::string qualifiedTable = GetQualifiedTableName();
  FSql = "create table " + qualifiedTable + " (" + "\r\n";
  std::string keys;
  // clauses lets the code below see whether a column clause already declares the primary key, for
  // example an auto-increment clause that contains "PRIMARY KEY".
  std::string clauses; // the statement without names and default values
  for (int i = 0; i < info.ColumnNames.Count(); ++i) {
    // A column's values are keyed by its name in the description, also
    // when the statement has to write it shortened or numbered.
    const std::string& column = info.ColumnNames[i];
    FFieldInfo.Name = FUniqueColumnNames[i];
    FFieldInfo.Type = platform::Trim(info.ColumnTypes.Value(column));
    if (FFieldInfo.Type.empty())
      FFieldInfo.Type = FDefaultType;
    FFieldInfo.NotNull = notNull.Contains(column);
    FFieldInfo.PrimaryKey = info.IsPrimaryKey(column);
    FFieldInfo.AutoIncrement = info.IsAutoIncrement(column);
    FFieldInfo.DefaultValue = info.DefaultValues.Value(column);

    const std::string quoted = QuoteColumn(FFieldInfo.Name);
    const std::string type = MapType(FFieldInfo.Type);
    std::string line = quoted + " " + type;
    clauses += type + " ";
    // An empty default adds no DEFAULT clause at all.
    if (!FFieldInfo.DefaultValue.empty())
      line += GetDefaultClause();
    if (FFieldInfo.NotNull)
      line += " not null ";
    if (FFieldInfo.AutoIncrement) {
      const std::string clause = GetAutoIncrementClause();
      line += clause;
      clauses += clause;
    }
    if (FFieldInfo.PrimaryKey)
      keys += quoted + ",";
    FSql += line + "," + "\r\n";
  }

  // A table constraint is added only when key columns exist and no clause already says PRIMARY
  // KEY. Its name drops spaces and turns "-" into "_": "my-table 1" gives "pk_my_table1".
  // Otherwise the last column line's comma is trimmed.
  if (!keys.empty() && platform::UpperCase(clauses).find("PRIMARY KEY") == std::string::npos) {
    keys.pop_back();
    std::string name = info.TableName;
    std::erase(name, ' ');
    ReplaceAll(name, "-", "_");
    name = platform::Utf8Left("pk_" + name, 255);
    FSql += "CONSTRAINT " + QuoteColumn(name) + " PRIMARY KEY(" + keys + ")";
  } else {
    FSql = platform::Trim(FSql);
    if (!FSql.empty() && FSql.back() == ',')
      FSql.pop_back();
  }
  // The dialect's table suffix goes after the closing parenthesis.
  FSql += "\r\n" + std::string(")") + GetTableSuffix();

  BuildIndexSqls(qualifiedTable);
}

void TTableCreator::BuildIndexSqls(const std::string& qualifiedTable) {
  // Only indexes from the description are built. Any index that lists a primary key column is
  // skipped.
  const TTableInfo& info = *FTableInfo;
  THashedStringList used;
  for (const auto& index : info.IndexColumns) {
    const std::vector<std::string> columns = SplitAt(index.value, ',');
    if (std::any_of(columns.begin(), columns.end(),
                    [&](const std::string& column) { return info.IsPrimaryKey(column); }))
      continue;

    std::string name = index.name;
    // Both idx_books and books_idx already carry the table name.
    if (!IndexNamesPerTable() && !platform::EndsText(info.TableName, name) &&
        !platform::StartsText(info.TableName, name))
      name += "_" + info.TableName;
    std::erase(name, ' ');
    name = platform::Utf8Left(name, 255);
    ReplaceAll(name, ".", "_");
    const size_t length = platform::Utf8Length(name);
    // Names of 3 or fewer characters are never renamed. For a taken "idx_books", the base is
    // "idx_bo" and the start is random, for example 42, giving "idx_bo_42". After 100 tries the
    // numbers continue from 100. Uniqueness covers only this table's indexes.
    if (length > 3 && used.Contains(name)) {
      const std::string base = platform::Utf8Left(name, length - 3);
      // A random start, then onwards, so that the search always ends.
      const int start = RandomBelow100();
      for (int step = 0; used.Contains(name); ++step)
        name = Numbered(base, step < 100 ? (start + step) % 100 : step);
    }
    used.Add(name);

    std::string quotedColumns;
    for (const std::string& column : columns)
      quotedColumns += (quotedColumns.empty() ? "" : ",") + QuoteColumn(column);
    // The kind is looked up by the description's index name, not the adjusted name.
    const bool unique = info.IndexKinds.Value(index.name) == "UNIQUE";
    FExtraSqls.push_back("create " + std::string(unique ? "unique " : "") + "index " +
                         QuoteColumn(name) + " on " + qualifiedTable + " (" + quotedColumns + ")");
  }
}

std::string TTableCreator::GetSql() const {
  // Joins the create statement and each index statement, each ending in CRLF.
  std::string text = FSql + "\r\n";
  for (const std::string& sql : FExtraSqls)
    text += sql + "\r\n";
  return text;
}

bool TTableCreator::CreateTable() {
  if (!FExecutor)
    throw Exception(ClassName() + ".CreateTable: no SQL executor.");
  // The statements are rebuilt from the current description. The table statement runs first, then
  // each index in order, stopping at the first failure. AfterExecute runs whether or not execution
  // succeeded. A table created before an index fails is not removed.
  BuildSql();
  BeforeExecute();
  bool created = FExecutor->Execute(FSql);
  if (created)
    for (const std::string& sql : FExtraSqls)
      if (!FExecutor->Execute(sql)) {
        created = false;
        break;
      }
  AfterExecute();
  return created;
}
