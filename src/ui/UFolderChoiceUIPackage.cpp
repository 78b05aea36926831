// Folder choice controls.
#include "ui/UFolderChoiceUIPackage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "ui/UFileNameEdit.h"

// Looks each control up in host by its component name, filling the public pointers the view reads.
void TFolderChoiceUIPackage::BindControls(QWidget& host) {
  DataFolder = Find<TFileNameEdit>(host, "edtDataFolder");
  Filter = Find<QComboBox>(host, "cbbFileFilter");
  Recursive = Find<QCheckBox>(host, "cbRecursive");
  AddFileNameColumn = Find<QCheckBox>(host, "cbAddFileNameColumn");
  FileNameWithoutExt = Find<QCheckBox>(host, "cbFileNameWithoutExt");
  MoveFiles = Find<QCheckBox>(host, "cbMoveFiles");
  MoveToFolder = Find<TFileNameEdit>(host, "edtMoveToFolder");
  Files = Find<QListWidget>(host, "lstFiles");
  // The count label and the refresh button are looked up with FindOptional; TFolderChoiceView
  // tests both for null before using them.
  FileCount = FindOptional<QLabel>(host, "lblFileCount");
  RefreshFiles = FindOptional<QAbstractButton>(host, "btnRefreshFiles");
}
