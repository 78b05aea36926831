// An SQL query over the in-memory database: set its text and parameters,
// open it on its first row, read fields as text, move on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rdf/UMemDatabase.h"

struct sqlite3_stmt;

class TMemQuery {
public:
  explicit TMemQuery(TMemDatabase& database) : FDatabase(database) {}
  ~TMemQuery();
  TMemQuery(const TMemQuery&) = delete;
  TMemQuery& operator=(const TMemQuery&) = delete;

  // A new text closes the query and drops its prepared statement; the same
  // text with new parameters reuses it. Parameters are bound in order to "?".
  void SetSql(const std::string& sql, std::vector<std::string> parameters = {});
  const std::string& Sql() const { return FSql; }

  // Runs the query and stands on its first row (or at its end).
  void Open();
  void Close();
  bool Eof() const { return FEof; }
  void Next();
  // Runs the query again from its first row.
  void First();

  int FieldCount() const;
  // The field of the current row as text; empty for NULL or past the end.
  std::string Field(int index) const;
  // The same without a copy, valid until the query moves on or closes.
  std::string_view FieldView(int index) const;

private:
  TMemDatabase& FDatabase;
  std::string FSql;
  std::vector<std::string> FParameters;
  sqlite3_stmt* FStatement = nullptr;
  bool FEof = true;
};

// Runs sql (with parameters) and returns the first field of the first row
// as an integer; 0 when no row comes or the field is no number.
int QueryInteger(TMemDatabase& database, const std::string& sql,
                 const std::vector<std::string>& parameters = {});
