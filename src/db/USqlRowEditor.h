// Writes the edits of a result grid back to the table its columns come
// from. A row is found again by its primary key when the result holds it,
// else by the values of all the table's columns (two rows equal in every
// column are the same to the user: either may change).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/UFieldValue.h"

class TDBConnection;
class TDBQuery;

class TSqlRowEditor {
public:
  // An editor for the result of the open query; nullptr when its rows
  // cannot be written back: columns of an expression or of several
  // tables, or a table whose rows the columns shown cannot tell apart.
  static std::unique_ptr<TSqlRowEditor> ForResult(TDBConnection& connection, const TDBQuery& query);

  const std::string& Table() const { return FTable; }

  // Each raises the engine's message; a row that is no longer there
  // raises kRowNotFound.
  // values: the row as edited, original: as it was read.
  void Update(const std::vector<TFieldValue>& original, const std::vector<TFieldValue>& values);
  // The columns marked in given get their values, the others their
  // defaults; returns the row as stored (defaults and keys filled in).
  std::vector<TFieldValue> Insert(const std::vector<TFieldValue>& values,
                                  const std::vector<bool>& given);
  void Delete(const std::vector<TFieldValue>& original);

  static constexpr const char* kRowNotFound =
      "The row was not found: it was changed or deleted since it was read.";

private:
  TSqlRowEditor(TDBConnection& connection, std::string table, std::vector<std::string> columns,
                std::vector<int> key, bool byRowid);
  // " where …" finding the row, its parameters from position first on.
  std::string Where(int first) const;
  void BindWhere(TDBQuery& query, int first, const std::vector<TFieldValue>& original) const;
  void Run(TDBQuery& query) const;

  TDBConnection& FConnection;
  std::string FTable;
  // The result's columns, as the table names them.
  std::vector<std::string> FColumns;
  // The result columns that find a row.
  std::vector<int> FKey;
  // No primary key: the first row whose columns all match, by its rowid.
  bool FByRowid;
};
