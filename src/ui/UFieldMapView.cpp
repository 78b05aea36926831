// Column map view.
#include "ui/UFieldMapView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QTableView>

#include "ui/UComboBoxDelegate.h"
#include "ui/UFieldMapModel.h"
#include "ui/UFieldMapUIPackage.h"

// The model and both delegates are parented to the grid widget, and the grid shows the model with
// a drop-down delegate on Table Field and on Format. Each row is made the font height plus 10
// pixels tall.
TFieldMapView::TFieldMapView(TFieldMapUIPackage& package)
    : FPackage(package), FModel(new TFieldMapModel(package.Fields)),
      FTableFieldEditor(new TComboBoxDelegate(false, package.Fields)),
      FFormatEditor(new TComboBoxDelegate(true, package.Fields)) {
  QTableView& grid = *FPackage.Fields;
  grid.setModel(FModel);
  grid.setItemDelegateForColumn(TFieldMapModel::colTableField, FTableFieldEditor);
  grid.setItemDelegateForColumn(TFieldMapModel::colFormat, FFormatEditor);
  grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 10);
  // Select All and Select None change every row's Include, then report the change with the clicked
  // button as its sender.
  RegisterEvent(FPackage.SelectAll, SIGNAL(clicked()), [this] {
    FModel->SetAllIncluded(true);
    ReportChange(FPackage.SelectAll);
  });
  RegisterEvent(FPackage.SelectNone, SIGNAL(clicked()), [this] {
    FModel->SetAllIncluded(false);
    ReportChange(FPackage.SelectNone);
  });
  // The map check box is optional, so it is registered only when the form has one.
  if (FPackage.MapColumns)
    RegisterEvent(FPackage.MapColumns, SIGNAL(toggled(bool)));
}

void TFieldMapView::SetTableFields(const QStringList& fields) {
  FTableFieldEditor->SetItems(fields);
}

const QStringList& TFieldMapView::TableFields() const {
  return FTableFieldEditor->Items();
}

// The Format column is hidden exactly when the format list is empty.
void TFieldMapView::SetFormatChoices(const QStringList& formats) {
  FFormatEditor->SetItems(formats);
  FPackage.Fields->setColumnHidden(TFieldMapModel::colFormat, formats.isEmpty());
}

// With no check box, the map counts as switched on.
bool TFieldMapView::MapColumns() const {
  return !FPackage.MapColumns || FPackage.MapColumns->isChecked();
}

void TFieldMapView::SetMapColumns(bool value) {
  if (FPackage.MapColumns)
    FPackage.MapColumns->setChecked(value);
}

// Three columns end up between the larger of the 16-"M" minimum and content plus 24, and at most
// 320. With "M" 8 pixels wide the minimum is 128: content of 80 becomes 128, content of 200
// becomes 224, and content of 350 is held at 320.
void TFieldMapView::FitColumns() {
  QTableView& grid = *FPackage.Fields;
  grid.resizeColumnsToContents();
  // Room for the drop-downs, whose choices are wider than what they show.
  const int minimum = grid.fontMetrics().horizontalAdvance(QStringLiteral("M")) * 16;
  for (const int column : {TFieldMapModel::colFileColumn, TFieldMapModel::colTableField,
                           TFieldMapModel::colFormat})
    grid.setColumnWidth(column, std::min(320, std::max(minimum, grid.columnWidth(column) + 24)));
}

void TFieldMapView::FocusRow(int row) {
  FPackage.Fields->selectRow(row);
  FPackage.Fields->setFocus();
}
