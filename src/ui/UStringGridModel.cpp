// Grid of texts.
#include "ui/UStringGridModel.h"

void TStringGridModel::SetContent(const QStringList& titles, TRows rows) {
  // A reset makes views drop every index they hold, so the new content may have any shape.
  beginResetModel();
  FTitles = titles;
  FRows = std::move(rows);
  endResetModel();
}

void TStringGridModel::SetTitle(int column, const QString& title) {
  // An index out of range is ignored and no header change is signalled.
  if (column < 0 || column >= FTitles.size())
    return;
  FTitles[column] = title;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

void TStringGridModel::Clear() {
  SetContent({}, {});
}

QString TStringGridModel::Cell(int row, int column) const {
  // Out-of-range rows and columns give an empty text, so a row shorter than the titles shows blank
  // cells.
  if (row < 0 || column < 0 || static_cast<size_t>(row) >= FRows.size())
    return {};
  const auto& values = FRows[static_cast<size_t>(row)];
  if (static_cast<size_t>(column) >= values.size())
    return {};
  return QString::fromStdString(values[static_cast<size_t>(column)]);
}

int TStringGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TStringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FTitles.size());
}

QVariant TStringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  if (role == Qt::DisplayRole) {
    // A long literal shows its first line; the tooltip has the rest.
    const QString text = Cell(index.row(), index.column());
    // A text with a line break shows only up to it: "a\nb" shows "a …".
    const qsizetype lineEnd = text.indexOf('\n');
    return lineEnd < 0 ? text : text.left(lineEnd) + QStringLiteral(" …");
  }
  if (role == Qt::ToolTipRole) {
    const QString text = Cell(index.row(), index.column());
    // The tooltip appears only for texts over 40 characters or with a line break, and holds at
    // most 2000 characters; a 40-character single line gets none.
    return text.size() > 40 || text.contains('\n') ? QVariant(text.left(2000)) : QVariant();
  }
  return {};
}

QVariant TStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Horizontal)
    return FTitles.value(section);
  // Rows are numbered from 1: section 0 shows 1.
  return section + 1;
}
