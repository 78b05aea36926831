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
  // Commits. Raises when rows that were written are not stored: the commit
  // failed, or the database rolled their transaction back after an error.
  void Finish() override;
  // Raises the statement, an empty line and the database's message; the
  // transaction stays open with the rows written before.
  void Execute(int rowIndex) override;
  // Raises "TOneByOneExecutor.SetValue " + column + "\r\n" + message for a
  // value that cannot be bound.
  void SetValue(int rowIndex, int column, const std::string& value) override;
  // Also makes the helper of the statement connection's provider.
  void SetDataSet(TDBQuery* dataSet) override;

  bool UseUnicode() const { return FUseUnicode; }

private:
  // How a column's values are bound.
  enum class TBinding { Clob, VarBytes, Blob, Integer, Boolean, Float, Date, Text };
  static TBinding BindingOf(TFieldType type);

  TDBConnection& Connection() const;
  void BindValue(int column, int rowIndex, const std::string& value);
  void BindInteger(int column, std::string_view text);
  void BindFloat(int column, std::string_view text);
  // Keeps the text in the column's buffer, which lives until the next row.
  void BindText(int column, std::string_view text);
  // Commits and opens the next transaction; a commit the database refuses
  // for the moment is retried at the next interval.
  void CommitAndContinue();
  // The database rolled the transaction back: its rows are lost.
  void NoteLostTransaction();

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
  long long FLostRows = 0;
};
