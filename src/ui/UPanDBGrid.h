// The result grid of the SQL window: record numbers in the row headers and
// a selection that copies a column, a row, a cell or everything with its
// titles, as a spreadsheet takes it.
#pragma once

#include <QString>
#include <QTableView>
#include <functional>
#include <vector>

#include "db/USqlRunner.h"

class TPanDBGrid;

class TDBGridSelectOptions {
public:
  enum class TMode { None, Column, Row, Cell, All };

  // The grid is not owned.
  explicit TDBGridSelectOptions(TPanDBGrid& grid) : FGrid(grid) {}

  // A click on a column title.
  void SelectColumn(int index);
  // A click on a row's record number (counted from 1).
  void SelectRow(int recordNumber);
  // A click on a cell.
  void SelectCell(int columnIndex, int row);
  // A click on the top-left corner.
  void SelectAll();
  // What CopyToClipboard puts on the clipboard: for column and all made
  // from every row of the result, given; for row and cell from the current
  // row. Empty for mode none or no rows.
  QString SelectedText(const std::vector<TSqlRow>& rows) const;
  // Column and all have the worker read every row first: the clipboard is
  // filled, and copied called, once they are here. Row and cell copy at
  // once.
  void CopyToClipboard(std::function<void()> copied = {});

  TMode Mode() const { return FMode; }
  int SelectedColumn() const { return FColumn; }
  int SelectedRow() const { return FRow; }

private:
  QString Title(int column) const;
  // The values of the current row, as the grid shows them.
  TSqlRow CurrentRow() const;

  TPanDBGrid& FGrid;
  TMode FMode = TMode::None;
  int FColumn = -1;
  int FRow = -1;
};

class TPanDBGrid : public QTableView {
  Q_OBJECT

public:
  explicit TPanDBGrid(QWidget* parent = nullptr);

  TDBGridSelectOptions& SelectOptions() { return FSelectOptions; }
  // Copies what is selected (with a wait cursor while the rows are read).
  void CopySelection();
  bool Copying() const { return FCopying; }
  void selectAll() override;
  // The value being typed into a cell, if any, goes to the model.
  void FinishEdit();

protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  TDBGridSelectOptions FSelectOptions;
  bool FCopying = false;
};
