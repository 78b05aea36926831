// The rows of a query for a grid: read from the open statement as the view
// scrolls to them, so a result of a million rows opens at once and holds
// in memory only what was shown. Edits, new and deleted rows stay in the
// model until ApplyUpdates writes them to the table the rows come from.
#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <string>
#include <vector>

#include "db/UFieldValue.h"

class TDBConnection;
class TDBQuery;
class TSqlRowEditor;

class TSqlResultModel : public QAbstractTableModel {
  Q_OBJECT

public:
  // A value's text as copying takes it: empty for NULL, a blob in
  // hexadecimal.
  static constexpr int kTextRole = Qt::UserRole;
  // Rows read from the statement at a time.
  static constexpr int kFetchRows = 256;
  // Texts longer than this, or with a line break, are shown in part.
  static constexpr int kShownLength = 255;

  explicit TSqlResultModel(QObject* parent = nullptr);
  ~TSqlResultModel() override;

  // Runs the statement to its first row; raises the engine's message.
  // The connection is not owned and must outlive the open result.
  void Open(TDBConnection& connection, const std::string& sql);
  // Forgets the result and its unapplied changes.
  void Close();
  bool IsOpen() const { return !FColumns.empty(); }
  const std::string& Sql() const { return FSql; }
  // Reads every row still unread.
  void FetchAll();
  // The message of a row that could not be read; empty when none.
  const std::string& FetchError() const { return FFetchError; }

  const TFieldValue& Value(int row, int column) const;
  // A value too long or too binary for a cell: shown in a viewer instead.
  bool IsLongValue(int row, int column) const;

  // Whether rows can be changed, added and deleted (the columns find their
  // rows in one table again).
  bool Editable() const { return FEditor != nullptr; }
  // A new empty row after row (at the top when row is -1); its position.
  int InsertEmptyRow(int row);
  // Marks the row for deletion; a new row just goes.
  void DeleteRow(int row);
  // The row's unapplied changes undone.
  void CancelRow(int row);
  bool HasChanges() const;
  // Writes the changes in row order. At the first that fails, that change
  // is abandoned and its message returned; the changes after it stay.
  // Empty when all were written.
  std::string ApplyUpdates();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

signals:
  // A row could not be read: the result ends before it.
  void fetchFailed(const QString& message);

private:
  enum class TState { Read, Changed, Inserted, Deleted };
  struct TRow {
    std::vector<TFieldValue> Values;
    // The values as read, kept from the first edit of a read row until
    // the change is written or undone; empty while they are Values.
    std::vector<TFieldValue> Original;
    // The columns a new row was given.
    std::vector<bool> Given;
    TState State = TState::Read;
  };
  // The row's values as read.
  static const std::vector<TFieldValue>& OriginalOf(const TRow& row);
  // Up to count rows more of the statement.
  std::vector<TRow> ReadRows(int count);
  void RowChanged(int row);
  // Writes one row's change; raises on failure.
  void Apply(TRow& row);

  std::unique_ptr<TDBQuery> FQuery;
  std::unique_ptr<TSqlRowEditor> FEditor;
  std::string FSql;
  std::vector<std::string> FColumns;
  std::vector<TRow> FRows;
  std::string FFetchError;
};
