// The result grid and its selection.
#include "ui/UPanDBGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "ui/USqlResultModel.h"

void TDBGridSelectOptions::SelectColumn(int index) {
  FMode = TMode::Column;
  FRow = -1;
  FColumn = index;
}

void TDBGridSelectOptions::SelectRow(int recordNumber) {
  FMode = TMode::Row;
  FColumn = -1;
  FRow = recordNumber - 1;
}

void TDBGridSelectOptions::SelectCell(int columnIndex, int row) {
  FMode = TMode::Cell;
  FColumn = columnIndex;
  FRow = row;
}

void TDBGridSelectOptions::SelectAll() {
  if (FMode == TMode::All)
    return;
  FMode = TMode::All;
  FColumn = -1;
  FRow = -1;
}

QString TDBGridSelectOptions::Text(int row, int column) const {
  const QAbstractItemModel& model = *FGrid.model();
  return model.data(model.index(row, column), TSqlResultModel::kTextRole).toString();
}

QString TDBGridSelectOptions::Title(int column) const {
  return FGrid.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

void TDBGridSelectOptions::FetchAll() {
  QAbstractItemModel& model = *FGrid.model();
  while (model.canFetchMore({}))
    model.fetchMore({});
}

QString TDBGridSelectOptions::SelectedText() {
  QAbstractItemModel* model = FGrid.model();
  if (!model || model->rowCount() == 0)
    return {};
  const int current = std::max(FGrid.currentIndex().row(), 0);
  const int columns = model->columnCount();
  QString text;
  switch (FMode) {
  case TMode::None:
    break;
  case TMode::Column:
    if (FColumn < 0 || FColumn >= columns)
      break;
    FetchAll();
    text = Title(FColumn) + "\r\n";
    for (int row = 0; row < model->rowCount(); ++row)
      text += Text(row, FColumn) + "\r\n";
    break;
  case TMode::Row:
    for (int column = 0; column < columns; ++column)
      text += (column ? "\t" : "") + Text(current, column);
    break;
  case TMode::Cell:
    if (FColumn >= 0 && FColumn < columns)
      text = Text(current, FColumn);
    break;
  case TMode::All:
    FetchAll();
    for (int column = 0; column < columns; ++column)
      text += (column ? "\t" : "") + Title(column);
    text += "\r\n";
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < columns; ++column)
        text += (column ? "\t" : "") + Text(row, column);
      text += "\r\n";
    }
    break;
  }
  return text;
}

void TDBGridSelectOptions::CopyToClipboard() {
  if (FMode == TMode::None)
    return;
  const QString text = SelectedText();
  if (!text.isEmpty() || FMode == TMode::Cell)
    QApplication::clipboard()->setText(text);
}

TPanDBGrid::TPanDBGrid(QWidget* parent) : QTableView(parent), FSelectOptions(*this) {
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { FSelectOptions.SelectColumn(column); });
  connect(verticalHeader(), &QHeaderView::sectionClicked, this,
          [this](int row) { FSelectOptions.SelectRow(row + 1); });
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    FSelectOptions.SelectCell(index.column(), index.row());
  });
  // Record numbers grow the header as they need; it never narrows.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TPanDBGrid::CopySelection() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FSelectOptions.CopyToClipboard();
  QApplication::restoreOverrideCursor();
}

void TPanDBGrid::FinishEdit() {
  if (state() != EditingState)
    return;
  QWidget* editor = QApplication::focusWidget();
  if (!editor || !isAncestorOf(editor))
    return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TPanDBGrid::selectAll() {
  QTableView::selectAll();
  FSelectOptions.SelectAll();
}

void TPanDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // A title or record-number click moves the current cell, too; its own
  // choice follows on release.
  if (current.isValid())
    FSelectOptions.SelectCell(current.column(), current.row());
}

void TPanDBGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopySelection();
    return;
  }
  QTableView::keyPressEvent(event);
}
