// The controls of the folder choice: the folder, the file masks, sub-
// folders, the file-name column, moving imported files, the files found.
#pragma once

#include "ui/UPartUIPackage.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class TFileNameEdit;

class TFolderChoiceUIPackage : public TPartUIPackage {
public:
  void BindControls(QWidget& host) override;

  TFileNameEdit* DataFolder = nullptr; // "edtDataFolder"
  QComboBox* Filter = nullptr; // "cbbFileFilter"
  QCheckBox* Recursive = nullptr; // "cbRecursive"
  QCheckBox* AddFileNameColumn = nullptr; // "cbAddFileNameColumn"
  QCheckBox* FileNameWithoutExt = nullptr; // "cbFileNameWithoutExt"
  QCheckBox* MoveFiles = nullptr; // "cbMoveFiles"
  TFileNameEdit* MoveToFolder = nullptr; // "edtMoveToFolder"
  QListWidget* Files = nullptr; // "lstFiles"
  QLabel* FileCount = nullptr; // "lblFileCount", optional
  QAbstractButton* RefreshFiles = nullptr; // "btnRefreshFiles", optional
};
