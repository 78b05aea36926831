// In-memory query.
#include "rdf/UMemQuery.h"

#include <sqlite3.h>

#include "platform/Exception.h"
#include "platform/NumberText.h"

TMemQuery::~TMemQuery() {
  sqlite3_finalize(FStatement);
}

// Close resets any run of the statement first, so the old parameters are out of use when
// FParameters is replaced; SQLITE_STATIC bindings point into it.
void TMemQuery::SetSql(const std::string& sql, std::vector<std::string> parameters) {
  Close();
  if (sql != FSql) {
    // A new text finalizes the old statement; Open prepares the new one when it is next run.
    sqlite3_finalize(FStatement);
    FStatement = nullptr;
    FSql = sql;
  }
  FParameters = std::move(parameters);
}

void TMemQuery::Open() {
  Close();
  // The statement is prepared once per text: a loader may run the same
  // lookup for every line of a file.
  if (!FStatement &&
      sqlite3_prepare_v3(FDatabase.Handle(), FSql.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                         &FStatement, nullptr) != SQLITE_OK) {
    // The message is built before the statement is finalized, so that it carries the engine's
    // error from the prepare.
    const std::string message = FDatabase.ErrorText(FSql);
    sqlite3_finalize(FStatement);
    FStatement = nullptr;
    throw Exception(message);
  }
  // Bindings of the previous Open are cleared and bound again by position from 1; SQLITE_STATIC
  // suffices because FParameters is left untouched until the next SetSql.
  sqlite3_clear_bindings(FStatement);
  for (size_t i = 0; i < FParameters.size(); ++i)
    sqlite3_bind_text(FStatement, static_cast<int>(i + 1), FParameters[i].data(),
                      static_cast<int>(FParameters[i].size()), SQLITE_STATIC);
  // Open ends on the first row: Next steps once and sets FEof when the result is empty.
  FEof = false;
  Next();
}

void TMemQuery::Close() {
  sqlite3_reset(FStatement); // keeps the prepared statement for the next Open
  FEof = true;
}

void TMemQuery::Next() {
  if (!FStatement || FEof)
    return;
  const int rc = sqlite3_step(FStatement);
  if (rc == SQLITE_ROW)
    return;
  // The end and an error both leave the query at Eof; only an error raises.
  FEof = true;
  if (rc != SQLITE_DONE)
    throw Exception(FDatabase.ErrorText(FSql));
}

void TMemQuery::First() {
  Open();
}

int TMemQuery::FieldCount() const {
  return FStatement ? sqlite3_column_count(FStatement) : 0;
}

std::string TMemQuery::Field(int index) const {
  return std::string(FieldView(index));
}

std::string_view TMemQuery::FieldView(int index) const {
  if (!FStatement || FEof)
    return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, index));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(FStatement, index)))
              : std::string_view();
}

int QueryInteger(TMemDatabase& database, const std::string& sql,
                 const std::vector<std::string>& parameters) {
  TMemQuery query(database);
  query.SetSql(sql, parameters);
  query.Open();
  // No row, or a first field TryStrToInt rejects, gives 0.
  const auto value = query.Eof() ? std::nullopt : platform::TryStrToInt(query.Field(0));
  return value.value_or(0);
}
