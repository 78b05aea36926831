// The controller of the folder choice: folder, masks and flags between the
// page and the folder choice options, and the files they find.
#pragma once

#include "ui/UDataConvertController.h"

class TFolderChoiceOptions;
class TFolderChoiceView;

class TFolderChoiceController : public TDataConvertController {
public:
  void ViewToOptions() override;
  void OptionsToView() override;
  // The package must be a TFolderChoiceUIPackage.
  void CreateView() override;
  // A folder that exists and files in it; a folder to move them to when
  // they are to be moved.
  bool Validate() override;
  void SetOptions(TDataConvertModel* options) override;

  // The page into the options, the folder scanned again, the files shown,
  // and the change reported.
  void RefreshFiles();

  TFolderChoiceView& View() const;

private:
  TFolderChoiceOptions* FFolderOptions = nullptr;
};
