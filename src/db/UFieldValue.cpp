// Stored values.
#include "db/UFieldValue.h"

#include <sqlite3.h>

#include <memory>

#include "platform/Text.h"

// Text and Blob both leave the switch and return Bytes unchanged, so a blob's text is its raw
// bytes and not its hexadecimal form.
std::string TFieldValue::Text() const {
  switch (Kind) {
  case TKind::Null:
    return {};
  case TKind::Integer:
    return std::to_string(Integer);
  case TKind::Real: {
    // The engine's own rendering, as a query's text column would give it.
    const std::unique_ptr<char, decltype(&sqlite3_free)> text(sqlite3_mprintf("%!.15g", Real),
                                                              &sqlite3_free);
    // The text comes from sqlite3_mprintf and is released by sqlite3_free through the unique_ptr.
    // A null result, which that call gives when it runs out of memory, yields empty text.
    return text ? text.get() : std::string();
  }
  case TKind::Text:
  case TKind::Blob:
    break;
  }
  return Bytes;
}

std::string TFieldValue::Hex() const {
  return platform::HexText(Bytes);
}

// Only Kind and Bytes are set, and Integer and Real stay 0. Two values made from the same text
// therefore compare equal under the defaulted ==.
TFieldValue TFieldValue::FromText(std::string text) {
  TFieldValue value;
  value.Kind = TKind::Text;
  value.Bytes = std::move(text);
  return value;
}

TFieldValue ColumnValue(sqlite3_stmt* statement, int index) {
  TFieldValue value;
  // A NULL column, or any type not listed, leaves the default value, whose Kind is Null.
  switch (sqlite3_column_type(statement, index)) {
  case SQLITE_INTEGER:
    value.Kind = TFieldValue::TKind::Integer;
    value.Integer = sqlite3_column_int64(statement, index);
    break;
  case SQLITE_FLOAT:
    value.Kind = TFieldValue::TKind::Real;
    value.Real = sqlite3_column_double(statement, index);
    break;
  case SQLITE_TEXT:
  case SQLITE_BLOB: {
    value.Kind = sqlite3_column_type(statement, index) == SQLITE_TEXT ? TFieldValue::TKind::Text
                                                                        : TFieldValue::TKind::Blob;
    // The bytes are asked for before their number, as the engine wants.
    const void* bytes = value.Kind == TFieldValue::TKind::Text
                            ? static_cast<const void*>(sqlite3_column_text(statement, index))
                            : sqlite3_column_blob(statement, index);
    // The byte count is read only after the text or blob call, because that call may convert the
    // value and change its length. A null pointer, as for an empty value, leaves Bytes empty.
    if (bytes)
      value.Bytes.assign(static_cast<const char*>(bytes),
                         static_cast<size_t>(sqlite3_column_bytes(statement, index)));
    break;
  }
  default:
    break;
  }
  return value;
}
