// A statement on a connection: set its text, prepare it once, bind named
// parameters by index and execute it again and again, or open it and read
// its result rows. Failures raise the engine's message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "db/UFieldValue.h"
#include "platform/Object.h"

class TDBConnection;
struct sqlite3_stmt;

class TDBQuery : public TObject {
public:
  TDBQuery() = default;
  explicit TDBQuery(TDBConnection* connection) : FConnection(connection) {}
  ~TDBQuery() override;
  TDBQuery(const TDBQuery&) = delete;
  TDBQuery& operator=(const TDBQuery&) = delete;

  // The connection (not owned); changing it unprepares the statement.
  void SetConnection(TDBConnection* connection);
  TDBConnection* Connection() const { return FConnection; }

  // Changing the text unprepares the statement.
  void SetSQL(const std::string& sql);
  const std::string& SQL() const { return FSQL; }

  // Compiles the first statement of the text.
  void Prepare();
  void Unprepare();
  bool Prepared() const { return FStatement != nullptr; }

  // The 1-based index of ":" + name; raises "Parameter <name> not found".
  int ParamIndex(const std::string& name) const;
  void BindNull(int index);
  // The text must stay unchanged until the next Execute.
  void BindStaticText(int index, std::string_view text);
  void BindText(int index, std::string_view text);
  void BindInt64(int index, int64_t value);
  void BindDouble(int index, double value);
  void BindBlob(int index, std::string_view bytes);
  // A value as it was read: NULL, number, text or blob.
  void BindValue(int index, const TFieldValue& value);

  // Runs the statement to its end (preparing it first when needed) and
  // makes it ready for the next run; the bound values stay.
  void Execute();

  // Result rows: Open runs to the first row; Eof after the last.
  void Open();
  bool Eof() const { return FEof; }
  void Next();
  void Close();
  int FieldCount() const;
  std::string FieldName(int index) const;
  // The declared type of a result column taken from a table; empty for an
  // expression.
  std::string FieldDeclType(int index) const;
  int FieldIndex(const std::string& name) const;
  // The current row's value as text; empty for NULL.
  std::string FieldText(int index) const;
  std::string FieldText(const std::string& name) const { return FieldText(FieldIndex(name)); }
  bool FieldIsNull(int index) const;
  // The current row's value with its storage class.
  TFieldValue FieldValue(int index) const;
  // Where a result column comes from: the table and the column of that
  // table; empty for an expression.
  std::string FieldTableName(int index) const;
  std::string FieldOriginName(int index) const;

private:
  sqlite3_stmt* Statement();
  // What read tells of a column of the prepared statement; empty when it
  // tells nothing (or nothing is prepared).
  std::string ColumnText(const char* (*read)(sqlite3_stmt*, int), int index) const;
  void Step();
  [[noreturn]] void RaiseBind() const;

  TDBConnection* FConnection = nullptr;
  std::string FSQL;
  sqlite3_stmt* FStatement = nullptr;
  bool FEof = true;
};
