// How the items of a source set are chosen (here: the files of a folder).
#pragma once

#include <string>
#include <vector>

#include "convert/UDataConvertModel.h"

class TSourceOptions;

class TSourceSetChoiceOptions : public TDataConvertModel {
public:
  // slot 5
  virtual std::string RelativeName(const std::string& path) const { return path; }
  // slot 6
  virtual std::string FullName(const std::string& name) const { return name; }
  // slot 7
  virtual std::string GetFirstItem() const = 0;
  // slot 8
  virtual int GetItemCount() const = 0;
  // slot 9: points the source options at item index.
  virtual void ConfigSource(TSourceOptions& sourceOptions, int index) = 0;
  // slot 10
  virtual int IndexOfItem(const std::string& name) const = 0;
  // slot 11
  virtual std::vector<std::string> GetItems() const = 0;
  // slot 12
  virtual std::string GetSetDescription() const = 0;
  // slot 13
  virtual std::string ItemDisplayName(const std::string& name) const { return name; }
  // slot 14: after a run, with the items that converted.
  virtual void AfterConvertAll(const std::vector<std::string>& /*names*/) {}
  // Raises why the set cannot be run (no folder, say).
  virtual void CheckSet() const {}
};
