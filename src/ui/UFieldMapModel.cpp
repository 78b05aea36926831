// Column map rows.
#include "ui/UFieldMapModel.h"

// Resetting the model makes attached views rebuild from the new rows.
void TFieldMapModel::SetRows(std::vector<TFieldMapRow> rows) {
  beginResetModel();
  FRows = std::move(rows);
  endResetModel();
}

// at() throws for a row outside the grid. The change covers all colCount columns of the row and
// raises no tableFieldChosen, since it is the program's change, not the user's.
void TFieldMapModel::SetRow(int row, const TFieldMapRow& value) {
  FRows.at(static_cast<size_t>(row)) = value;
  emit dataChanged(index(row, 0), index(row, colCount - 1));
}

// A single dataChanged spans the Include column. For an empty grid it is skipped, because there
// would be no rows to name in the range.
void TFieldMapModel::SetAllIncluded(bool included) {
  for (TFieldMapRow& row : FRows)
    row.Include = included;
  if (!FRows.empty())
    emit dataChanged(index(0, colInclude), index(rowCount() - 1, colInclude));
}

int TFieldMapModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TFieldMapModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : colCount;
}

// The Include column answers only CheckStateRole. The other columns give the same text for
// DisplayRole and EditRole, so the drop-down editors start from the current value.
QVariant TFieldMapModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  const TFieldMapRow& row = Row(index.row());
  if (index.column() == colInclude)
    return role == Qt::CheckStateRole ? QVariant(row.Include ? Qt::Checked : Qt::Unchecked)
                                      : QVariant();
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  switch (index.column()) {
  case colFileColumn:
    return row.FileColumn;
  case colTableField:
    return row.TableField;
  case colFormat:
    return row.Format;
  case colNullIf:
    return row.NullIf;
  default:
    return {};
  }
}

// Include changes only through CheckStateRole, and only exactly Qt::Checked counts as taken. File
// Column falls to the default case and is refused, since it follows the source. Only Table Field
// edits emit tableFieldChosen, after dataChanged.
bool TFieldMapModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid())
    return false;
  TFieldMapRow& row = FRows.at(static_cast<size_t>(index.row()));
  if (index.column() == colInclude) {
    if (role != Qt::CheckStateRole)
      return false;
    row.Include = value.toInt() == Qt::Checked;
  } else if (role == Qt::EditRole) {
    const QString text = value.toString();
    switch (index.column()) {
    case colTableField:
      row.TableField = text;
      break;
    case colFormat:
      row.Format = text;
      break;
    case colNullIf:
      row.NullIf = text;
      break;
    default:
      return false;
    }
  } else {
    return false;
  }
  emit dataChanged(index, index);
  if (index.column() == colTableField)
    emit tableFieldChosen(index.row());
  return true;
}

// File Column is read-only and Include is a check box; every later column is editable text.
Qt::ItemFlags TFieldMapModel::flags(const QModelIndex& index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  switch (index.column()) {
  case colInclude:
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
  case colFileColumn:
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  default:
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  }
}

// kTitles holds one title per TColumn before colCount, in enum order, so section n maps to column
// n.
QVariant TFieldMapModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Vertical)
    return section + 1;
  static const char* const kTitles[colCount] = {"Include", "File Column", "Table Field",
                                                "Date/Number Format", "NULLIF"};
  return section >= 0 && section < colCount ? QString(kTitles[section]) : QVariant();
}
