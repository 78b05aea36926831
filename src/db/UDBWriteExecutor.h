// Turns the rows a database writer receives into executions of one
// statement: prepare it and open the transaction, bind each row's values,
// execute, commit at the end.
#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"

class TDBQuery;
class TSqlCreator;

class TDBWriteExecutor : public TObject {
public:
  // Virtual operations, in slot order.
  // Builds and prepares the statement and opens the transaction.
  virtual void Prepare() = 0;
  // Ends the work: commits.
  virtual void Finish() = 0;
  // Writes the current row.
  virtual void Execute(int rowIndex) = 0;
  // Binds one value of the current row.
  virtual void SetValue(int rowIndex, int column, std::string_view value) = 0;
  // The writer's statement object (not owned).
  virtual void SetDataSet(TDBQuery* dataSet) { FDataSet = dataSet; }
  // Ends the work without storing anything of it: rolls back.
  virtual void Abandon() = 0;
  // Stores the rows written so far (commits); the work goes on. Nothing in
  // the all-or-nothing mode.
  virtual void Flush() = 0;
  // Rows written since the last commit: those Abandon drops.
  virtual int PendingRows() const = 0;

  // Nothing is committed before Finish, and a failure of the database rolls
  // everything back: the work is stored whole or not at all.
  void SetAllOrNothing(bool value) { FAllOrNothing = value; }
  bool AllOrNothing() const { return FAllOrNothing; }

  // The writer's SQL creator and column list (neither owned).
  void SetSqlCreator(TSqlCreator* creator) { FSqlCreator = creator; }
  void SetFieldNames(const std::vector<std::string>* fieldNames) { FFieldNames = fieldNames; }

  // Rows of a failed batch, for the rejected-row file; empty when rows are
  // written one by one.
  const std::string& FailedRowText() const { return FFailedRowText; }

protected:
  std::string FFailedRowText;
  TDBQuery* FDataSet = nullptr;
  int FCommitInterval = 1000;
  bool FAllOrNothing = false;
  const std::vector<std::string>* FFieldNames = nullptr;
  TSqlCreator* FSqlCreator = nullptr;
};
