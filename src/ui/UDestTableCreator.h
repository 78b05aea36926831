// "Create New Table" of the destination page: the Create Table dialog with
// the source's columns proposed, typed from its first rows.
#pragma once

#include <string>

class QWidget;
class TSourceOptions;

class TDestTableCreator {
public:
  // The item's source options (not owned).
  void SetSourceOptions(TSourceOptions* options) { FSourceOptions = options; }
  void SetSchema(const std::string& schema) { FSchema = schema; }
  // Whether a table was created; its name is then TableName().
  bool Execute(QWidget* parent);
  const std::string& TableName() const { return FTableName; }

private:
  TSourceOptions* FSourceOptions = nullptr;
  std::string FSchema;
  std::string FTableName;
};
