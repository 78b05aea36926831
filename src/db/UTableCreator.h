// Turns a table description into CREATE TABLE and CREATE INDEX statements
// and runs them; holds the name-cleaning rules, the name limits and the
// statement layout that every database shares.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/UTableInfo.h"
#include "platform/HashedStringList.h"
#include "platform/Object.h"

class TDBHelper;
class TSqlExecutor;

// The column being written into the statement.
struct TCreateFieldInfo {
  std::string Name;
  std::string Type;
  bool NotNull = false;
  bool PrimaryKey = false;
  bool AutoIncrement = false;
  std::string DefaultValue;
};

class TTableCreator : public TObject {
public:
  TTableCreator();
  ~TTableCreator() override;

  // The creator of a database type by class name ("Sqlite" gives
  // TSqliteTableCreator); the "Cast Error: " text for a class of another base.
  static std::unique_ptr<TTableCreator> NewTableCreator(const std::string& dbType);

  // Virtual operations, in slot order.
  // slot 0, 1: around the statements of CreateTable.
  virtual void BeforeExecute() {}
  virtual void AfterExecute() {}
  // slot 2
  virtual std::unique_ptr<TDBHelper> CreateDBHelper() = 0;
  // slot 3: the helper's qualified name of the description's schema and table.
  virtual std::string GetQualifiedTableName();
  // slot 4: the type unchanged.
  virtual std::string MapType(const std::string& type) { return type; }
  // slot 5, 6: clauses of the current column.
  virtual std::string GetDefaultClause() = 0;
  virtual std::string GetAutoIncrementClause() = 0;
  // slot 7
  virtual std::string GetTableSuffix() { return {}; }
  // slot 8: index names need not carry the table name.
  virtual bool IndexNamesPerTable() { return true; }
  // slot 9: the type names offered for columns and the default type.
  virtual void FillDataTypes() = 0;
  // slot 10: the types that cannot carry a primary key.
  virtual void FillLargeTypes() = 0;
  // slot 11: the executor of CreateTable (not owned).
  virtual void SetExecutor(TSqlExecutor* executor) { FExecutor = executor; }
  // slot 12, 13
  virtual int MaxTableNameLength() { return 255; }
  virtual int MaxFieldNameLength() { return 255; }
  // slot 14: the name unchanged.
  virtual std::string AdjustName(const std::string& name) { return name; }
  // slot 15 to 18: which columns and pages the Create Table dialog shows.
  virtual bool SupportsAutoIncrement() { return false; }
  virtual bool SupportsDefaultValue() { return true; }
  virtual bool SupportsNotNull() { return true; }
  virtual bool SupportsIndexes() { return true; }

  // Names the dialog proposes: trimmed, quote and forbidden characters
  // removed, separators replaced by "_", cut to the limit. Field names
  // that are element paths (books.book.title) lose their plural containers.
  std::string CleanTableName(const std::string& name);
  std::string CleanFieldName(const std::string& name);
  // Empty when valid, else the message.
  std::string ValidateTableName(const std::string& name);
  std::string ValidateFieldName(const std::string& name);
  std::string ValidateIndexName(const std::string& name);

  // The description to build from (not owned).
  void SetTableInfo(const TTableInfo* tableInfo) { FTableInfo = tableInfo; }
  // Builds the CREATE TABLE statement and the index statements.
  void BuildSql();
  // The CREATE TABLE statement, CR LF, then each index statement and CR LF.
  std::string GetSql() const;
  const std::string& Statement() const { return FSql; }
  const std::vector<std::string>& ExtraStatements() const { return FExtraSqls; }
  // BuildSql, then runs the CREATE TABLE statement and, when it succeeded,
  // each index statement. True only when every statement succeeded; the
  // executor raises the database's message.
  bool CreateTable();

  const std::vector<std::string>& DataTypes() const { return FDataTypes; }
  const std::vector<std::string>& LargeTypes() const { return FLargeTypes; }
  // The whole-table type choices of the dialog after "Auto Detect".
  const std::vector<std::string>& TypeModes() const { return FTypeModes; }
  const std::string& DefaultType() const { return FDefaultType; }
  // A large type, without regard to case and surrounding blanks.
  bool IsLargeType(const std::string& type) const;
  TDBHelper& Helper() const;

protected:
  // Fills the lists, the helper and the default type in their order; the
  // constructor of each concrete class runs it, so that its overrides apply.
  void Init();
  const TCreateFieldInfo& FieldInfo() const { return FFieldInfo; }

  std::vector<std::string> FDataTypes;
  std::vector<std::string> FLargeTypes;
  std::string FDefaultType;

private:
  std::string ValidateName(const std::string& label, const std::string& name, int limit);
  // Quote, forbidden and separator rules shared by both cleanings.
  std::string RemoveQuotesAndForbidden(const std::string& name) const;
  std::string ReplaceSeparators(const std::string& name) const;
  // A quoted column name that the statement can carry whatever it holds.
  std::string QuoteColumn(const std::string& name) const;
  void BuildIndexSqls(const std::string& qualifiedTable);

  std::string FSql;
  std::vector<std::string> FExtraSqls;
  std::vector<std::string> FQuoteChars;
  std::vector<std::string> FForbiddenChars;
  std::vector<std::string> FSeparators;
  std::vector<std::string> FFullWidthTexts;
  std::vector<std::string> FTypeModes;
  const TTableInfo* FTableInfo = nullptr;
  TCreateFieldInfo FFieldInfo;
  TSqlExecutor* FExecutor = nullptr;
  std::unique_ptr<TDBHelper> FHelper;
  THashedStringList FUniqueColumnNames;
};
