// Editable grid rows.
#include "ui/UEditGridModel.h"

TEditGridModel::TEditGridModel(std::vector<TColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), FColumns(std::move(columns)) {}

// at() throws std::out_of_range for a row or column outside the grid. Every accessor below goes
// through this pair, so a bad index fails there instead of reading past the rows.
QVariant& TEditGridModel::Cell(int row, int column) {
  return FRows.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

const QVariant& TEditGridModel::Cell(int row, int column) const {
  return FRows.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

void TEditGridModel::Clear() {
  beginResetModel();
  FRows.clear();
  endResetModel();
}

// Each new cell starts as false in a check column and as an empty string in a text column, so
// Checked and Text give false and "" before any edit. row must lie in 0..rowCount(). The begin/end
// pair lets attached views insert the row themselves.
void TEditGridModel::InsertRow(int row) {
  beginInsertRows({}, row, row);
  std::vector<QVariant> cells;
  for (const TColumn& column : FColumns)
    cells.push_back(column.Check ? QVariant(false) : QVariant(QString()));
  FRows.insert(FRows.begin() + row, std::move(cells));
  endInsertRows();
}

// row must name an existing row. The begin/end pair lets views drop it and renumber the rows
// below.
void TEditGridModel::RemoveRow(int row) {
  beginRemoveRows({}, row, row);
  FRows.erase(FRows.begin() + row);
  endRemoveRows();
}

QString TEditGridModel::Text(int row, int column) const {
  return Cell(row, column).toString();
}

bool TEditGridModel::Checked(int row, int column) const {
  return Cell(row, column).toBool();
}

// SetText and SetChecked emit dataChanged but not cellEdited, so only edits that arrive through
// setData count as the user's.
void TEditGridModel::SetText(int row, int column, const QString& text) {
  Cell(row, column) = text;
  emit dataChanged(index(row, column), index(row, column));
}

void TEditGridModel::SetChecked(int row, int column, bool checked) {
  Cell(row, column) = checked;
  emit dataChanged(index(row, column), index(row, column));
}

int TEditGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TEditGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

// A check column answers only CheckStateRole, with Qt::Checked or Qt::Unchecked. A text column
// answers DisplayRole and EditRole with the same text, so an editor opens on what is shown.
QVariant TEditGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  const bool check = FColumns[static_cast<size_t>(index.column())].Check;
  if (check)
    return role == Qt::CheckStateRole
               ? QVariant(Checked(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked)
               : QVariant();
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return Text(index.row(), index.column());
  return {};
}

// Only the role that matches the column's kind is stored. A check cell becomes true only for
// exactly Qt::Checked. dataChanged comes first, then cellEdited, which is how edits made in the
// view reach listeners.
bool TEditGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid())
    return false;
  const bool check = FColumns[static_cast<size_t>(index.column())].Check;
  if (check && role == Qt::CheckStateRole)
    Cell(index.row(), index.column()) = value.toInt() == Qt::Checked;
  else if (!check && role == Qt::EditRole)
    Cell(index.row(), index.column()) = value.toString();
  else
    return false;
  emit dataChanged(index, index);
  emit cellEdited(index.row(), index.column());
  return true;
}

// Check columns are user-checkable but not editable as text; text columns are editable.
Qt::ItemFlags TEditGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  return FColumns[static_cast<size_t>(index.column())].Check
             ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
             : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Rows are numbered from 1, so section 0 shows 1. A column header is its TColumn title, and a
// section outside the columns gives an empty QVariant.
QVariant TEditGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Vertical)
    return section + 1;
  return section >= 0 && section < columnCount() ? FColumns[static_cast<size_t>(section)].Title
                                                 : QVariant();
}
