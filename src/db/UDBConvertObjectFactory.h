// Creates database readers, writers and date format parsers for the
// database type of one side's connection.
#pragma once

#include <memory>
#include <string>

#include "platform/Object.h"

class TDataReader;
class TDBConnection;
class TDBWriter;

class TDBConvertObjectFactory : public TObject {
public:
  // The side's connection (not owned); none when the side has no database.
  void SetConnection(TDBConnection* connection) { FConnection = connection; }
  TDBConnection* Connection() const { return FConnection; }

  // The short database word of the connection's provider ("Sqlite").
  std::string GetDBTypeName() const;
  // Database sources do not occur in this program.
  std::unique_ptr<TDataReader> NewReader() const;
  // The writer class of the database type ("TSqliteWriter"), given the connection.
  std::unique_ptr<TDBWriter> NewWriter() const;

private:
  TDBConnection* FConnection = nullptr;
};
