/*
 * Exercises the readers that wrap a TMemoryDataReader. TPartColumnDataReader maps its columns onto
 * source column indexes given as text. TPartRowDataReader shows a window of source rows, and
 * TPartColumnDataReaderAdapter holds the current column wrapper. The tests cover column mapping
 * with an index that names no column, whether each wrapper's total is estimated, the window-length
 * arithmetic, and how window record indexes translate to source positions.
 */
#include <gtest/gtest.h>

#include "convert/UPartColumnDataReader.h"
#include "convert/UPartColumnDataReaderAdapter.h"
#include "convert/UPartRowDataReader.h"
#include "support/MemoryDataReader.h"

using testsupport::NumberedRows;
using testsupport::TMemoryDataReader;

TEST(PartColumnDataReader, ShowsTheSelectedColumnsInTheirOrder) {
  TMemoryDataReader source({"a", "b", "c"}, {{"1", "2", "3"}});
  // Index -1 names no column, so its name and value come back empty.
  TPartColumnDataReader reader(source, {"2", "0", "-1"});
  reader.Open();
  EXPECT_EQ(reader.GetColumnCount(), 3);
  EXPECT_EQ(reader.GetColumnName(0), "c");
  EXPECT_EQ(reader.GetColumnName(1), "a");
  EXPECT_EQ(reader.GetColumnName(2), "");
  EXPECT_EQ(reader.GetValue(0), "3");
  EXPECT_EQ(reader.FilteredValue(1), "1");
  source.failValueAt = {1}; // a missing column never reaches the source
  EXPECT_EQ(reader.GetValue(2), "");
  EXPECT_EQ(reader.GetInfo(), "FilterDataReader class TPartColumnDataReader\r\n"
                              " DataReader class TMemoryDataReader\r\n"
                              " Desc: From Memory");
}

TEST(FilterDataReader, AColumnFilterKeepsTheSourcesEstimateAndAWindowIsExact) {
  TMemoryDataReader source({"a"}, NumberedRows(10, 1));
  source.estimated = true;
  source.totalOverride = 4;
  TPartColumnDataReader columns(source, {"0"});
  EXPECT_TRUE(columns.IsTotalEstimated());
  // The window is positioned and bounded by its own length, not the estimate.
  TPartRowDataReader window(columns, 5, 3);
  EXPECT_FALSE(window.IsTotalEstimated());
  EXPECT_EQ(window.GetTotalRows(), 5);
}

TEST(PartColumnDataReaderAdapter, ANewWrapperReplacesTheOldOne) {
  TMemoryDataReader source({"a", "b"}, {{"1", "2"}});
  TPartColumnDataReaderAdapter adapter;
  // Each NewReader call replaces the wrapper the adapter holds.
  TPartColumnDataReader& first = adapter.NewReader(source, {"1"});
  EXPECT_EQ(adapter.Reader(), &first);
  TPartColumnDataReader& second = adapter.NewReader(source, {"0", "1"});
  EXPECT_EQ(adapter.Reader(), &second);
  EXPECT_EQ(second.GetColumnCount(), 2);
}

TEST(PartRowDataReader, WindowArithmetic) {
  struct Case {
    int sourceRows, skip, load, total;
  } cases[] = {
      {100, 3, 5, 5},                  // rows 4 to 8
      {6, 3, 5, 3},                    // rows 4 to 6
      {10, 0, 0, 0},   {10, 12, 5, 0}, // nothing after the skipped rows
      {10, 0, 20, 10},
  };
  for (const auto& c : cases) {
    TMemoryDataReader source({"a"}, NumberedRows(c.sourceRows, 1));
    // The window takes the load and then the first source row, skip + 1. Its total is the load,
    // cut to the rows left after the skip, and never below 0. For example, 6 rows with a skip of 3
    // leave 3, and a skip of 12 over 10 rows leaves 0.
    TPartRowDataReader window(source, c.load, c.skip + 1);
    EXPECT_EQ(window.GetTotalRows(), c.total) << c.sourceRows << "/" << c.skip << "/" << c.load;
  }
}

TEST(PartRowDataReader, IndexesCountFromTheWindowsFirstRow) {
  TMemoryDataReader source({"a"}, NumberedRows(100, 1));
  TPartRowDataReader window(source, 5, 4);
  window.Open();
  // Window index 1 with a first row of 4 positions the source at index 4.
  window.GotoIndex(1);
  EXPECT_EQ(source.gotoCalls, (std::vector<int>{4}));
  EXPECT_EQ(window.GetRecordIndex(), 1);
  EXPECT_EQ(window.GetValue(0), "r4c0");
  window.Next();
  EXPECT_EQ(window.GetRecordIndex(), 2);
  EXPECT_EQ(window.GetPositionText(), " Row 5"); // positions name the source's row
}
