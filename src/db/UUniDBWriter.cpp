// Database writer over a statement object.
#include "db/UUniDBWriter.h"

#include "log/ULog.h"
#include "db/UDBQuery.h"
#include "db/UDBTableStruct.h"
#include "db/UOneByOneExecutor.h"
#include "db/USqlCreator.h"
#include "platform/Exception.h"
#include "platform/Text.h"

TUniDBWriter::TUniDBWriter() : FDataSet(std::make_unique<TDBQuery>()) {}

TUniDBWriter::~TUniDBWriter() {
  // A run that ended without AfterWork keeps the rows it wrote, unless it
  // is all or nothing.
  if (FExecutor) {
    try {
      if (FExecutor->AllOrNothing())
        FExecutor->Abandon();
      else
        FExecutor->Finish();
    } catch (const std::exception& error) {
      TLog::Global().Error(error.what());
    }
  }
}

void TUniDBWriter::SetConnection(TDBConnection* connection) {
  FDataSet->SetConnection(connection);
}

TDBWriteExecutor& TUniDBWriter::Executor() const {
  if (!FExecutor)
    throw Exception(ClassName() + ": BeforeWork has not prepared the table.");
  return *FExecutor;
}

void TUniDBWriter::BeforeWork() {
  if (FExecutor) { // a run that ended without AfterWork
    try {
      std::unique_ptr<TDBWriteExecutor> previous = std::move(FExecutor);
      if (previous->AllOrNothing())
        previous->Abandon();
      else
        previous->Finish();
    } catch (const std::exception& error) {
      TLog::Global().Error(error.what());
    }
  }
  FRowCounter = 0;
  if (FieldNames().empty())
    throw Exception("FieldNames is not init.");
  // Without its key among the columns an UPDATE would change every row.
  const TDBTableStruct& tableStruct = CheckedTableStruct();
  if (platform::LowerCase(GetLoadType()) == "update" && !SqlCreator().UpdateKeyIsMapped())
    throw Exception("Please check Update Key: " + tableStruct.UpdateKey);
  DoBeforeWork();
  // The write statement is prepared (and so checked against the table)
  // before anything is deleted, and the table is emptied inside the first
  // transaction: a run that fails before its first commit keeps the old rows.
  CreateExecutor();
  try {
    ClearTable();
  } catch (...) {
    std::unique_ptr<TDBWriteExecutor> executor = std::move(FExecutor);
    executor->Abandon();
    throw;
  }
  DoAfterClear();
}

bool TUniDBWriter::AllOrNothing() {
  return platform::LowerCase(GetLoadType()) == "replace";
}

int TUniDBWriter::DiscardWork() {
  std::unique_ptr<TDBWriteExecutor> executor = std::move(FExecutor);
  if (!executor)
    return 0;
  const int rows = executor->PendingRows();
  executor->Abandon();
  return rows;
}

void TUniDBWriter::ClearTable() {
  if (!AllOrNothing())
    return;
  TDBQuery query(FDataSet->Connection());
  try {
    query.SetSQL(SqlCreator().BuildTruncateSql());
    query.Execute();
    return;
  } catch (const std::exception&) {
    // SQLite has no TRUNCATE: the DELETE below empties the table.
  }
  const std::string sql = SqlCreator().BuildDeleteSql();
  try {
    query.SetSQL(sql);
    query.Execute();
  } catch (const std::exception& error) {
    throw Exception(StatementErrorText(sql, error.what()));
  }
}

void TUniDBWriter::CreateExecutor() {
  ChooseInsertMode();
  if (FInsertMode != "one_by_one")
    throw Exception(ClassName() + ": no executor for the insert mode " + FInsertMode + ".");
  auto executor = std::make_unique<TOneByOneExecutor>();
  executor->SetAllOrNothing(AllOrNothing());
  executor->SetSqlCreator(&SqlCreator());
  executor->SetFieldNames(&FieldNames());
  executor->SetDataSet(FDataSet.get());
  executor->Prepare();
  FExecutor = std::move(executor);
}

void TUniDBWriter::AfterWork() {
  std::unique_ptr<TDBWriteExecutor> executor = std::move(FExecutor);
  if (executor)
    executor->Finish();
  executor.reset();
  DoAfterWork();
}

void TUniDBWriter::Flush() {
  if (FExecutor)
    FExecutor->Flush();
}

void TUniDBWriter::SetValue(int index, std::string_view value) {
  Executor().SetValue(FRowCounter, index, value);
}

void TUniDBWriter::Write() {
  Executor().Execute(FRowCounter);
  ++FRowCounter;
}

std::string TUniDBWriter::BatchText() {
  return FExecutor ? FExecutor->FailedRowText() : std::string();
}

std::string TUniDBWriter::Desc() {
  return "To Table: " + (TableStruct() ? SqlCreator().GetQualifiedTableName() : std::string());
}

void TUniDBWriter::ChooseInsertMode() {
  FInsertMode = "one_by_one";
}
