// The view of the destination table: the table list, the load type with
// the update key it may need, and the two table buttons.
#pragma once

#include <string>
#include <vector>

#include "ui/UDataConvertView.h"

class TDestTableUIPackage;

class TDestTableView : public TDataConvertView {
  Q_OBJECT

public:
  explicit TDestTableView(TDestTableUIPackage& package) : FPackage(package) {}

  void FillTables(const std::vector<std::string>& tables);
  // The item of that name, letter case ignored; none when it is missing.
  void SelectTable(const std::string& name);
  std::string Table() const;
  void FillUpdateKeys(const std::vector<std::string>& fields);
  // "Update" and "Upsert" need an update key; the others hide it.
  void ShowUpdateKeyFor(const std::string& loadType);
  std::string LoadType() const;
  void SelectLoadType(const std::string& loadType);
  std::string UpdateKey() const;
  void SelectUpdateKey(const std::string& key);

  TDestTableUIPackage& Package() const { return FPackage; }

private:
  TDestTableUIPackage& FPackage;
};

// "Update" and "Upsert" write by a key.
bool NeedsUpdateKey(const std::string& loadType);
