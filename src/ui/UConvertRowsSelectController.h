// The row selection of the summary step: all rows, or a part of them
// after skipping some.
#pragma once

#include "ui/UDataConvertController.h"

class TConvertRowsSelectOptions;
class TConvertRowsSelectUIPackage;

class TConvertRowsSelectController : public TDataConvertController {
public:
  void ViewToOptions() override;
  void OptionsToView() override;
  // The package must be a TConvertRowsSelectUIPackage.
  void CreateView() override;
  void SetOptions(TDataConvertModel* options) override;

private:
  TConvertRowsSelectUIPackage& Package() const;
  // The counts are shown for "Part" only.
  void ShowCounts(bool visible);

  TConvertRowsSelectOptions* FRowsOptions = nullptr;
};
