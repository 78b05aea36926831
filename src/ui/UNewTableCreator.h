// "Create Table" of the database browser: the Create Table dialog with no
// columns proposed.
#pragma once

#include <string>

class QWidget;
class TDBObjectFactory;

class TNewTableCreator {
public:
  // The database's factory (not owned).
  explicit TNewTableCreator(TDBObjectFactory& dbFactory) : FDBFactory(dbFactory) {}
  // Whether a table was created.
  bool Execute(const std::string& schema, QWidget* parent);

private:
  TDBObjectFactory& FDBFactory;
};
