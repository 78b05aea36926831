// Stored values.
#include "db/UFieldValue.h"

#include <sqlite3.h>

#include <memory>

#include "platform/Text.h"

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

TFieldValue TFieldValue::FromText(std::string text) {
  TFieldValue value;
  value.Kind = TKind::Text;
  value.Bytes = std::move(text);
  return value;
}
