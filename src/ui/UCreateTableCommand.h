// Runs the Create Table dialog over the destination database: the
// dictionary gives the schemas, a table creator of the database's type
// checks and creates, and the proposal fills the columns.
#pragma once

#include <string>

#include "db/UTableCreateHelper.h"

class QWidget;
class TDBObjectFactory;

class TCreateTableCommand {
public:
  // The database's factory (not owned).
  explicit TCreateTableCommand(TDBObjectFactory& dbFactory) : FDBFactory(dbFactory) {}

  // The dialog, modally, with the cleaned proposed name and columns;
  // whether a table was created.
  bool Execute(const std::string& proposedName, const TColumnProposal& proposal,
               const std::string& schema, QWidget* parent);
  // The table created by the last Execute.
  const std::string& TableName() const { return FTableName; }

private:
  TDBObjectFactory& FDBFactory;
  std::string FTableName;
};
