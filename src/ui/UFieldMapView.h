// The view of the column map: the grid over its rows, the drop-downs of
// its table-column and format cells, and "Select All" / "Select None".
#pragma once

#include <QStringList>

#include "ui/UDataConvertView.h"

class TComboBoxDelegate;
class TFieldMapModel;
class TFieldMapUIPackage;

class TFieldMapView : public TDataConvertView {
  Q_OBJECT

public:
  explicit TFieldMapView(TFieldMapUIPackage& package);

  // The table's columns offered in "Table Field".
  void SetTableFields(const QStringList& fields);
  const QStringList& TableFields() const;
  // The formats offered in "Date/Number Format"; none hides that column.
  void SetFormatChoices(const QStringList& formats);
  // Whether the map is used at all ("cbMapColumns"; always without it).
  bool MapColumns() const;
  void SetMapColumns(bool value);
  // Sizes the columns to their content.
  void FitColumns();
  // Selects a row and gives the grid the focus.
  void FocusRow(int row);

  TFieldMapModel& Model() const { return *FModel; }
  TFieldMapUIPackage& Package() const { return FPackage; }

private:
  TFieldMapUIPackage& FPackage;
  TFieldMapModel* FModel;
  TComboBoxDelegate* FTableFieldEditor;
  TComboBoxDelegate* FFormatEditor;
};
