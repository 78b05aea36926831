// SQLite table creator.
#include "db/USqliteTableCreator.h"

#include "db/USqliteDBHelper.h"

TSqliteTableCreator::TSqliteTableCreator() {
  // Init is called here and not in the base constructor. Virtual calls made during construction
  // only reach the overrides of the class being built, and Init needs the SQLite FillDataTypes and
  // CreateDBHelper.
  Init();
}

std::unique_ptr<TDBHelper> TSqliteTableCreator::CreateDBHelper() {
  return std::make_unique<TSqliteDBHelper>();
}

std::string TSqliteTableCreator::GetDefaultClause() {
  // A quote inside the value would end the literal early.
  return " DEFAULT '" + Helper().EscapeString(FieldInfo().DefaultValue) + "' ";
}

void TSqliteTableCreator::FillDataTypes() {
  FDataTypes = {"NVARCHAR(255)", "VARCHAR(255)", "NCHAR(255)", "CHAR(255)", "DATE",
                "DATETIME",      "NUMERIC",      "INTEGER",    "BOOLEAN",   "REAL",
                "TEXT",          "NTEXT",        "BLOB",       "CLOB"};
  // Init may later replace this default with DefaultFieldType(), but only after it has built its
  // type modes from this value.
  FDefaultType = "NVARCHAR(255)";
}

void TSqliteTableCreator::FillLargeTypes() {
  FLargeTypes = {"BLOB", "CLOB", "TEXT", "NTEXT"};
}
