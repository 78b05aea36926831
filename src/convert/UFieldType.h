// The field data types of the data-access layer, written as text by their
// enumeration names ("ftString", "ftInteger", …), and their groups.
#pragma once

#include <optional>
#include <string>

enum TFieldType {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftWord,
  ftBoolean,
  ftFloat,
  ftCurrency,
  ftBCD,
  ftDate,
  ftTime,
  ftDateTime,
  ftBytes,
  ftVarBytes,
  ftAutoInc,
  ftBlob,
  ftMemo,
  ftGraphic,
  ftFmtMemo,
  ftParadoxOle,
  ftDBaseOle,
  ftTypedBinary,
  ftCursor,
  ftFixedChar,
  ftWideString,
  ftLargeint,
  ftADT,
  ftArray,
  ftReference,
  ftDataSet,
  ftOraBlob,
  ftOraClob,
  ftVariant,
  ftInterface,
  ftIDispatch,
  ftGuid,
  ftTimeStamp,
  ftFMTBcd,
  ftFixedWideChar,
  ftWideMemo,
  ftOraTimeStamp,
  ftOraInterval,
  ftLongWord,
  ftShortint,
  ftByte,
  ftExtended,
  ftConnection,
  ftParams,
  ftStream,
  ftTimeStampOffset,
  ftObject,
  ftSingle,
};

// "ftString" for ftString, and so on.
std::string FieldTypeName(TFieldType type);
// The type of an enumeration name (exact spelling); nothing when unknown.
std::optional<TFieldType> FieldTypeFromName(const std::string& name);

bool IsBlobType(TFieldType type);
bool IsClobType(TFieldType type);
bool IsLobType(TFieldType type);
bool IsDateTimeType(TFieldType type);
bool IsNumberType(TFieldType type);
