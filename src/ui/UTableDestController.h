// The controller of a table destination: the schema and the table, each a
// page of its own, over the table destination options.
#pragma once

#include <memory>

#include "ui/UDestController.h"

class TDBDictionary;
class TDestSchemaController;
class TDestTableController;
class TTableDestOptions;

class TTableDestController : public TDestController {
public:
  // Over the program's destination database.
  TTableDestController();
  // Over the dictionary given (not owned).
  explicit TTableDestController(TDBDictionary& dictionary);
  ~TTableDestController() override;

  // The schema options to the schema page, the table options to the table's.
  void SetOptions(TDataConvertModel* options) override;
  // The package must be a TTableDestUIPackage.
  void InitUIForSubControllers() override;
  void SetSourceOptions(TSourceOptions* options) override;
  void SourceChanged() override;
  // The table's rows in an SQL window, shown modally.
  void ShowDestData() override;

  TDestSchemaController& Schema() const { return *FSchema; }
  TDestTableController& Table() const { return *FTable; }

private:
  TDBDictionary& FDictionary;
  TTableDestOptions* FTableDestOptions = nullptr;
  std::unique_ptr<TDestSchemaController> FSchema;
  std::unique_ptr<TDestTableController> FTable;
};
