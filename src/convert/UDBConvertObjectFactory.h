// Creates database readers, writers and date format parsers for the
// database type of one side's connection.
#pragma once

#include "platform/Object.h"

class TDBConnection;

class TDBConvertObjectFactory : public TObject {
public:
  // The side's connection (not owned); none when the side has no database.
  void SetConnection(TDBConnection* connection) { FConnection = connection; }
  TDBConnection* Connection() const { return FConnection; }

private:
  TDBConnection* FConnection = nullptr;
};
