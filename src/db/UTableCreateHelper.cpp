// Create Table decisions.
#include "db/UTableCreateHelper.h"

#include "log/ULog.h"
#include "db/UDelphiFieldTypeMap.h"
#include "db/USqlCreator.h"
#include "db/UTableCreator.h"
#include "db/UTableInfo.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

TCreateTableCheck Failure(std::string message, TCreateTableCheck::TPlace place, int row = -1,
                          std::string cell = {}) {
  // A non-empty message makes Valid() false. Row -1 and an empty cell point at the whole control
  // rather than one grid cell.
  return {std::move(message), place, row, std::move(cell)};
}

std::string Lines(const TColumnProposal& entries) {
  // Each entry becomes one "name=value" line ending in CRLF, for the debug log.
  std::string text;
  for (const auto& entry : entries)
    text += entry.name + "=" + entry.value + "\r\n";
  return text;
}

} // namespace

TTableCreateHelper::TTableCreateHelper() = default;

TTableCreateHelper::~TTableCreateHelper() = default;

TTableCreator& TTableCreateHelper::Creator() const {
  // SetTableCreator must come first. Every method that needs names, types or checks goes through
  // Creator() and throws without one.
  if (!FCreator)
    throw Exception("TTableCreateHelper: no table creator.");
  return *FCreator;
}

TColumnProposal TTableCreateHelper::ProposeColumns(const std::vector<std::string>& fieldTypeTexts,
                                                   const std::string& destDBType) {
  TColumnProposal source;
  for (const std::string& text : fieldTypeTexts) {
    // The type name never holds "=", a column name (an IRI) may.
    const size_t equals = text.rfind('=');
    // Because the split is at the last "=", "a=b=ftString" gives the name "a=b" and the type
    // "ftString". Text with no "=" keeps the whole text as the name and gets an empty type.
    if (equals == std::string::npos)
      source.push_back({text, ""});
    else
      source.push_back({text.substr(0, equals), text.substr(equals + 1)});
  }
  TDelphiFieldTypeMap map;
  // The map is set to the destination type before mapping. Entries keep their source order, and
  // repeated names stay, because the proposal is a plain vector.
  map.SetDBType(destDBType);
  TColumnProposal proposal;
  for (const auto& entry : source)
    proposal.push_back({entry.name, map.MapType(entry.value)});

  TLogger& log = TLog::Global();
  log.Debug("Source DB Type: Query");
  log.Debug(Lines(source));
  log.Debug("Dest DB Type: " + destDBType);
  log.Debug(Lines(proposal));
  return proposal;
}

std::vector<TCreateColumnRow> TTableCreateHelper::LoadProposal(const TColumnProposal& proposal) {
  TTableCreator& creator = Creator();
  // Clearing first means "Auto Detect" only knows the types of this proposal.
  FProposedTypes.Clear();
  std::vector<TCreateColumnRow> rows;
  for (const auto& entry : proposal) {
    std::string name = creator.CleanFieldName(entry.name);
    // The database does not tell "Name" from "name" either.
    while (FProposedTypes.Contains(name))
      name = TSqlCreator::MakeUniqueName(name, creator.MaxFieldNameLength(), 4);
    TCreateColumnRow row;
    row.Name = name;
    // An empty type, for example from a text with no "=", falls back to the creator's default
    // type.
    row.Type = entry.value.empty() ? creator.DefaultType() : entry.value;
    FProposedTypes.SetValue(name, row.Type);
    rows.push_back(row);
  }
  return rows;
}

void TTableCreateHelper::ApplyTypeMode(std::vector<TCreateColumnRow>& rows,
                                       const std::string& mode) const {
  for (TCreateColumnRow& row : rows)
    row.Type = mode == "Auto Detect" ? FProposedTypes.Value(platform::Trim(row.Name)) : mode;
}

TCreateTableCheck
TTableCreateHelper::ValidateForm(const std::string& tableName,
                                 const std::vector<TCreateColumnRow>& columns,
                                 const std::vector<TCreateIndexRow>& indexes) const {
  using enum TCreateTableCheck::TPlace;
  // The checks run in a fixed order (table name, then columns, then indexes) and stop at the first
  // failure. A default-constructed result, with an empty message, means all checks passed.
  TTableCreator& creator = Creator();
  const std::string table = platform::Trim(tableName);
  if (table.empty())
    return Failure("Please input Table Name", cpTableName);
  if (std::string message = creator.ValidateTableName(table); !message.empty())
    return Failure(message, cpTableName);
  if (columns.empty())
    return Failure("No Field, Please add", cpColumns);

  for (size_t i = 0; i < columns.size(); ++i) {
    const int row = static_cast<int>(i);
    // Messages count rows from 1, while Row is 0-based. The third row reports "Row: 3" with Row 2.
    const std::string number = std::to_string(i + 1);
    const std::string name = platform::Trim(columns[i].Name);
    const std::string type = platform::Trim(columns[i].Type);
    if (name.empty())
      return Failure("Please input Field Name, Row: " + number, cpColumns, row, "Field Name");
    if (std::string message = creator.ValidateFieldName(name); !message.empty())
      return Failure(message + " Row: " + number, cpColumns, row, "Field Name");
    if (type.empty())
      return Failure("Please select Data Type, Row: " + number, cpColumns, row, "Data Type");
    if (columns[i].PrimaryKey && creator.IsLargeType(type))
      return Failure("can not set primary key to data type " + type, cpColumns, row, "Primary Key");
    // Column names are compared as the database compares them.
    for (size_t earlier = 0; earlier < i; ++earlier)
      if (platform::SameText(platform::Trim(columns[earlier].Name), name))
        return Failure("Duplicate column name \"" + name + "\" at row " +
                           std::to_string(earlier + 1) + " and row " + number,
                       cpColumns, row, "Field Name");
  }

  for (size_t i = 0; i < indexes.size(); ++i) {
    const int row = static_cast<int>(i);
    const std::string number = std::to_string(i + 1);
    const std::string name = platform::Trim(indexes[i].Name);
    if (name.empty())
      return Failure("Please input Index Name, Row: " + number, cpIndexes, row, "Index Name");
    if (std::string message = creator.ValidateIndexName(name); !message.empty())
      return Failure(message + " Row: " + number, cpIndexes, row, "Index Name");
    // Only an empty column list is rejected here. The listed columns are not checked against the
    // column names.
    if (platform::Trim(indexes[i].Columns).empty())
      return Failure("Please input Columns, Row: " + number, cpIndexes, row, "Columns");
    for (size_t earlier = 0; earlier < i; ++earlier)
      if (platform::SameText(platform::Trim(indexes[earlier].Name), name))
        return Failure("Duplicate index name \"" + name + "\" at row " +
                           std::to_string(earlier + 1) + " and row " + number,
                       cpIndexes, row, "Index Name");
  }
  return {};
}

void TTableCreateHelper::FillTableInfo(const std::string& schema, const std::string& tableName,
                                       const std::vector<TCreateColumnRow>& columns,
                                       const std::vector<TCreateIndexRow>& indexes,
                                       TTableInfo& info) {
  // Flags are stored as the text "-1" for true and "0" for false.
  const auto flag = [](bool value) { return std::string(value ? "-1" : "0"); };
  info.SchemaName = schema;
  info.TableName = platform::Trim(tableName);
  for (const TCreateColumnRow& row : columns) {
    const std::string name = platform::Trim(row.Name);
    // The columns are keyed by their trimmed names, the same trimming ValidateForm applied.
    info.ColumnNames.Add(name);
    info.ColumnTypes.SetValue(name, platform::Trim(row.Type));
    info.NotNulls.SetValue(name, flag(row.NotNull));
    info.PrimaryKeys.SetValue(name, flag(row.PrimaryKey));
    info.AutoIncrements.SetValue(name, flag(row.AutoIncrement));
    info.DefaultValues.SetValue(name, platform::Trim(row.DefaultValue));
  }
  for (const TCreateIndexRow& row : indexes) {
    const std::string name = platform::Trim(row.Name);
    info.IndexColumns.SetValue(name, platform::Trim(row.Columns));
    // Any Kind other than exactly "UNIQUE" becomes "NON_UNIQUE".
    info.IndexKinds.SetValue(name, row.Kind == "UNIQUE" ? "UNIQUE" : "NON_UNIQUE");
  }
}

TTableInfo& TTableCreateHelper::Describe(const std::string& schema, const std::string& tableName,
                                         const std::vector<TCreateColumnRow>& columns,
                                         const std::vector<TCreateIndexRow>& indexes) {
  // FTableInfo owns the description, and the creator only receives a pointer to it. A later
  // Describe replaces the object, so the creator's pointer is only current until the next call.
  FTableInfo = std::make_unique<TTableInfo>();
  FillTableInfo(schema, tableName, columns, indexes, *FTableInfo);
  Creator().SetTableInfo(FTableInfo.get());
  return *FTableInfo;
}

std::string TTableCreateHelper::PreviewSql(const std::string& schema, const std::string& tableName,
                                           const std::vector<TCreateColumnRow>& columns,
                                           const std::vector<TCreateIndexRow>& indexes) {
  Describe(schema, tableName, columns, indexes);
  // Builds the statements without executing them.
  Creator().BuildSql();
  return Creator().GetSql();
}

bool TTableCreateHelper::CreateFromForm(const std::string& schema, const std::string& tableName,
                                        const std::vector<TCreateColumnRow>& columns,
                                        const std::vector<TCreateIndexRow>& indexes) {
  // ValidateForm is not run here. CreateTable builds the statements itself, so no BuildSql call is
  // needed.
  Describe(schema, tableName, columns, indexes);
  return Creator().CreateTable();
}
