// Result rows read a page at a time on the worker, with cached edits.
#include "ui/USqlResultModel.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QPalette>
#include <algorithm>

#include "ui/USqlWorker.h"

namespace {

// Display text only: NULL and BLOB become placeholders, text longer than kShownLength is cut with
// an ellipsis, and line breaks become one arrow each so a cell stays on one line; CRLF is replaced
// first so it yields one arrow, not two.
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

// Text for copying: the whole value, untruncated, with blobs as hex.
QString CopiedText(const TFieldValue& value) {
  return QString::fromStdString(value.IsBlob() ? value.Hex() : value.Text());
}

} // namespace

TSqlResultModel::TSqlResultModel(TSqlWorker& worker, QObject* parent)
    : QAbstractTableModel(parent), FWorker(worker) {}

TSqlResultModel::~TSqlResultModel() = default;

// Raising the generation makes every answer still due for the earlier result be dropped; all
// cached pages, edits and new rows go with the reset.
void TSqlResultModel::Open(std::shared_ptr<const TSqlResult> result) {
  beginResetModel();
  ++FGeneration;
  FResult = std::move(result);
  FTitles.clear();
  FCount = -1;
  FCounting = false;
  FShownRows = 0;
  FEndSeen = false;
  FPages.clear();
  FPageUse.clear();
  FRequested.clear();
  FEdited.clear();
  FInserted.clear();
  FApplying = false;
  FReadingAll = false;
  if (FResult) {
    for (const std::string& column : FResult->Columns)
      FTitles.push_back(QString::fromStdString(column));
    if (!FResult->Paged) {
      // Read as the statement ran: every row is here.
      FCount = static_cast<int64_t>(FResult->Rows.size());
      FShownRows = FCount;
      FEndSeen = true;
    }
  }
  endResetModel();
  // Requested only after endResetModel, so views first see the empty model and then the rows as
  // they arrive.
  if (FResult && FResult->Paged) {
    RequestPage(0);
    if (FResult->Countable)
      Count();
  }
}

void TSqlResultModel::Close() {
  Open(nullptr);
}

// Cached pages are dropped but the shown row count and the edits stay; dataChanged makes views ask
// data again, which requests the pages anew through RowValues.
void TSqlResultModel::Refresh() {
  if (!FResult || !FResult->Paged)
    return;
  ++FGeneration;
  FCount = -1;
  FCounting = false;
  FEndSeen = false;
  DropPages();
  if (FShownRows > 0)
    emit dataChanged(index(0, 0), index(static_cast<int>(FShownRows) - 1, columnCount() - 1));
  if (FResult->Countable)
    Count();
  else
    RequestPage(0);
}

void TSqlResultModel::DropPages() {
  FPages.clear();
  FPageUse.clear();
  FRequested.clear();
}

// Does nothing while the count is known or already asked for, so repeated calls start one count.
void TSqlResultModel::Count() {
  if (!FResult || FCount >= 0 || FCounting)
    return;
  FCounting = true;
  const uint64_t generation = FGeneration;
  FWorker.Count(this, FResult, [this, generation](int64_t count, const std::string& error) {
    CountArrived(generation, count, error);
  });
}

// On success the shown rows grow or shrink to the counted number and the end is known; answered
// follows on both outcomes.
void TSqlResultModel::CountArrived(uint64_t generation, int64_t count, const std::string& error) {
  if (generation != FGeneration)
    return;
  FCounting = false;
  if (!error.empty()) {
    emit countFailed(QString::fromStdString(error));
  } else {
    FCount = count;
    FEndSeen = true;
    SetResultRows(count);
    emit counted(count);
  }
  emit answered();
}

// Const because data() reaches it through RowValues; FRequested keeps a page asked for once until
// it arrives, so repainting does not ask again. Page p asks for kPageRows rows from offset p *
// kPageRows.
void TSqlResultModel::RequestPage(int64_t page) const {
  if (!FResult || !FResult->Paged || FRequested.contains(page))
    return;
  FRequested.insert(page);
  const uint64_t generation = FGeneration;
  auto* self = const_cast<TSqlResultModel*>(this);
  FWorker.Fetch(self, FResult, page * kPageRows, kPageRows,
                [self, generation, page](TPage rows, const std::string& error) {
                  self->PageArrived(generation, page, std::move(rows), error);
                });
}

// A stale generation is ignored, so a page for a result replaced or refreshed meanwhile never
// lands in the cache.
void TSqlResultModel::PageArrived(uint64_t generation, int64_t page, TPage rows,
                                  const std::string& error) {
  if (generation != FGeneration)
    return;
  FRequested.erase(page);
  if (!error.empty()) {
    // The result ends before the row that could not be read.
    FEndSeen = true;
    emit fetchFailed(QString::fromStdString(error));
    emit answered();
    return;
  }
  const int64_t first = page * kPageRows;
  const int64_t end = first + static_cast<int64_t>(rows.size());
  // A page shorter than kPageRows is the last one.
  if (static_cast<int64_t>(rows.size()) < kPageRows)
    FEndSeen = true;
  FPages[page] = std::move(rows);
  FPageUse[page] = ++FUseTick;
  // Memory holds the pages used last.
  while (FPages.size() > static_cast<size_t>(kKeptPages)) {
    // Evicts the page with the smallest use tick; the page just stored holds the newest tick.
    const auto oldest = std::min_element(FPageUse.begin(), FPageUse.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    FPages.erase(oldest->first);
    FPageUse.erase(oldest);
  }
  // Rows grow with pages only while the count is unknown; once counted, the count governs.
  if (FCount < 0 && end > FShownRows)
    SetResultRows(end);
  // Only rows already shown are announced: for page 2, rows 2 * kPageRows up to the smaller of its
  // end and the shown count.
  const int64_t last = std::min(end, FShownRows) - 1;
  if (last >= first)
    emit dataChanged(index(static_cast<int>(first), 0),
                     index(static_cast<int>(last), columnCount() - 1));
  emit answered();
}

// New rows sit after the read rows, so changing the read count shifts them with it; a shrink also
// drops edits to rows past the new count.
void TSqlResultModel::SetResultRows(int64_t count) {
  if (count > FShownRows) {
    beginInsertRows({}, static_cast<int>(FShownRows), static_cast<int>(count) - 1);
    FShownRows = count;
    endInsertRows();
  } else if (count < FShownRows) {
    beginRemoveRows({}, static_cast<int>(count), static_cast<int>(FShownRows) - 1);
    FShownRows = count;
    FEdited.erase(FEdited.lower_bound(static_cast<int>(count)), FEdited.end());
    endRemoveRows();
  }
}

int64_t TSqlResultModel::ResultRows() const {
  return FShownRows;
}

// Rows at or past the read count index the new rows: with 50 read rows, row 52 is FInserted[2]; a
// read row gives its edited copy or null.
const TSqlResultModel::TRow* TSqlResultModel::Edited(int row) const {
  if (row >= FShownRows) {
    const auto at = static_cast<size_t>(row - FShownRows);
    return at < FInserted.size() ? &FInserted[at] : nullptr;
  }
  const auto found = FEdited.find(row);
  return found == FEdited.end() ? nullptr : &found->second;
}

// An edited copy wins over values read; a row whose page is not cached yields null and requests
// the page, and its dataChanged later repaints the cell. Reading a cached page refreshes its use
// tick.
const TSqlRow* TSqlResultModel::RowValues(int row) const {
  if (!FResult || row < 0)
    return nullptr;
  if (const TRow* edited = Edited(row))
    return &edited->Values;
  if (row >= FShownRows)
    return nullptr;
  if (!FResult->Paged)
    return &FResult->Rows[static_cast<size_t>(row)];
  const int64_t page = row / kPageRows;
  const auto found = FPages.find(page);
  if (found == FPages.end()) {
    RequestPage(page);
    return nullptr;
  }
  FPageUse[page] = ++FUseTick;
  const auto at = static_cast<size_t>(row % kPageRows);
  return at < found->second.size() ? &found->second[at] : nullptr;
}

const TFieldValue* TSqlResultModel::Value(int row, int column) const {
  const TSqlRow* values = RowValues(row);
  if (!values || column < 0 || static_cast<size_t>(column) >= values->size())
    return nullptr;
  return &(*values)[static_cast<size_t>(column)];
}

// True for the values Shown abbreviates: blobs, and text over kShownLength bytes or holding a line
// break; the tooltip uses it.
bool TSqlResultModel::IsLongValue(int row, int column) const {
  const TFieldValue* value = Value(row, column);
  if (!value)
    return false;
  if (value->IsBlob())
    return true;
  if (value->Kind != TFieldValue::TKind::Text)
    return false;
  return value->Bytes.size() > kShownLength ||
         value->Bytes.find_first_of("\r\n") != std::string::npos;
}

// Read rows plus new rows not yet posted.
int TSqlResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(ResultRows() + static_cast<int64_t>(FInserted.size()));
}

int TSqlResultModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FTitles.size());
}

QVariant TSqlResultModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  const TFieldValue* value = Value(index.row(), index.column());
  // A missing value, such as a row whose page is still being read, paints as empty text.
  if (!value)
    return role == Qt::DisplayRole || role == kTextRole ? QVariant(QString()) : QVariant();
  const TRow* edited = Edited(index.row());
  const TState state = edited ? edited->State : TState::Read;
  switch (role) {
  case Qt::DisplayRole:
    return Shown(*value);
  case Qt::EditRole:
    return QString::fromStdString(value->Text());
  case kTextRole:
    return CopiedText(*value);
  case Qt::ToolTipRole:
    return IsLongValue(index.row(), index.column()) ? QString("Click to see the whole value")
                                                     : QVariant();
  case Qt::TextAlignmentRole:
    if (value->Kind == TFieldValue::TKind::Integer || value->Kind == TFieldValue::TKind::Real)
      return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  case Qt::ForegroundRole:
    if (state == TState::Deleted || value->IsNull() || value->IsBlob())
      return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    return {};
  // For a changed row only the cells differing from the values read are highlighted; every cell of
  // a new row is.
  case Qt::BackgroundRole:
    // A change not yet written shows.
    if (state == TState::Inserted ||
        (state == TState::Changed &&
         *value != edited->Original.at(static_cast<size_t>(index.column()))))
      return QBrush(QColor(255, 244, 196));
    return {};
  // The default font unless the row is deleted or the value is NULL or a blob.
  case Qt::FontRole: {
    if (state != TState::Deleted && !value->IsNull() && !value->IsBlob())
      return {};
    QFont font;
    font.setItalic(value->IsNull() || value->IsBlob());
    font.setStrikeOut(state == TState::Deleted);
    return font;
  }
  default:
    return {};
  }
}

// The vertical header numbers rows from 1.
QVariant TSqlResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Vertical)
    return section + 1;
  return section < static_cast<int>(FTitles.size()) ? FTitles[static_cast<size_t>(section)]
                                                    : QVariant();
}

// Nothing is editable while a post runs; blobs, deleted rows and rows not yet read stay read-only.
Qt::ItemFlags TSqlResultModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (!index.isValid() || !Editable() || FApplying)
    return flags;
  const TFieldValue* value = Value(index.row(), index.column());
  const TRow* edited = Edited(index.row());
  if (value && !value->IsBlob() && !(edited && edited->State == TState::Deleted))
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool TSqlResultModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
    return false;
  const int row = index.row();
  const auto column = static_cast<size_t>(index.column());
  // An emptied cell holds NULL, as a cleared field does.
  const QString text = value.toString();
  TFieldValue typed = text.isEmpty() ? TFieldValue() : TFieldValue::FromText(text.toStdString());
  // Non-null here because the flags check above needs a value.
  const TFieldValue& current = *Value(row, index.column());
  // A number typed back as it was read is no change.
  if (typed.Text() == current.Text() && typed.IsNull() == current.IsNull())
    return true;
  // For a new row, Given marks the column as entered; the first edit to a read row copies its
  // values into Original for the post to find the row by.
  if (row >= FShownRows) {
    TRow& fresh = FInserted[static_cast<size_t>(row - FShownRows)];
    fresh.Values[column] = std::move(typed);
    fresh.Given[column] = true;
  } else {
    auto found = FEdited.find(row);
    if (found == FEdited.end()) {
      TRow changed;
      changed.Values = *RowValues(row);
      changed.Original = changed.Values;
      changed.State = TState::Changed;
      found = FEdited.emplace(row, std::move(changed)).first;
    }
    found->second.Values[column] = std::move(typed);
  }
  RowChanged(row);
  return true;
}

// The vertical header is asked again along with the row's cells.
void TSqlResultModel::RowChanged(int row) {
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  emit headerDataChanged(Qt::Vertical, row, row);
}

// Appended after every other row; Given starts all false so the post can tell which columns were
// entered. Returns the new row, or -1 when editing is not possible.
int TSqlResultModel::InsertEmptyRow() {
  if (!Editable() || FApplying)
    return -1;
  const int at = rowCount();
  TRow fresh;
  fresh.Values.resize(FTitles.size());
  fresh.Given.assign(FTitles.size(), false);
  fresh.State = TState::Inserted;
  beginInsertRows({}, at, at);
  FInserted.push_back(std::move(fresh));
  endInsertRows();
  return at;
}

// A new row goes at once; a read row is only marked Deleted, keeping its values and Original so
// CancelRow can restore it. A read row not yet loaded is left as it is.
void TSqlResultModel::DeleteRow(int row) {
  if (!Editable() || FApplying || row < 0 || row >= rowCount())
    return;
  if (row >= FShownRows) {
    beginRemoveRows({}, row, row);
    FInserted.erase(FInserted.begin() + (row - FShownRows));
    endRemoveRows();
    return;
  }
  auto found = FEdited.find(row);
  if (found == FEdited.end()) {
    const TSqlRow* values = RowValues(row);
    if (!values)
      return;
    TRow deleted;
    deleted.Values = *values;
    deleted.Original = *values;
    found = FEdited.emplace(row, std::move(deleted)).first;
  }
  found->second.State = TState::Deleted;
  RowChanged(row);
}

// Forgetting the edit entry brings back the values read, undoing a change or a deletion alike.
void TSqlResultModel::CancelRow(int row) {
  if (FApplying || row < 0 || row >= rowCount())
    return;
  if (row >= FShownRows) {
    beginRemoveRows({}, row, row);
    FInserted.erase(FInserted.begin() + (row - FShownRows));
    endRemoveRows();
    return;
  }
  if (FEdited.erase(row) > 0)
    RowChanged(row);
}

// With nothing to post, applied still follows, with an empty error, so a caller waiting on it goes
// on.
void TSqlResultModel::ApplyUpdates() {
  if (!Editable() || !HasChanges() || FApplying) {
    emit applied({});
    return;
  }
  // The changes in row order, new rows last; where each came from.
  std::vector<TSqlRowChange> changes;
  // Where each change came from: a read row by its number, new row i as -1 - i (0 gives -1, 2
  // gives -3).
  std::vector<int> rows;
  for (const auto& [row, edited] : FEdited) {
    TSqlRowChange change;
    change.Kind = edited.State == TState::Deleted ? TSqlRowChange::TKind::Delete
                                                  : TSqlRowChange::TKind::Update;
    change.Original = edited.Original;
    change.Values = edited.Values;
    changes.push_back(std::move(change));
    rows.push_back(row);
  }
  for (size_t i = 0; i < FInserted.size(); ++i) {
    TSqlRowChange change;
    change.Kind = TSqlRowChange::TKind::Insert;
    change.Values = FInserted[i].Values;
    change.Given = FInserted[i].Given;
    changes.push_back(std::move(change));
    rows.push_back(-1 - static_cast<int>(i));
  }
  FApplying = true;
  const uint64_t generation = FGeneration;
  FWorker.Apply(this, FResult, std::move(changes),
                [this, generation, rows](const TSqlApplyOutcome& outcome) {
                  if (generation != FGeneration)
                    return;
                  FApplying = false;
                  // Written, and the one refused (abandoned), leave the
                  // model; the rest wait for the next post. A row deleted
                  // before a waiting change moves it up.
                  const size_t done = outcome.Applied + (outcome.Error.empty() ? 0 : 1);
                  std::map<int, TRow> waiting;
                  std::vector<TRow> waitingNew;
                  // Each applied deletion earlier in row order moves waiting rows up by one: row 3
                  // deleted and applied, row 5 refused, row 7 waiting, so row 7 waits as row 6.
                  int deletedBefore = 0;
                  for (size_t i = 0; i < rows.size(); ++i) {
                    const int row = rows[i];
                    if (row < 0) {
                      if (i >= done)
                        waitingNew.push_back(std::move(FInserted[static_cast<size_t>(-1 - row)]));
                      continue;
                    }
                    TRow& edited = FEdited.at(row);
                    if (i >= done)
                      waiting.emplace(row - deletedBefore, std::move(edited));
                    else if (i < outcome.Applied && edited.State == TState::Deleted)
                      ++deletedBefore;
                  }
                  // All new rows are removed and the waiting ones inserted again, so views see a
                  // removal then an insertion.
                  const int removed = static_cast<int>(FInserted.size() - waitingNew.size());
                  if (removed > 0) {
                    beginRemoveRows({}, static_cast<int>(FShownRows),
                                    static_cast<int>(FShownRows) + static_cast<int>(FInserted.size()) - 1);
                    FInserted.clear();
                    endRemoveRows();
                    if (!waitingNew.empty()) {
                      beginInsertRows({}, static_cast<int>(FShownRows),
                                      static_cast<int>(FShownRows + static_cast<int64_t>(waitingNew.size())) - 1);
                      FInserted = std::move(waitingNew);
                      endInsertRows();
                    }
                  }
                  // The refresh re-reads pages so written rows show as stored and the count is
                  // taken again.
                  FEdited = std::move(waiting);
                  Refresh();
                  emit applied(QString::fromStdString(outcome.Error));
                  emit answered();
                });
}

// With no result, done gets empty rows and no error at once. Otherwise every row is read and
// overlaid with unposted edits by row number, deleted rows keeping their values, and new rows are
// appended. An answer for an earlier generation is dropped without calling done.
void TSqlResultModel::ReadAll(TAllRows done) {
  if (!FResult) {
    done({}, {});
    return;
  }
  FReadingAll = true;
  const uint64_t generation = FGeneration;
  FWorker.FetchAll(this, FResult,
                   [this, generation, done = std::move(done)](TPage rows, const std::string& error) {
                     if (generation != FGeneration)
                       return;
                     FReadingAll = false;
                     // What the grid shows: the changes not yet written.
                     for (const auto& [row, edited] : FEdited)
                       if (static_cast<size_t>(row) < rows.size())
                         rows[static_cast<size_t>(row)] = edited.Values;
                     for (const TRow& fresh : FInserted)
                       rows.push_back(fresh.Values);
                     done(rows, QString::fromStdString(error));
                     emit answered();
                   });
}

// Only for a paged result whose count and end are still unknown, and with no page in flight, so
// scrolling asks for one page at a time.
bool TSqlResultModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && FResult && FResult->Paged && FCount < 0 && !FEndSeen &&
         FRequested.empty();
}

// The page holding the first row not yet shown: with 2 * kPageRows rows shown, page 2.
void TSqlResultModel::fetchMore(const QModelIndex& parent) {
  if (canFetchMore(parent))
    RequestPage(FShownRows / kPageRows);
}
