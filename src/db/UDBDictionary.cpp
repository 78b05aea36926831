// Catalogue operations common to all databases.
#include "db/UDBDictionary.h"

#include "log/ULog.h"
#include "convert/URttiUtil.h"
#include "db/UDBConnection.h"
#include "db/UDBObjectFactory.h"
#include "db/UDBQuery.h"
#include "platform/Exception.h"

TDBDictionary::TDBDictionary() = default;

TDBDictionary::~TDBDictionary() = default;

// The helper is rebuilt from the provider name on every call. A null connection clears both, so
// Connection(), Helper() and every statement built through GetQualifiedName raise afterwards.
void TDBDictionary::SetConnection(TDBConnection* connection) {
  FConnection = connection;
  FHelper = connection ? TDBObjectFactory::NewDBHelper(connection->ProviderName()) : nullptr;
}

// Raises with the class name instead of handing back null, so callers can use the reference
// without checking it.
TDBConnection& TDBDictionary::Connection() const {
  if (!FConnection)
    throw Exception(ClassName() + " has no connection.");
  return *FConnection;
}

TDBHelper& TDBDictionary::Helper() const {
  if (!FHelper)
    throw Exception(ClassName() + " has no connection.");
  return *FHelper;
}

void TDBDictionary::GetConstraints(const std::string&, const std::string&, TTableInfo&) {}

// A trailing colon is dropped, e.g. "data.db:" is described as "data.db". An empty database name
// gives an empty description.
std::string TDBDictionary::GetDescription() {
  // A file database has no user, server or port: the description is its file.
  std::string description = Connection().Database();
  if (!description.empty() && description.back() == ':')
    description.pop_back();
  return description;
}

std::unique_ptr<TTableInfo> TDBDictionary::GetTableInfo(const std::string& schema,
                                                        const std::string& table) {
  TLog::Global().Info("TDBDictionary.GetTableInfo: " + schema + "." + table);
  // The steps share one info in this order, so an override of GetConstraints already sees the
  // columns and indexes that were read.
  auto info = std::make_unique<TTableInfo>(schema, table);
  GetColumns(schema, table, *info);
  GetIndexes(schema, table, *info);
  GetConstraints(schema, table, *info);
  return info;
}

std::vector<std::string> TDBDictionary::GetUniqueIndexFields(const std::string& schema,
                                                             const std::string& table) {
  TTableInfo info(schema, table);
  GetIndexes(schema, table, info);
  std::vector<std::string> fields;
  // Only unique indexes over one column count. A column list with a comma is a composite key and
  // is skipped, e.g. "ID" is kept but "A,B" is not. A unique kind with no column list is skipped
  // as well.
  for (const auto& index : info.IndexKinds)
    if (index.value == "UNIQUE" && info.IndexColumns.Contains(index.name)) {
      const std::string columns = info.IndexColumns.Value(index.name);
      if (columns.find(',') == std::string::npos)
        fields.push_back(columns);
    }
  return fields;
}

std::string TDBDictionary::GetDropTableSql(const std::string& schema, const std::string& table) {
  return "drop table " + GetQualifiedName(schema, table);
}

std::string TDBDictionary::GetSelectSql(const std::string& schema, const std::string& table) {
  return "select * from " + GetQualifiedName(schema, table);
}

std::string TDBDictionary::GetCountSql(const std::string& schema, const std::string& table) {
  return "select count(1) from " + GetQualifiedName(schema, table);
}

std::string TDBDictionary::GetQualifiedName(const std::string& schema, const std::string& table) {
  return Helper().GetQualifiedName(schema, table);
}

std::vector<std::string> TDBDictionary::GetFieldNames(const std::string& schema,
                                                      const std::string& table) {
  std::vector<std::string> names;
  try {
    // "where 1=0" lets the prepared statement describe its columns without returning rows. Any
    // std::exception, such as a missing table, leaves the list empty instead of being raised.
    const std::string sql = GetSelectSql(schema, table) + " where 1=0";
    TLog::Global().Info("TDBDictionary.GetFieldNames: " + sql);
    TDBQuery query(&Connection());
    query.SetSQL(sql);
    query.Prepare();
    for (int i = 0; i < query.FieldCount(); ++i)
      names.push_back(query.FieldName(i));
  } catch (const std::exception&) {
    names.clear();
  }
  return names;
}

bool TDBDictionary::SupportsSchemas() const {
  // With no connection, schemas are taken as supported. Otherwise the normalized word decides, and
  // any word that contains "access" also counts as having no schemas.
  if (!FConnection)
    return true;
  const std::string word = TRttiUtil::NormalizeDBType(FConnection->ProviderName());
  return word != "Sqlite" && word != "DBF" && !platform::ContainsText(word, "access");
}
