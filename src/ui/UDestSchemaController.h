// The schema of a table destination: hidden where the database has no
// schemas (SQLite), a list of the database's schemas elsewhere.
#pragma once

#include "ui/UDataConvertController.h"

class TDBDictionary;
class TDestSchemaOptions;
class TDestSchemaUIPackage;

class TDestSchemaController : public TDataConvertController {
public:
  // The destination database's dictionary (not owned).
  explicit TDestSchemaController(TDBDictionary& dictionary) : FDictionary(dictionary) {}

  void ViewToOptions() override;
  void OptionsToView() override;
  // The package must be a TDestSchemaUIPackage.
  void CreateView() override;
  void SetOptions(TDataConvertModel* options) override;

  std::string Schema() const;

private:
  TDestSchemaUIPackage& Package() const;

  TDBDictionary& FDictionary;
  TDestSchemaOptions* FSchemaOptions = nullptr;
};
