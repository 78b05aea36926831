// Progress over items.
#include "convert/UProgressBatchOutputer.h"

#include "platform/Clock.h"

TProgressBatchOutputer::TProgressBatchOutputer()
    : FMonitor(std::make_unique<TGUIProgressMonitor>()) {}

void TProgressBatchOutputer::Bind(TProgressView* view, const std::string& unitText) {
  FMonitor->Bind(view);
  FMonitor->UnitText = unitText;
  // With step 1, the bar is redrawn on every finished item.
  FMonitor->SetStep(1);
}

void TProgressBatchOutputer::Reset() {
  FMonitor->Reset();
  // Elapsed time is measured from this Reset, and every count and name of the previous batch is
  // cleared with it.
  FMonitor->StartTime = static_cast<double>(platform::GetTickCount());
  FCurrentSource.clear();
  FCurrentDest.clear();
  FDoneCount = 0;
  FCurrentRows = 0;
  FItemTotal = 0;
}

void TProgressBatchOutputer::SetItemCount(int count) {
  FMonitor->SetMax(count);
  // The bar's maximum is the number of items, not rows; FItemTotal keeps the same number.
  FItemTotal = count;
}

void TProgressBatchOutputer::BeginItem(const std::string& sourceName) {
  FCurrentSource = sourceName;
  FCurrentDest.clear();
  FCurrentRows = 0;
}

void TProgressBatchOutputer::SetItemStatus(const std::string& status) {
  // Any status other than "Failed" counts as done, so a batch of 5 with one failure ends at 4 of
  // 5.
  if (status != "Failed")
    ++FDoneCount;
  Update();
}

void TProgressBatchOutputer::SetItemRows(int count) {
  FCurrentRows = count;
  Update();
}

void TProgressBatchOutputer::SetItemDest(const std::string& destName) {
  FCurrentDest = destName;
  Update();
}

void TProgressBatchOutputer::Update() {
  // The bar moves only once both the source and the destination of the current item are known;
  // BeginItem clears the destination, so an item reports nothing until SetItemDest.
  if (!FCurrentSource.empty() && !FCurrentDest.empty())
    FMonitor->Progress(FDoneCount);
}

void TProgressBatchOutputer::Finish(int totalRecords) {
  // The total is appended to the existing status text rather than replacing it.
  FMonitor->AppendStatusText("Total Records: " + std::to_string(totalRecords));
}

void TProgressBatchOutputer::ShowMessage(const std::string& text) {
  FMonitor->SetNoticeText(text);
}
