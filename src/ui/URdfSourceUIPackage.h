// The controls of the RDF source page. In the one-file wizard the file box
// is required; where the file comes from a set, the box is optional and
// disabled.
#pragma once

#include <string>

#include "ui/UPartUIPackage.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableView;
class TFileNameEdit;
class TRadioGroup;

class TRdfSourceUIPackage : public TPartUIPackage {
public:
  void BindControls(QWidget& host) override;

  // "SetType1To1" unless the page shows an item of a set.
  std::string SetType = "SetType1To1";

  QLabel* DataFileLabel = nullptr; // "lblDataFile"
  TFileNameEdit* DataFile = nullptr; // "edtDataFile"
  TRadioGroup* DataViewAs = nullptr; // "rgDataViewAs"
  QLabel* ClassTypeLabel = nullptr; // "lblRdfClassType"
  QComboBox* ClassType = nullptr; // "cbbRdfClassType"
  QLabel* Warnings = nullptr; // "lblWarnings", where the page has it
  QPlainTextEdit* FileData = nullptr; // "edtFileData"
  QTableView* Data = nullptr; // "grdData"
};
