// A table description exchanged by the dictionary, the Create Table dialog
// and the table creator: columns with type, flags and defaults, and indexes.
#pragma once

#include <string>

#include "platform/HashedStringList.h"
#include "platform/NameValueList.h"
#include "platform/Object.h"

class TTableInfo : public TObject {
public:
  TTableInfo() = default;
  TTableInfo(std::string schemaName, std::string tableName)
      : SchemaName(std::move(schemaName)), TableName(std::move(tableName)) {}

  // A flag list's entry read as a Boolean text ("-1", "0", "True", "False",
  // a key position); false when absent.
  static bool Flag(const TNameValueList& flags, const std::string& name);
  bool IsNotNull(const std::string& column) const { return Flag(NotNulls, column); }
  bool IsPrimaryKey(const std::string& column) const { return Flag(PrimaryKeys, column); }
  bool IsAutoIncrement(const std::string& column) const { return Flag(AutoIncrements, column); }

  std::string SchemaName;
  std::string TableName;
  THashedStringList ColumnNames; // in table order
  TNameValueList ColumnTypes;    // name = type text
  TNameValueList NotNulls;       // name = "-1" or "0"
  TNameValueList PrimaryKeys;    // name = "-1"/"0" or the key position
  TNameValueList AutoIncrements; // name = "-1" or "0"
  TNameValueList DefaultValues;  // name = text
  TNameValueList IndexColumns;   // index = comma-separated column names
  TNameValueList IndexKinds;     // index = "UNIQUE" or "NON_UNIQUE"
};
