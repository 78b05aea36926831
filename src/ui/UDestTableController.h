// The destination table: chosen from the tables of the database (or
// created on the spot from the source's columns), with the load type and,
// for "Update" and "Upsert", the update key.
#pragma once

#include <memory>
#include <string>

#include "ui/UDestController.h"

class TDBDictionary;
class TDestTableCreator;
class TDestTableOptions;
class TDestTableView;

class TDestTableController : public TDestController {
public:
  // The destination database's dictionary (not owned).
  explicit TDestTableController(TDBDictionary& dictionary);
  ~TDestTableController() override;

  void ViewToOptions() override;
  // With change notices held back: schema, table, load type, update key.
  void OptionsToView() override;
  // The package must be a TDestTableUIPackage.
  void CreateView() override;
  bool Validate() override;
  void SetOptions(TDataConvertModel* options) override;
  void SetSourceOptions(TSourceOptions* options) override;
  // Proposes the item's default destination name as the table.
  void SourceChanged() override;

  // The list of another schema, keeping the table shown when it is there.
  void SchemaChanged(const std::string& schema);
  // "Create New Table": the Create Table dialog over the source's columns.
  void CreateNewTable();
  // "Refresh Tables": the list read again, the table kept.
  void RefreshTables();

  TDestTableView& View() const;
  TDestTableCreator& Creator() const { return *FCreator; }

private:
  void FillTables();
  // Selects the table and refills the update key list.
  void SelectTable(const std::string& name);
  void FillUpdateKeys();

  TDBDictionary& FDictionary;
  TDestTableOptions* FTableOptions = nullptr;
  std::string FSchema;
  std::unique_ptr<TDestTableCreator> FCreator;
};
