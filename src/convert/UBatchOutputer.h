// Shows the per-item outcome of a multi-item run.
#pragma once

#include <string>

#include "platform/Object.h"

class TBatchOutputer : public TObject {
public:
  // slot 0
  virtual void BeginItem(const std::string& sourceName) = 0;
  // slot 1: "Success", "Partly" or "Failed".
  virtual void SetItemStatus(const std::string& status) = 0;
  // slot 2
  virtual void SetItemRows(int count) = 0;
  // slot 3
  virtual void SetItemDest(const std::string& destName) = 0;
  // slot 4
  virtual void Reset() = 0;
  // slot 5
  virtual void SetItemCount(int count) = 0;
  // slot 6: the records of the whole run.
  virtual void Finish(int totalRecords) = 0;
  // slot 7
  virtual void ShowMessage(const std::string& text) = 0;
};
