// The executor of the SQLite writer: one prepared statement (INSERT, UPDATE
// or INSERT OR REPLACE) executed once per row, values bound by the field
// type of their column, a commit every 1000 rows inside an explicit
// transaction.
#pragma once

#include <memory>

#include "convert/UFieldType.h"
#include "db/UDBWriteExecutor.h"

class TDBConnection;
class TDBHelper;

class TOneByOneExecutor : public TDBWriteExecutor {
public:
  TOneByOneExecutor();
  ~TOneByOneExecutor() override;

  // Raises the statement, an empty line and the message when the statement
  // cannot be prepared (nothing is written then).
  void Prepare() override;
  // Commits. A failed commit raises EDataWriterFailure with the rows it
  // lost.
  void Finish() override;
  // Rolls the open transaction back.
  void Abandon() override;
  // Commits and opens the next transaction; a refused commit ends the work
  // as in Finish. Nothing in the all-or-nothing mode.
  void Flush() override;
  int PendingRows() const override { return FRowsInTransaction; }
  // Raises the statement, an empty line and the database's message. When
  // the row was refused for its values the transaction stays open with the
  // rows written before. When the database itself failed (locked, full,
  // read-only, damaged) or rolled the transaction back, the work ends:
  // EDataWriterFailure names the written rows that are not stored, and no
  // further row is accepted. In the all-or-nothing mode no row is
  // committed before Finish and a failure of the database loses them all.
  void Execute(int rowIndex) override;
  // Raises "TOneByOneExecutor.SetValue " + column + "\r\n" + message for a
  // value that cannot be bound.
  void SetValue(int rowIndex, int column, std::string_view value) override;
  // Also makes the helper of the statement connection's provider.
  void SetDataSet(TDBQuery* dataSet) override;

  bool UseUnicode() const { return FUseUnicode; }

private:
  // How a column's values are bound.
  enum class TBinding { Clob, VarBytes, Blob, Integer, Boolean, Float, Date, Text };
  static TBinding BindingOf(TFieldType type);

  TDBConnection& Connection() const;
  void BindValue(int column, int rowIndex, std::string_view value);
  void BindInteger(int column, std::string_view text);
  void BindFloat(int column, std::string_view text);
  // Keeps the text in the column's buffer, which lives until the next row.
  void BindText(int column, std::string_view text);
  // Commits and opens the next transaction.
  void CommitAndContinue();
  // Commits the open transaction; a refused commit ends the work.
  void CommitPending();
  // Ends the work after a failure of the database: the rows since the last
  // commit are committed when keepPending asks for it and the database
  // still takes them, otherwise rolled back and reported as lost.
  [[noreturn]] void Abort(const std::string& cause, bool keepPending);

  std::string FDateLog;
  std::string FProviderName;
  bool FUseUnicode = false;
  std::unique_ptr<TDBHelper> FHelper;
  std::vector<int> FParamHandles;
  std::vector<TFieldType> FFieldTypes;
  std::vector<TBinding> FBindings;
  std::vector<std::string> FBuffers;
  bool FUseTransaction = true;
  char FDecimalChar = '.';
  std::string FSql;
  int FRowsInTransaction = 0;
  bool FBroken = false;
};
