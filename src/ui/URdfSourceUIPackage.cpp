// RDF source page controls.
#include "ui/URdfSourceUIPackage.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>

#include "ui/UFileNameEdit.h"
#include "ui/URadioGroup.h"

void TRdfSourceUIPackage::BindControls(QWidget& host) {
  // Only the one-file wizard requires the file box. For an item of a set, the label and box may be
  // missing, and a box that is present is disabled so the file cannot be edited there.
  if (SetType == "SetType1To1") {
    DataFile = Find<TFileNameEdit>(host, "edtDataFile");
  } else {
    DataFileLabel = FindOptional<QLabel>(host, "lblDataFile");
    DataFile = FindOptional<TFileNameEdit>(host, "edtDataFile");
    if (DataFile)
      DataFile->setEnabled(false);
  }
  DataViewAs = Find<TRadioGroup>(host, "rgDataViewAs");
  ClassTypeLabel = Find<QLabel>(host, "lblRdfClassType");
  ClassType = Find<QComboBox>(host, "cbbRdfClassType");
  // The warnings label is optional; every other control raises when it is missing.
  Warnings = FindOptional<QLabel>(host, "lblWarnings");
  FileData = Find<QPlainTextEdit>(host, "edtFileData");
  Data = Find<QTableView>(host, "grdData");
}
