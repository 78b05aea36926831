// The database writer over a statement object on the destination
// connection: empties the table for "Replace", then hands every row to a
// write executor.
#pragma once

#include "db/UDBWriter.h"

class TDBConnection;
class TDBQuery;
class TDBWriteExecutor;

class TUniDBWriter : public TDBWriter {
public:
  TUniDBWriter();
  ~TUniDBWriter() override;

  // slot 1: raises "FieldNames is not init." without columns, "Please check
  // Update Key: " + key for an update whose key is not a selected column,
  // the DELETE statement with the database's message when the table cannot
  // be emptied, and the executor's preparation errors.
  void BeforeWork() override;
  // slot 2: commits and frees the executor.
  void AfterWork() override;
  // slot 4
  void SetValue(int index, std::string_view value) override;
  // slot 5
  void Write() override;
  // slot 6: rows go in batches unless the insert mode is "one_by_one".
  bool IsBatch() override { return FInsertMode != "one_by_one"; }
  // slot 7
  std::string BatchText() override;
  // slot 8: "To Table: " + qualified table name.
  std::string Desc() override;
  // Commits the rows written so far (nothing for a Replace).
  void Flush() override;
  // A Replace: the old rows stay until the work ends with AfterWork (the
  // deletion and every new row are one transaction).
  bool AllOrNothing() override;
  // Rolls the whole work back; the written rows dropped.
  int DiscardWork() override;
  // slot 13: "one_by_one".
  virtual void ChooseInsertMode();
  // slot 14, 15, 16: hooks.
  virtual void DoBeforeWork() {}
  virtual void DoAfterClear() {}
  virtual void DoAfterWork() {}

  // The destination connection (not owned).
  void SetConnection(TDBConnection* connection);
  TDBQuery& DataSet() const { return *FDataSet; }
  const std::string& InsertMode() const { return FInsertMode; }
  int RowCounter() const { return FRowCounter; }

protected:
  std::string FInsertMode = "one_by_one";

private:
  void ClearTable();
  void CreateExecutor();
  TDBWriteExecutor& Executor() const;

  std::unique_ptr<TDBQuery> FDataSet;
  std::unique_ptr<TDBWriteExecutor> FExecutor;
  int FRowCounter = 0;
};
