// The view of the folder choice: reports edits of the folder, the masks
// and the check boxes, and shows the files found.
#pragma once

#include <string>
#include <vector>

#include "ui/UDataConvertView.h"

class TFolderChoiceUIPackage;

class TFolderChoiceView : public TDataConvertView {
  Q_OBJECT

public:
  // refresh: what "Refresh" (and a new folder or mask) asks for.
  TFolderChoiceView(TFolderChoiceUIPackage& package, std::function<void()> refresh);

  // The names in the list, and their count beside it.
  void ShowFiles(const std::vector<std::string>& names);
  // The folder box to move files to is usable only when moving is on.
  void UpdateMoveControls();

  TFolderChoiceUIPackage& Package() const { return FPackage; }

private:
  TFolderChoiceUIPackage& FPackage;
};
