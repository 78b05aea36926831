// The destination table structure: fills itself with the columns, field
// types and database type texts of an existing table.
#pragma once

#include <string_view>

#include "convert/UTableStruct.h"

class TDBObjectFactory;

class TDBTableStruct : public TTableStruct {
public:
  TDBTableStruct() = default;
  explicit TDBTableStruct(TDBObjectFactory* factory) { SetObjectFactory(factory); }

  // The destination factory (not owned); the database type (and with it
  // the date format parser) follows the factory's.
  void SetObjectFactory(TDBObjectFactory* factory);
  TDBObjectFactory* ObjectFactory() const { return FObjectFactory; }

  // Reads the columns of SchemaName.TableName: FieldDBTypes from the
  // dictionary; OriginFieldNames, FieldNames and FieldTypes from the
  // table's result columns. Raises the database's message when the table
  // cannot be read.
  void FillStruct();

private:
  TDBObjectFactory* FObjectFactory = nullptr;
};

// The field type of a declared SQLite column type: the program's own
// CREATE TABLE types by name, anything else by SQLite's affinity rules.
TFieldType FieldTypeOfDeclaredType(std::string_view declaredType);
