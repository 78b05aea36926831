// Destination table structure.
#include "db/UDBTableStruct.h"

#include "log/ULog.h"
#include "db/UDBDictionary.h"
#include "db/UDBObjectFactory.h"
#include "db/UDBQuery.h"
#include "platform/Exception.h"
#include "platform/Text.h"

TFieldType FieldTypeOfDeclaredType(std::string_view declaredType) {
  // Example: " varchar(50) " becomes "VARCHAR(50)" and its base "VARCHAR". That base has no entry,
  // holds no "INT", but holds "CHAR", so it gives ftString.
  const std::string upper = platform::UpperCase(platform::Trim(declaredType));
  const std::string base = platform::TrimRight(upper.substr(0, upper.find('(')));
  struct TEntry {
    const char* name;
    TFieldType type;
  };
  // Exact names come before the affinity checks. So "UNSIGNED BIG INT" gives ftLargeint, where the
  // INT rule would give ftInteger, and "DECIMAL(10,2)" gives ftFloat.
  static constexpr TEntry kNames[] = {
      {"INTEGER", ftInteger},
      {"INT", ftInteger},
      {"MEDIUMINT", ftInteger},
      {"SMALLINT", ftSmallint},
      {"TINYINT", ftSmallint},
      {"BIGINT", ftLargeint},
      {"INT8", ftLargeint},
      {"UNSIGNED BIG INT", ftLargeint},
      {"REAL", ftFloat},
      {"DOUBLE", ftFloat},
      {"DOUBLE PRECISION", ftFloat},
      {"FLOAT", ftFloat},
      {"NUMERIC", ftFloat},
      {"DECIMAL", ftFloat},
      {"MONEY", ftCurrency},
      {"CURRENCY", ftCurrency},
      {"BOOLEAN", ftBoolean},
      {"BOOL", ftBoolean},
      {"BIT", ftBoolean},
      {"DATE", ftDate},
      {"TIME", ftTime},
      {"DATETIME", ftDateTime},
      {"TIMESTAMP", ftTimeStamp},
      {"TEXT", ftMemo},
      {"CLOB", ftMemo},
      {"NTEXT", ftWideMemo},
      {"BLOB", ftBlob},
      {"IMAGE", ftBlob},
      {"VARBINARY", ftVarBytes},
      {"BINARY", ftBytes},
  };
  for (const TEntry& entry : kNames)
    if (base == entry.name)
      return entry.type;
  // SQLite's affinity rules, in its order; strings keep every value as it is.
  if (upper.find("INT") != std::string::npos)
    return ftInteger;
  if (upper.find("CHAR") != std::string::npos || upper.find("STRING") != std::string::npos)
    return ftString;
  if (upper.find("CLOB") != std::string::npos || upper.find("TEXT") != std::string::npos)
    return ftMemo;
  if (upper.find("BLOB") != std::string::npos)
    return ftBlob;
  if (upper.find("REAL") != std::string::npos || upper.find("FLOA") != std::string::npos ||
      upper.find("DOUB") != std::string::npos)
    return ftFloat;
  return ftString;
}

void TDBTableStruct::SetObjectFactory(TDBObjectFactory* factory) {
  FObjectFactory = factory;
  // A null factory leaves the current database type as it was.
  if (factory)
    SetDBType(factory->GetDBType());
}

void TDBTableStruct::FillStruct() {
  if (!FObjectFactory)
    throw Exception("TDBTableStruct.FillStruct: no database object factory.");
  TLogger& log = TLog::Global();
  log.Info("TDBTableStruct.FillStruct, DBType: " + DBType());

  TDBDictionary& dictionary = FObjectFactory->GetDictionary();
  // Gives the dictionary's database type text for each column of the table.
  FieldDBTypes = dictionary.GetFieldDBTypes(SchemaName, TableName);
  log.Info("TDBTableStruct.FillStruct, GetFieldDBTypes: " + SchemaName + "." + TableName);

  OriginFieldNames.Clear();
  FieldNames.Clear();
  FieldTypes.clear();
  // "where 1=0" returns no rows. Prepare alone then yields the column names and declared types,
  // and the query is never stepped.
  const std::string sql = dictionary.GetSelectSql(SchemaName, TableName) + " where 1=0";
  // The query uses the factory's connection and is finalized when the method returns.
  TDBQuery query(&FObjectFactory->GetConnection());
  query.SetSQL(sql);
  query.Prepare();
  for (int i = 0; i < query.FieldCount(); ++i) {
    const std::string name = query.FieldName(i);
    OriginFieldNames.Add(name);
    FieldNames.Add(name);
    // FieldTypes is keyed by name. Two columns with one name add two list entries but keep only
    // the last type.
    FieldTypes[name] = FieldTypeOfDeclaredType(query.FieldDeclType(i));
  }
  log.Info("TDBTableStruct.FillStruct, FetchFieldNamesAndTypes: " + sql);
}
