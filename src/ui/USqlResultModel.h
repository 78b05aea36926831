// The rows of a result for a grid, read a page at a time by the window's
// worker as the view needs them: a result of a million rows opens at
// once, and memory holds only the pages kept (kKeptPages), whatever the
// user scrolls. A row whose page is on its way shows empty and is filled
// in when the page arrives. The result is counted on the worker, too:
// until the count is known the grid grows as it is scrolled.
//
// Edits, new and deleted rows stay in the model until ApplyUpdates has
// the worker write them to the table the rows come from. New rows are
// shown after the result's rows.
//
// Threads: the window's thread only; the worker's answers arrive there.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "db/USqlRunner.h"

class TSqlWorker;

class TSqlResultModel : public QAbstractTableModel {
  Q_OBJECT

public:
  // A value's text as copying takes it: empty for NULL, a blob in
  // hexadecimal.
  static constexpr int kTextRole = Qt::UserRole;
  // Rows read from the database at a time, and pages kept at most.
  static constexpr int kPageRows = 256;
  static constexpr int kKeptPages = 64;
  // Texts longer than this, or with a line break, are shown in part.
  static constexpr int kShownLength = 255;

  // The worker (not owned) reads the rows; it must outlive the model's
  // use.
  explicit TSqlResultModel(TSqlWorker& worker, QObject* parent = nullptr);
  ~TSqlResultModel() override;

  // Shows a result: its first page is read, and its rows are counted
  // when the result counts them (counted or countFailed follows).
  void Open(std::shared_ptr<const TSqlResult> result);
  // Forgets the result and its unapplied changes.
  void Close();
  bool IsOpen() const { return FResult != nullptr; }
  const std::shared_ptr<const TSqlResult>& Result() const { return FResult; }
  // Reads the result again: counts, the pages shown; the changes not yet
  // applied stay.
  void Refresh();

  // The result's rows; -1 while they are not known.
  int64_t RecordCount() const { return FCount; }
  // Counts the rows when the count is not known (and not on its way).
  void Count();
  bool Counting() const { return FCounting; }
  // Whether requests wait for the worker.
  bool Busy() const { return FCounting || !FRequested.empty() || FApplying || FReadingAll; }

  // The value, or nullptr while its page is on its way.
  const TFieldValue* Value(int row, int column) const;
  // A value too long or too binary for a cell: shown in a viewer instead.
  bool IsLongValue(int row, int column) const;

  // Every row with the changes not yet applied, for a copy; done is
  // called with them (or the engine's message) once the worker has read
  // them.
  using TAllRows = std::function<void(const std::vector<TSqlRow>& rows, const QString& error)>;
  void ReadAll(TAllRows done);

  // Whether rows can be changed, added and deleted (the columns find their
  // rows in one table again).
  bool Editable() const { return FResult && FResult->Editable; }
  // A new empty row, after the result's rows; its position.
  int InsertEmptyRow();
  // Marks the row for deletion; a new row just goes.
  void DeleteRow(int row);
  // The row's unapplied changes undone.
  void CancelRow(int row);
  bool HasChanges() const { return !FEdited.empty() || !FInserted.empty(); }
  // Has the worker write the changes, each on its own in row order (new
  // rows last). At the first that fails, that change is abandoned; the
  // changes after it stay. Then the result is read again. applied
  // follows, with the failure's message (empty when all were written).
  void ApplyUpdates();
  bool Applying() const { return FApplying; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

signals:
  // A page could not be read: the message; the rows stay as they were.
  void fetchFailed(const QString& message);
  // The count is known.
  void counted(qint64 count);
  // Counting failed or was stopped: the message.
  void countFailed(const QString& message);
  // ApplyUpdates ended; empty when every change was written.
  void applied(const QString& error);
  // A request was answered.
  void answered();

private:
  enum class TState { Read, Changed, Inserted, Deleted };
  struct TRow {
    TSqlRow Values;
    // The values as read, for a changed or deleted row.
    TSqlRow Original;
    // The columns a new row was given.
    std::vector<bool> Given;
    TState State = TState::Read;
  };
  using TPage = std::vector<TSqlRow>;

  // The result's rows the model shows: counted, or read so far.
  int64_t ResultRows() const;
  // The row's values: its edit, a new row, or its page; nullptr while the
  // page is on its way (then it is asked for).
  const TSqlRow* RowValues(int row) const;
  const TRow* Edited(int row) const;
  void RequestPage(int64_t page) const;
  void PageArrived(uint64_t generation, int64_t page, TPage rows, const std::string& error);
  void CountArrived(uint64_t generation, int64_t count, const std::string& error);
  // The result's rows become count: rows added to or taken from the view.
  void SetResultRows(int64_t count);
  void RowChanged(int row);
  // Forgets the pages read (changes stay); they are read again as shown.
  void DropPages();

  TSqlWorker& FWorker;
  std::shared_ptr<const TSqlResult> FResult;
  std::vector<QString> FTitles;
  // A new Open, Close or Refresh makes the answers to earlier requests
  // stale.
  uint64_t FGeneration = 0;
  int64_t FCount = -1;
  bool FCounting = false;
  // Rows the view holds for the result; the count once it is known.
  int64_t FShownRows = 0;
  // The last page has been read (fewer rows than a page came).
  bool FEndSeen = false;
  // Pages read, with the tick of their last use; pages asked for. Reading
  // happens in const data(), so these are mutable.
  mutable std::map<int64_t, TPage> FPages;
  mutable std::map<int64_t, uint64_t> FPageUse;
  mutable uint64_t FUseTick = 0;
  mutable std::set<int64_t> FRequested;
  // Changed and deleted rows of the result by row; new rows after them.
  std::map<int, TRow> FEdited;
  std::vector<TRow> FInserted;
  bool FApplying = false;
  bool FReadingAll = false;
};
