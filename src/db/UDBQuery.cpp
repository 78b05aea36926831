// Statements with named parameters.
#include "db/UDBQuery.h"

#include <sqlite3.h>

#include "db/UDBConnection.h"
#include "db/UDBError.h"
#include "platform/Exception.h"
#include "platform/Text.h"

// Finalizing here releases the compiled statement along with the query.
TDBQuery::~TDBQuery() {
  Unprepare();
}

void TDBQuery::SetConnection(TDBConnection* connection) {
  // A compiled statement belongs to the connection it was prepared on, so only a different pointer
  // discards it. Passing the same connection keeps the statement and its bound values.
  if (connection != FConnection)
    Unprepare();
  FConnection = connection;
}

void TDBQuery::SetSQL(const std::string& sql) {
  // The statement is dropped even when the text is unchanged, so earlier bindings never carry over
  // to the new text.
  Unprepare();
  FSQL = sql;
}

void TDBQuery::Prepare() {
  // A second call does nothing, which lets Statement() call Prepare before every bind.
  if (FStatement)
    return;
  if (!FConnection)
    throw Exception("Connection is not open.");
  sqlite3* db = FConnection->CheckedHandle();
  // The persistent flag suits a statement run many times. Passing the byte length spares a scan
  // for the terminator. With a nullptr tail, any text after the first statement is ignored.
  if (sqlite3_prepare_v3(db, FSQL.c_str(), static_cast<int>(FSQL.size()), SQLITE_PREPARE_PERSISTENT,
                         &FStatement, nullptr) != SQLITE_OK) {
    FStatement = nullptr;
    FConnection->RaiseError();
  }
  // Text of only blanks or comments, such as "-- note", prepares without error but yields no
  // statement.
  if (!FStatement) // nothing but blanks or comments
    throw Exception("The statement is empty.");
}

void TDBQuery::Unprepare() {
  if (FStatement)
    sqlite3_finalize(FStatement);
  FStatement = nullptr;
  // With no statement there is no row, so the field readers return empty until Open.
  FEof = true;
}

sqlite3_stmt* TDBQuery::Statement() {
  Prepare();
  return FStatement;
}

int TDBQuery::ParamIndex(const std::string& name) const {
  // The name is given without its colon: "id" looks up ":id". Before Prepare the index is 0, so
  // this raises; prepare or bind something first.
  const int index = FStatement ? sqlite3_bind_parameter_index(FStatement, (":" + name).c_str()) : 0;
  if (index == 0)
    throw Exception("Parameter " + name + " not found");
  return index;
}

void TDBQuery::RaiseBind() const {
  FConnection->RaiseError();
}

void TDBQuery::BindNull(int index) {
  // Every bind goes through Statement(), so the first bind prepares the text on demand.
  if (sqlite3_bind_null(Statement(), index) != SQLITE_OK)
    RaiseBind();
}

void TDBQuery::BindStaticText(int index, std::string_view text) {
  // SQLITE_STATIC makes SQLite keep only the pointer, so no copy is made.
  if (sqlite3_bind_text64(Statement(), index, text.data(), text.size(), SQLITE_STATIC,
                          SQLITE_UTF8) != SQLITE_OK)
    RaiseBind();
}

void TDBQuery::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view may end right after.
  if (sqlite3_bind_text64(Statement(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                          SQLITE_UTF8) != SQLITE_OK)
    RaiseBind();
}

void TDBQuery::BindInt64(int index, int64_t value) {
  if (sqlite3_bind_int64(Statement(), index, value) != SQLITE_OK)
    RaiseBind();
}

void TDBQuery::BindDouble(int index, double value) {
  if (sqlite3_bind_double(Statement(), index, value) != SQLITE_OK)
    RaiseBind();
}

void TDBQuery::BindBlob(int index, std::string_view bytes) {
  if (sqlite3_bind_blob64(Statement(), index, bytes.data(), bytes.size(), SQLITE_TRANSIENT) !=
      SQLITE_OK)
    RaiseBind();
}

void TDBQuery::BindValue(int index, const TFieldValue& value) {
  // Text and Blob both carry Bytes, and only the kind decides which bind keeps the storage class.
  switch (value.Kind) {
  case TFieldValue::TKind::Null:
    BindNull(index);
    break;
  case TFieldValue::TKind::Integer:
    BindInt64(index, value.Integer);
    break;
  case TFieldValue::TKind::Real:
    BindDouble(index, value.Real);
    break;
  case TFieldValue::TKind::Text:
    BindText(index, value.Bytes);
    break;
  case TFieldValue::TKind::Blob:
    BindBlob(index, value.Bytes);
    break;
  }
}

void TDBQuery::Execute() {
  sqlite3_stmt* statement = Statement();
  int rc;
  // Any result rows, such as those of a RETURNING clause, are stepped past and dropped.
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) {
    // The reset would replace the step's error code with its own.
    const EDatabaseError error(FConnection->ErrorMessage(),
                               sqlite3_extended_errcode(FConnection->Handle()));
    // The statement is reset on failure too, so the next Execute can start it again.
    sqlite3_reset(statement);
    throw error;
  }
  // A reset leaves the bindings in place, so the next Execute reuses any value not bound again.
  sqlite3_reset(statement);
}

void TDBQuery::Step() {
  // Uses FStatement directly. Open prepares it first, and Next calls this only while a row is
  // current.
  const int rc = sqlite3_step(FStatement);
  if (rc == SQLITE_ROW) {
    FEof = false;
    return;
  }
  // Any result other than a row ends the cursor, errors included, so later reads see no row.
  FEof = true;
  if (rc != SQLITE_DONE) {
    const EDatabaseError error(FConnection->ErrorMessage(),
                               sqlite3_extended_errcode(FConnection->Handle()));
    sqlite3_reset(FStatement);
    throw error;
  }
}

void TDBQuery::Open() {
  // The reset rewinds a result that was earlier read only in part, so Open always starts at the
  // first row.
  sqlite3_reset(Statement());
  Step();
}

void TDBQuery::Next() {
  // After the last row this does nothing, rather than stepping a statement that has finished.
  if (FStatement && !FEof)
    Step();
}

void TDBQuery::Close() {
  // Only the cursor is rewound; the compiled statement and its bindings stay for the next Open or
  // Execute.
  if (FStatement)
    sqlite3_reset(FStatement);
  FEof = true;
}

int TDBQuery::FieldCount() const {
  // The column count is known once the statement is prepared, with no step needed.
  return FStatement ? sqlite3_column_count(FStatement) : 0;
}

std::string TDBQuery::ColumnText(const char* (*read)(sqlite3_stmt*, int), int index) const {
  // Column names, declared types and origins come from the compiled statement, so no current row
  // is needed.
  const char* text = FStatement ? read(FStatement, index) : nullptr;
  return text ? text : "";
}

std::string TDBQuery::FieldName(int index) const {
  return ColumnText(&sqlite3_column_name, index);
}

std::string TDBQuery::FieldDeclType(int index) const {
  return ColumnText(&sqlite3_column_decltype, index);
}

int TDBQuery::FieldIndex(const std::string& name) const {
  // Names are compared without regard to case, and the first of two equal column names wins.
  for (int i = 0; i < FieldCount(); ++i)
    if (platform::SameText(FieldName(i), name))
      return i;
  throw Exception("Field '" + name + "' not found");
}

std::string TDBQuery::FieldText(int index) const {
  // Without a current row the result is empty, the same as for NULL. FieldIsNull tells the two
  // apart.
  if (!FStatement || FEof)
    return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, index));
  // The length is read after the text conversion, so it counts the UTF-8 bytes and keeps embedded
  // zero bytes.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(FStatement, index)))
              : std::string();
}

bool TDBQuery::FieldIsNull(int index) const {
  // Having no current row counts as NULL.
  return !FStatement || FEof || sqlite3_column_type(FStatement, index) == SQLITE_NULL;
}

TFieldValue TDBQuery::FieldValue(int index) const {
  if (!FStatement || FEof)
    return {};
  return ColumnValue(FStatement, index);
}

std::string TDBQuery::FieldTableName(int index) const {
  return ColumnText(&sqlite3_column_table_name, index);
}

std::string TDBQuery::FieldOriginName(int index) const {
  return ColumnText(&sqlite3_column_origin_name, index);
}
