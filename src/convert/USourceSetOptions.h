// Where the items of a session come from: one source, or a set of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "convert/UDataConvertModel.h"
#include "convert/USourceOptions.h"

class TSourceSetOptions : public TDataConvertModel {
public:
  TSourceSetOptions(std::string itemType, std::unique_ptr<TSourceOptions> sourceOptions)
      : ItemType(std::move(itemType)), FSourceOptions(std::move(sourceOptions)) {}

  // slot 5: after a run, with the items that converted.
  virtual void AfterConvertAll(const std::vector<std::string>& /*names*/) {}
  // slot 6: makes the source options those of item index.
  virtual void SelectItem(int index) = 0;
  // slot 7
  virtual int GetItemCount() const = 0;
  // slot 8
  virtual std::string GetSetDescription() const = 0;
  // Raises why the set cannot be run; a run checks this before its items.
  virtual void CheckSet() const {}

  // The source type of one item ("Rdf").
  const std::string ItemType;
  TSourceOptions& SourceOptions() const { return *FSourceOptions; }

protected:
  std::unique_ptr<TSourceOptions> FSourceOptions;
};
