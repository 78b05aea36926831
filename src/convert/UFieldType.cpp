// Field data type names and groups.
#include "convert/UFieldType.h"

#include <array>

namespace {

// The names are in enumeration order, so a type's value is its index here, and a new type needs
// its name at the same place.
constexpr std::array kNames = {
    "ftUnknown",      "ftString",      "ftSmallint", "ftInteger",       "ftWord",
    "ftBoolean",      "ftFloat",       "ftCurrency", "ftBCD",           "ftDate",
    "ftTime",         "ftDateTime",    "ftBytes",    "ftVarBytes",      "ftAutoInc",
    "ftBlob",         "ftMemo",        "ftGraphic",  "ftFmtMemo",       "ftParadoxOle",
    "ftDBaseOle",     "ftTypedBinary", "ftCursor",   "ftFixedChar",     "ftWideString",
    "ftLargeint",     "ftADT",         "ftArray",    "ftReference",     "ftDataSet",
    "ftOraBlob",      "ftOraClob",     "ftVariant",  "ftInterface",     "ftIDispatch",
    "ftGuid",         "ftTimeStamp",   "ftFMTBcd",   "ftFixedWideChar", "ftWideMemo",
    "ftOraTimeStamp", "ftOraInterval", "ftLongWord", "ftShortint",      "ftByte",
    "ftExtended",     "ftConnection",  "ftParams",   "ftStream",        "ftTimeStampOffset",
    "ftObject",       "ftSingle",
};
// Compilation fails when the table and the enumeration up to ftSingle differ in length; it cannot
// catch a name that is in the wrong place.
static_assert(kNames.size() == ftSingle + 1, "every field type has a name");

} // namespace

// A value outside the enumeration, such as a cast from 60, is written as "ftUnknown" instead of
// reading past the table.
std::string FieldTypeName(TFieldType type) {
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : "ftUnknown";
}

// A linear, case-sensitive search: "ftstring" gives nothing, while "ftString" gives ftString.
std::optional<TFieldType> FieldTypeFromName(const std::string& name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i])
      return static_cast<TFieldType>(i);
  return std::nullopt;
}

// Binary large objects; ftBytes and ftTypedBinary are not counted among them.
bool IsBlobType(TFieldType type) {
  return type == ftVarBytes || type == ftBlob || type == ftGraphic || type == ftOraBlob;
}

// Character large objects, the wide memo included; ftString and ftWideString are not counted.
bool IsClobType(TFieldType type) {
  return type == ftMemo || type == ftFmtMemo || type == ftOraClob || type == ftWideMemo;
}

bool IsLobType(TFieldType type) {
  return IsBlobType(type) || IsClobType(type);
}

bool IsDateTimeType(TFieldType type) {
  return type == ftDate || type == ftTime || type == ftDateTime || type == ftTimeStamp ||
         type == ftTimeStampOffset;
}

// Integer, floating and fixed-point types are counted; ftFMTBcd, ftLongWord, ftByte, ftExtended
// and ftSingle fall to the default and count as not numbers.
bool IsNumberType(TFieldType type) {
  switch (type) {
  case ftSmallint:
  case ftInteger:
  case ftWord:
  case ftFloat:
  case ftCurrency:
  case ftBCD:
  case ftAutoInc:
  case ftLargeint:
  case ftShortint:
    return true;
  default:
    return false;
  }
}
