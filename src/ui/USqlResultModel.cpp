// Result rows read on demand, with cached edits.
#include "ui/USqlResultModel.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QPalette>
#include <algorithm>
#include <iterator>

#include "db/UDBConnection.h"
#include "db/UDBQuery.h"
#include "db/USqlRowEditor.h"

namespace {

QString Shown(const TFieldValue& value) {
  if (value.IsNull())
    return "(NULL)";
  if (value.IsBlob())
    return QString("(BLOB, %1 bytes)").arg(value.Bytes.size());
  QString text = QString::fromStdString(value.Text());
  if (text.size() > TSqlResultModel::kShownLength)
    text = text.left(TSqlResultModel::kShownLength) + "…";
  text.replace("\r\n", "↵").replace('\n', "↵").replace('\r', "↵");
  return text;
}

} // namespace

TSqlResultModel::TSqlResultModel(QObject* parent) : QAbstractTableModel(parent) {}

TSqlResultModel::~TSqlResultModel() = default;

void TSqlResultModel::Open(TDBConnection& connection, const std::string& sql) {
  beginResetModel();
  FRows.clear();
  FColumns.clear();
  FEditor.reset();
  FFetchError.clear();
  FSql = sql;
  FQuery = std::make_unique<TDBQuery>(&connection);
  try {
    FQuery->SetSQL(sql);
    FQuery->Open();
  } catch (...) {
    FQuery.reset();
    endResetModel();
    throw;
  }
  for (int i = 0; i < FQuery->FieldCount(); ++i)
    FColumns.push_back(FQuery->FieldName(i));
  // A statement that gives no columns (a change run as a query) has no
  // result to show.
  if (!FColumns.empty())
    FEditor = TSqlRowEditor::ForResult(connection, *FQuery);
  FRows = ReadRows(kFetchRows);
  endResetModel();
}

void TSqlResultModel::Close() {
  beginResetModel();
  FQuery.reset();
  FEditor.reset();
  FRows.clear();
  FColumns.clear();
  FSql.clear();
  FFetchError.clear();
  endResetModel();
}

std::vector<TSqlResultModel::TRow> TSqlResultModel::ReadRows(int count) {
  std::vector<TRow> rows;
  try {
    for (int read = 0; read < count && FQuery && !FQuery->Eof(); ++read) {
      TRow row;
      for (int i = 0; i < static_cast<int>(FColumns.size()); ++i)
        row.Values.push_back(FQuery->FieldValue(i));
      rows.push_back(std::move(row));
      FQuery->Next();
    }
  } catch (const std::exception& error) {
    FFetchError = error.what();
    FQuery.reset();
    emit fetchFailed(QString::fromStdString(FFetchError));
    return rows;
  }
  // Every row read: the statement goes, and with it its hold on the
  // database.
  if (FQuery && FQuery->Eof())
    FQuery.reset();
  return rows;
}

void TSqlResultModel::FetchAll() {
  while (canFetchMore({}))
    fetchMore({});
}

bool TSqlResultModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && FQuery != nullptr;
}

void TSqlResultModel::fetchMore(const QModelIndex& parent) {
  if (parent.isValid() || !FQuery)
    return;
  std::vector<TRow> rows = ReadRows(kFetchRows);
  if (rows.empty())
    return;
  const int first = rowCount();
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  std::move(rows.begin(), rows.end(), std::back_inserter(FRows));
  endInsertRows();
}

int TSqlResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TSqlResultModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

const std::vector<TFieldValue>& TSqlResultModel::OriginalOf(const TRow& row) {
  return row.Original.empty() ? row.Values : row.Original;
}

const TFieldValue& TSqlResultModel::Value(int row, int column) const {
  return FRows.at(static_cast<size_t>(row)).Values.at(static_cast<size_t>(column));
}

bool TSqlResultModel::IsLongValue(int row, int column) const {
  const TFieldValue& value = Value(row, column);
  if (value.IsBlob())
    return true;
  if (value.Kind != TFieldValue::TKind::Text)
    return false;
  return value.Bytes.size() > kShownLength || value.Bytes.find_first_of("\r\n") != std::string::npos;
}

QVariant TSqlResultModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  const TRow& row = FRows.at(static_cast<size_t>(index.row()));
  const TFieldValue& value = row.Values.at(static_cast<size_t>(index.column()));
  switch (role) {
  case Qt::DisplayRole:
    return Shown(value);
  case Qt::EditRole:
    return QString::fromStdString(value.Text());
  case kTextRole:
    return QString::fromStdString(value.IsBlob() ? value.Hex() : value.Text());
  case Qt::ToolTipRole:
    return IsLongValue(index.row(), index.column()) ? QString("Click to see the whole value")
                                                     : QVariant();
  case Qt::TextAlignmentRole:
    if (value.Kind == TFieldValue::TKind::Integer || value.Kind == TFieldValue::TKind::Real)
      return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  case Qt::ForegroundRole:
    if (row.State == TState::Deleted || value.IsNull() || value.IsBlob())
      return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    return {};
  case Qt::BackgroundRole:
    // A change not yet written shows.
    if (row.State == TState::Inserted ||
        (row.State == TState::Changed &&
         value != OriginalOf(row).at(static_cast<size_t>(index.column()))))
      return QBrush(QColor(255, 244, 196));
    return {};
  case Qt::FontRole: {
    if (row.State != TState::Deleted && !value.IsNull() && !value.IsBlob())
      return {};
    QFont font;
    font.setItalic(value.IsNull() || value.IsBlob());
    font.setStrikeOut(row.State == TState::Deleted);
    return font;
  }
  default:
    return {};
  }
}

QVariant TSqlResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Vertical)
    return section + 1;
  return section < static_cast<int>(FColumns.size())
             ? QString::fromStdString(FColumns[static_cast<size_t>(section)])
             : QVariant();
}

Qt::ItemFlags TSqlResultModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && FEditor && !Value(index.row(), index.column()).IsBlob() &&
      FRows[static_cast<size_t>(index.row())].State != TState::Deleted)
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool TSqlResultModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
    return false;
  TRow& row = FRows[static_cast<size_t>(index.row())];
  const auto column = static_cast<size_t>(index.column());
  // An emptied cell holds NULL, as a cleared field does.
  const QString text = value.toString();
  TFieldValue typed = text.isEmpty() ? TFieldValue() : TFieldValue::FromText(text.toStdString());
  // A number typed back as it was read is no change.
  if (typed.Text() == row.Values[column].Text() && typed.IsNull() == row.Values[column].IsNull())
    return true;
  if (row.State == TState::Read)
    row.Original = row.Values;
  row.Values[column] = std::move(typed);
  if (row.State == TState::Inserted)
    row.Given[column] = true;
  else
    row.State = TState::Changed;
  RowChanged(index.row());
  return true;
}

void TSqlResultModel::RowChanged(int row) {
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  emit headerDataChanged(Qt::Vertical, row, row);
}

int TSqlResultModel::InsertEmptyRow(int row) {
  if (!FEditor)
    return -1;
  const int at = std::clamp(row + 1, 0, rowCount());
  TRow fresh;
  fresh.Values.resize(FColumns.size());
  fresh.Given.assign(FColumns.size(), false);
  fresh.State = TState::Inserted;
  beginInsertRows({}, at, at);
  FRows.insert(FRows.begin() + at, std::move(fresh));
  endInsertRows();
  return at;
}

void TSqlResultModel::DeleteRow(int row) {
  if (!FEditor || row < 0 || row >= rowCount())
    return;
  if (FRows[static_cast<size_t>(row)].State == TState::Inserted) {
    beginRemoveRows({}, row, row);
    FRows.erase(FRows.begin() + row);
    endRemoveRows();
    return;
  }
  FRows[static_cast<size_t>(row)].State = TState::Deleted;
  RowChanged(row);
}

void TSqlResultModel::CancelRow(int row) {
  if (row < 0 || row >= rowCount())
    return;
  TRow& changed = FRows[static_cast<size_t>(row)];
  if (changed.State == TState::Inserted) {
    beginRemoveRows({}, row, row);
    FRows.erase(FRows.begin() + row);
    endRemoveRows();
    return;
  }
  if (!changed.Original.empty())
    changed.Values = std::move(changed.Original);
  changed.Original.clear();
  changed.State = TState::Read;
  RowChanged(row);
}

bool TSqlResultModel::HasChanges() const {
  return std::any_of(FRows.begin(), FRows.end(),
                     [](const TRow& row) { return row.State != TState::Read; });
}

void TSqlResultModel::Apply(TRow& row) {
  switch (row.State) {
  case TState::Read:
    break;
  case TState::Changed:
    FEditor->Update(OriginalOf(row), row.Values);
    row.Original.clear();
    break;
  case TState::Inserted:
    row.Values = FEditor->Insert(row.Values, row.Given);
    break;
  case TState::Deleted:
    FEditor->Delete(OriginalOf(row));
    break;
  }
}

std::string TSqlResultModel::ApplyUpdates() {
  if (!FEditor)
    return {};
  for (int i = 0; i < rowCount(); ++i) {
    TRow& row = FRows[static_cast<size_t>(i)];
    if (row.State == TState::Read)
      continue;
    try {
      Apply(row);
    } catch (const std::exception& error) {
      // The change is given up: the row shows what the table holds.
      CancelRow(i);
      return error.what();
    }
    if (row.State == TState::Deleted) {
      beginRemoveRows({}, i, i);
      FRows.erase(FRows.begin() + i);
      endRemoveRows();
      --i;
      continue;
    }
    row.State = TState::Read;
    RowChanged(i);
  }
  return {};
}
