// A progress bar over the items of a multi-item run.
#pragma once

#include <memory>
#include <string>

#include "convert/UBatchOutputer.h"
#include "convert/UGUIProgressMonitor.h"

class TProgressBatchOutputer : public TBatchOutputer {
public:
  TProgressBatchOutputer();

  // Binds the view (not owned) with the unit of the items ("files").
  void Bind(TProgressView* view, const std::string& unitText);

  void BeginItem(const std::string& sourceName) override;
  void SetItemStatus(const std::string& status) override;
  void SetItemRows(int count) override;
  void SetItemDest(const std::string& destName) override;
  void Reset() override;
  void SetItemCount(int count) override;
  // Appends "Total Records: " + total to the status line.
  void Finish(int totalRecords) override;
  void ShowMessage(const std::string& text) override;

  int DoneCount() const { return FDoneCount; }
  TGUIProgressMonitor& Monitor() const { return *FMonitor; }

private:
  void Update();

  std::string FCurrentSource;
  std::string FCurrentDest;
  int FDoneCount = 0;
  int FCurrentRows = 0;
  int FItemTotal = 0;
  std::unique_ptr<TGUIProgressMonitor> FMonitor;
};
