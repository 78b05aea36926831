// The result grid and its selection.
#include "ui/UPanDBGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "ui/USqlResultModel.h"

// Column mode clears the row, so SelectedText uses only FColumn.
void TDBGridSelectOptions::SelectColumn(int index) {
  FMode = TMode::Column;
  FRow = -1;
  FColumn = index;
}

// recordNumber counts from 1 and is stored counting from 0: record 1 becomes row 0. The vertical
// header passes row + 1 for this reason.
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

// Returns early when everything is already selected, so a repeated select-all changes nothing.
void TDBGridSelectOptions::SelectAll() {
  if (FMode == TMode::All)
    return;
  FMode = TMode::All;
  FColumn = -1;
  FRow = -1;
}

QString TDBGridSelectOptions::Title(int column) const {
  return FGrid.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

namespace {

// A column out of range gives empty text. Blob values are copied as hex, and others as text.
QString Copied(const TSqlRow& row, int column) {
  if (column < 0 || static_cast<size_t>(column) >= row.size())
    return {};
  const TFieldValue& value = row[static_cast<size_t>(column)];
  return QString::fromStdString(value.IsBlob() ? value.Hex() : value.Text());
}

} // namespace

// The result is empty when the model is not a TSqlResultModel or has no rows. With no current
// index (row -1), the first row is used. A missing value becomes a default TFieldValue.
TSqlRow TDBGridSelectOptions::CurrentRow() const {
  TSqlRow row;
  const auto* model = qobject_cast<const TSqlResultModel*>(FGrid.model());
  if (!model || model->rowCount() == 0)
    return row;
  // The current row is on the screen, so it has been read.
  const int current = std::max(FGrid.currentIndex().row(), 0);
  for (int column = 0; column < model->columnCount(); ++column) {
    const TFieldValue* value = model->Value(current, column);
    row.push_back(value ? *value : TFieldValue());
  }
  return row;
}

// The rows argument is used only for Column and All; Row and Cell read the current row. For
// example, All with titles A, B and one row (1, x) gives "A\tB\r\n1\tx\r\n". A Row copy has no
// line end.
QString TDBGridSelectOptions::SelectedText(const std::vector<TSqlRow>& rows) const {
  const QAbstractItemModel* model = FGrid.model();
  if (!model || model->rowCount() == 0)
    return {};
  const int columns = model->columnCount();
  QString text;
  switch (FMode) {
  case TMode::None:
    break;
  case TMode::Column:
    if (FColumn < 0 || FColumn >= columns)
      break;
    text = Title(FColumn) + "\r\n";
    for (const TSqlRow& row : rows)
      text += Copied(row, FColumn) + "\r\n";
    break;
  case TMode::Row: {
    const TSqlRow row = CurrentRow();
    for (int column = 0; column < columns; ++column)
      text += (column ? "\t" : "") + Copied(row, column);
    break;
  }
  case TMode::Cell:
    if (FColumn >= 0 && FColumn < columns)
      text = Copied(CurrentRow(), FColumn);
    break;
  case TMode::All:
    for (int column = 0; column < columns; ++column)
      text += (column ? "\t" : "") + Title(column);
    text += "\r\n";
    for (const TSqlRow& row : rows) {
      for (int column = 0; column < columns; ++column)
        text += (column ? "\t" : "") + Copied(row, column);
      text += "\r\n";
    }
    break;
  }
  return text;
}

// Row and Cell are copied at once; Column and All wait for ReadAll to deliver every row. copied
// runs on every path, which lets the caller clear its busy state. Empty text replaces the
// clipboard only in Cell mode.
void TDBGridSelectOptions::CopyToClipboard(std::function<void()> copied) {
  auto* model = qobject_cast<TSqlResultModel*>(FGrid.model());
  const auto put = [this, copied](const QString& text) {
    if (!text.isEmpty() || FMode == TMode::Cell)
      QApplication::clipboard()->setText(text);
    if (copied)
      copied();
  };
  if (FMode == TMode::None || !model || model->rowCount() == 0) {
    if (copied)
      copied();
    return;
  }
  if (FMode == TMode::Row || FMode == TMode::Cell) {
    put(SelectedText({}));
    return;
  }
  model->ReadAll([this, put](const std::vector<TSqlRow>& rows, const QString&) {
    put(SelectedText(rows));
  });
}

// Header and cell clicks set the copy mode: a title click selects a column, a record-number click
// selects a row, and a cell click selects a cell.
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

// FCopying blocks a second copy while a ReadAll is still pending; the callback clears it and
// restores the cursor.
void TPanDBGrid::CopySelection() {
  if (FCopying)
    return;
  FCopying = true;
  setCursor(Qt::WaitCursor);
  FSelectOptions.CopyToClipboard([this] {
    FCopying = false;
    unsetCursor();
  });
}

// Only an editor that has focus inside this grid is committed and closed; in any other state
// nothing happens.
void TPanDBGrid::FinishEdit() {
  if (state() != EditingState)
    return;
  QWidget* editor = QApplication::focusWidget();
  if (!editor || !isAncestorOf(editor))
    return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The base class selects every cell, and the copy mode then follows as All.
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

// The copy shortcut is taken over by CopySelection, so it never reaches QTableView's own handling.
void TPanDBGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopySelection();
    return;
  }
  QTableView::keyPressEvent(event);
}
