// The SQL engine behind the triple table: one SQLite database per loaded
// file, holding t_spo and the work tables of the loaders and strategies.
// It lives in memory, or, for a file too large to hold there whole, in a
// file of the temporary folder that is deleted with the database.
#pragma once

#include <string>

struct sqlite3;

enum class TDatabasePlace { Memory, TemporaryFile };

class TMemDatabase {
public:
  explicit TMemDatabase(TDatabasePlace place = TDatabasePlace::Memory);
  ~TMemDatabase();
  TMemDatabase(const TMemDatabase&) = delete;
  TMemDatabase& operator=(const TMemDatabase&) = delete;

  // Runs statements without results (DDL, DELETE); raises the engine's message.
  void Execute(const std::string& sql);

  sqlite3* Handle() const { return FHandle; }
  // The temporary file; empty for a database in memory.
  const std::string& FileName() const { return FFileName; }

  // "<sql>\r\n\r\n<engine message>", the layout of database errors.
  std::string ErrorText(const std::string& sql) const;

private:
  void Close();

  sqlite3* FHandle = nullptr;
  std::string FFileName;
};
