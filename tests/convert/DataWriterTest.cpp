/*
 * Checks that a TDataWriter subclass overriding only FieldNames and Desc inherits defaults that
 * run a whole record lifecycle without throwing, report no batch, and derive the column count and
 * info text from those two overrides.
 */
#include "convert/UDataWriter.h"

#include <gtest/gtest.h>

namespace {

class TQuietWriter : public TDataWriter {
public:
  const std::vector<std::string>& FieldNames() override { return FNames; }
  std::string Desc() override { return "To Nowhere"; }

private:
  std::vector<std::string> FNames{"a", "b", "c"};
};

} // namespace

TEST(DataWriter, TheDefaultsAcceptRecordsAndWriteNothing) {
  TQuietWriter writer;
  writer.BeforeWork();
  writer.NewRecord();
  writer.SetValue(0, "x");
  // An index past the three fields is accepted too.
  writer.SetValue(7, "beyond the fields");
  writer.Write();
  writer.AfterWork();
  EXPECT_FALSE(writer.IsBatch());
  EXPECT_EQ(writer.BatchText(), "");
  EXPECT_TRUE(writer.NeedInitBySourceTableStruct());
  EXPECT_FALSE(writer.NeedReadSourceSample());
  EXPECT_EQ(GetWriteColumnCount(writer), 3);
  EXPECT_EQ(GetWriterInfo(writer), "DataWriter class TQuietWriter\r\n"
                                   " Desc: To Nowhere");
}
