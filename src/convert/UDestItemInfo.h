// One mapped destination column: its name, date format and NULL text.
#pragma once

#include <string>

struct TDestItemInfo {
  std::string FieldName;
  std::string DateFormat;
  std::string NullValue;
  bool Flag = false;

  void Clear() { *this = TDestItemInfo{}; }
};
