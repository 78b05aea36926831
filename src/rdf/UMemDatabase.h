// The in-memory SQL engine behind the triple table: one in-memory SQLite
// database per loaded file, holding t_spo and the work tables of the
// loaders and strategies.
#pragma once

#include <string>

struct sqlite3;

class TMemDatabase {
public:
  TMemDatabase();
  ~TMemDatabase();
  TMemDatabase(const TMemDatabase&) = delete;
  TMemDatabase& operator=(const TMemDatabase&) = delete;

  // Runs statements without results (DDL, DELETE); raises the engine's message.
  void Execute(const std::string& sql);

  sqlite3* Handle() const { return FHandle; }

  // "<sql>\r\n\r\n<engine message>", the layout of database errors.
  std::string ErrorText(const std::string& sql) const;

private:
  sqlite3* FHandle = nullptr;
};
