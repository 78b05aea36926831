// One value of a result row as the engine stored it: its storage class and
// its bytes, so that a value read can be bound again unchanged (a real
// number's text would not always give back the same number).
#pragma once

#include <cstdint>
#include <string>

struct sqlite3_stmt;

struct TFieldValue {
  enum class TKind { Null, Integer, Real, Text, Blob };

  TKind Kind = TKind::Null;
  int64_t Integer = 0;
  double Real = 0;
  // The text, or the bytes of a blob.
  std::string Bytes;

  bool IsNull() const { return Kind == TKind::Null; }
  bool IsBlob() const { return Kind == TKind::Blob; }
  // The value as the engine writes it as text; empty for NULL; a blob's
  // bytes unchanged.
  std::string Text() const;
  // A blob's bytes as upper-case hexadecimal, two digits per byte.
  std::string Hex() const;

  static TFieldValue FromText(std::string text);
  friend bool operator==(const TFieldValue&, const TFieldValue&) = default;
};

// The value of a column of the row a statement stands on.
TFieldValue ColumnValue(sqlite3_stmt* statement, int index);
