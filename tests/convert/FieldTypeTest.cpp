/*
 * Checks how TFieldType values map to names and which type groups they fall in. The first test
 * walks the enum from ftUnknown to ftSingle and requires FieldTypeFromName to undo FieldTypeName.
 * Names keep their ft prefix and are matched case-sensitively, so ftstring gives an empty
 * optional. The second test fixes blob, clob, date-time and number membership for each listed
 * type, and requires IsLobType to hold exactly when blob or clob does.
 */
#include "convert/UFieldType.h"

#include <gtest/gtest.h>

TEST(FieldType, NamesRoundTrip) {
  for (int i = ftUnknown; i <= ftSingle; ++i) {
    const auto type = static_cast<TFieldType>(i);
    EXPECT_EQ(FieldTypeFromName(FieldTypeName(type)), type);
  }
  EXPECT_EQ(FieldTypeName(ftString), "ftString");
  EXPECT_EQ(FieldTypeName(ftTimeStampOffset), "ftTimeStampOffset");
  EXPECT_FALSE(FieldTypeFromName("ftstring").has_value());
}

TEST(FieldType, Groups) {
  // The table separates close neighbours: ftBytes is not a blob but ftVarBytes is, and ftFMTBcd is
  // not a number but ftBCD is.
  struct Case {
    TFieldType type;
    bool blob, clob, dateTime, number;
  } cases[] = {
      {ftString, false, false, false, false},   {ftBytes, false, false, false, false},
      {ftVarBytes, true, false, false, false},  {ftBlob, true, false, false, false},
      {ftGraphic, true, false, false, false},   {ftOraBlob, true, false, false, false},
      {ftMemo, false, true, false, false},      {ftWideMemo, false, true, false, false},
      {ftFmtMemo, false, true, false, false},   {ftOraClob, false, true, false, false},
      {ftDate, false, false, true, false},      {ftTime, false, false, true, false},
      {ftTimeStamp, false, false, true, false}, {ftTimeStampOffset, false, false, true, false},
      {ftInteger, false, false, false, true},   {ftLargeint, false, false, false, true},
      {ftFloat, false, false, false, true},     {ftShortint, false, false, false, true},
      {ftBCD, false, false, false, true},       {ftFMTBcd, false, false, false, false},
      {ftBoolean, false, false, false, false},  {ftLongWord, false, false, false, false},
  };
  for (const auto& c : cases) {
    const std::string name = FieldTypeName(c.type);
    EXPECT_EQ(IsBlobType(c.type), c.blob) << name;
    EXPECT_EQ(IsClobType(c.type), c.clob) << name;
    EXPECT_EQ(IsLobType(c.type), c.blob || c.clob) << name;
    EXPECT_EQ(IsDateTimeType(c.type), c.dateTime) << name;
    EXPECT_EQ(IsNumberType(c.type), c.number) << name;
  }
}
