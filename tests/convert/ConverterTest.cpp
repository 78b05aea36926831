// The converter loop over an in-memory reader and a recording writer.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "convert/UConvertItem.h"
#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertRowsSelectOptions.h"
#include "convert/UDataWriter.h"
#include "convert/UDestOptions.h"
#include "convert/UGridDataConverter.h"
#include "convert/UPartColumnDataReader.h"
#include "convert/USourceOptions.h"
#include "support/ErrorMessage.h"
#include "support/MemoryDataReader.h"
#include "support/ReaderSourceOptions.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// Stands in for a destination. It logs each lifecycle call by name in calls, collects the current
// record's values, and appends them to written when Write succeeds. The failure knobs make
// SetValue, Write or AfterWork throw, so tests can drive each error path and then check the exact
// order of calls.
class TRecordingWriter : public TDataWriter {
public:
  const std::vector<std::string>& FieldNames() override { return names; }
  void BeforeWork() override { calls.push_back("BeforeWork"); }
  void AfterWork() override {
    calls.push_back("AfterWork");
    // The call is logged before the throw, so a failing commit still appears last in calls.
    if (failAfterWork)
      throw Exception("commit failed");
  }
  void NewRecord() override {
    calls.push_back("NewRecord");
    current.clear();
  }
  void SetValue(int, std::string_view value) override {
    if (value == failValue)
      throw Exception("bad value " + std::string(value));
    current.emplace_back(value);
  }
  void Write() override {
    calls.push_back("Write");
    // The plain Exception checks run first, so a record matching both failWriteOf and breakAt is
    // rejected as one bad row rather than breaking the destination.
    if (failAllWrites || (!current.empty() && current[0] == failWriteOf))
      throw Exception("constraint failed");
    // The failure carries lostRows, which the converter counts as not stored and copies to the bad
    // file.
    if (!current.empty() && current[0] == breakAt)
      throw EDataWriterFailure("disk is full", lostRows);
    written.push_back(current);
  }
  void Flush() override { calls.push_back("Flush"); }
  std::string Desc() override { return "To Memory"; }
  bool NeedInitBySourceTableStruct() override { return false; }
  bool AllOrNothing() override { return allOrNothing; }
  // Returns the number of records accepted so far; written itself is left as it is.
  int DiscardWork() override {
    calls.push_back("DiscardWork");
    return static_cast<int>(written.size());
  }

  // The writer's field count. The converter refuses to start when more columns are selected than
  // this.
  std::vector<std::string> names = {"a", "b"};
  std::string failValue = "<none>";
  std::string failWriteOf = "<none>";
  bool failAllWrites = false;
  bool failAfterWork = false;
  bool allOrNothing = false; // a Replace
  // The destination breaks at the record whose first value is breakAt, and
  // the lostRows records before it are not stored.
  std::string breakAt = "<none>";
  // How many already written records the failure at breakAt reports as lost.
  int lostRows = 0;
  // Every lifecycle call in the order it was made; SetValue is not logged.
  std::vector<std::string> calls;
  std::vector<std::string> current;
  std::vector<std::vector<std::string>> written;
};

// Destination options over a writer the test owns.
class TTestDestOptions : public TDestOptions {
public:
  // The fixture declares writer before dest, so the writer is built first and outlives this
  // pointer.
  explicit TTestDestOptions(TDataWriter& writer) { FDataWriter = &writer; }
  void SaveToIni(platform::IniFile&, const std::string&) override {}
  void LoadFromIni(const platform::IniFile&, const std::string&) override {}
  void CreateWriters() override {}
  void PrepareWriter() override {}
  std::string GetDestDesc() override { return "test destination"; }
  std::string GetDestName() override { return "test"; }
  void MapAllFields() override {}
};

// Wires one conversion item to the in-memory reader and the recording writer. Members are built in
// declaration order: source and dest take references to reader and writer, so those come first,
// and item holds only pointers to the option members.
class ConverterTest : public testing::Test {
protected:
  // NumberedRows gives values named rNcM, with rows counted from 1 and columns from 0, so the
  // tenth record is r10c0, r10c1.
  explicit ConverterTest(int rows = 10) : reader({"a", "b"}, NumberedRows(rows, 2)) {
    // Rejected rows go to this file in the temporary folder, so tests can read it or check that it
    // was never made.
    reader.badFileName = folder.Path("source_bad.txt");
    // The selection the converter checks the writer against: 2 of 3 columns.
    source.ColumnNames = {"a", "b", "c"};
    source.SelectedColumns = {"0", "1"};
    item.SourceOptions = &source;
    item.DestOptions = &dest;
    item.RowsSelectOptions = &rowsSelect;
    item.MiscOptions = &misc;
    // The converter reads its settings through the item, so options changed later in a test apply
    // to the next Execute.
    converter.SetConvertItem(&item);
  }

  // The first column of every written record.
  std::vector<std::string> WrittenKeys() const {
    std::vector<std::string> keys;
    for (const auto& row : writer.written)
      keys.push_back(row[0]);
    return keys;
  }

  TempFolder folder;
  TMemoryDataReader reader;
  TRecordingWriter writer;
  TReaderSourceOptions source{reader};
  TTestDestOptions dest{writer};
  TConvertRowsSelectOptions rowsSelect;
  TConvertMiscOptions misc;
  TConvertItem item;
  TGridDataConverter converter;
};

class EmptySourceTest : public ConverterTest {
protected:
  EmptySourceTest() : ConverterTest(0) {}
};

// 100 records are enough to pass an error limit of 50 and the cap of 20 debug messages.
class LongSourceTest : public ConverterTest {
protected:
  LongSourceTest() : ConverterTest(100) {}
};

} // namespace

// A clean pass. The reader is positioned once at record index 1, OnProgress fires once per record,
// and the reader is closed once.
TEST_F(ConverterTest, ACleanRunConvertsEveryRecordInOrder) {
  int progress = 0;
  bool ended = false;
  converter.Status().OnProgress = [&](TConvertStatus&) { ++progress; };
  converter.Status().OnEnd = [&](TConvertStatus&) { ended = true; };

  EXPECT_TRUE(converter.Execute());
  EXPECT_EQ(writer.written.size(), 10u);
  EXPECT_EQ(writer.written[9], (std::vector<std::string>{"r10c0", "r10c1"}));
  EXPECT_EQ(writer.calls.front(), "BeforeWork");
  EXPECT_EQ(writer.calls.back(), "AfterWork");
  EXPECT_EQ(reader.gotoCalls, (std::vector<int>{1}));
  EXPECT_EQ(converter.Status().ConvertedCount, 10);
  EXPECT_EQ(converter.Status().TotalRows, 10);
  EXPECT_EQ(converter.Status().ErrorCount, 0);
  EXPECT_EQ(converter.Status().SourceDesc, "From Memory");
  EXPECT_EQ(converter.Status().DestDesc, "To Memory");
  EXPECT_EQ(progress, 10);
  EXPECT_TRUE(ended);
  EXPECT_EQ(reader.closes, 1);
  EXPECT_FALSE(FileExists(reader.badFileName)); // no rejected records, no file
}

// Every Write throws. With a limit of 3, failures 1 to 3 are allowed, and the 4th one raises
// OnBreak and logs the message at info level.
TEST_F(ConverterTest, ErrorLimitStopsAfterTheFirstRecordBeyondIt) {
  writer.failAllWrites = true;
  misc.ErrorsToAllow = 3;
  std::string breakMessage;
  converter.Status().OnBreak = [&](TConvertStatus& s) { breakMessage = s.BreakMessage; };
  RecordingLog log;

  converter.Execute();
  EXPECT_EQ(converter.Status().ErrorCount, 4); // the 4th failure passes the limit of 3
  EXPECT_EQ(breakMessage, "Maxinum error count (3) exceeded. ");
  EXPECT_TRUE(log.Has("[info]\tMaxinum error count (3) exceeded. "));
  EXPECT_EQ(converter.Status().ConvertedCount, 0);
  EXPECT_EQ(converter.Status().TotalRows, 10); // not settled after errors
}

// The second run on the same converter starts from a fresh status, so ErrorCount is 100 rather
// than 151 and the old break message is gone. A limit of 0 allows any number of errors.
TEST_F(LongSourceTest, ErrorLimitOf50AndNoLimit) {
  writer.failAllWrites = true;
  misc.ErrorsToAllow = 50;
  converter.Execute();
  EXPECT_EQ(converter.Status().ErrorCount, 51);
  EXPECT_EQ(converter.Status().BreakMessage, "Maxinum error count (50) exceeded. ");

  misc.ErrorsToAllow = 0;
  converter.Execute();
  EXPECT_EQ(converter.Status().ErrorCount, 100);
  EXPECT_EQ(converter.Status().BreakMessage, "");
}

// An exact total of 25 makes the run read only 25 of the 100 records. The first 20 failed writes
// are each described at debug level, then one line notes that the count passed 20. The writer's
// message is logged at error level only 5 times. The double space before Row comes from the
// position text, which starts with a space.
TEST_F(LongSourceTest, WriteFailuresAreDescribedTwentyTimesAndLoggedFiveTimes) {
  writer.failAllWrites = true;
  misc.ErrorsToAllow = 0;
  reader.totalOverride = 25;
  RecordingLog log;
  converter.Execute();
  EXPECT_EQ(converter.Status().ErrorCount, 25);
  EXPECT_EQ(log.Count("[debug]\tTGridDataConverter.ConvertOneRecord DataWriter.Write  Row "), 20);
  EXPECT_EQ(
      log.Count("[debug]\tTGridDataConverter.ConvertOneRecord DataWriter.Write Error Count>20"), 1);
  EXPECT_EQ(log.Count("[error]\tconstraint failed"), 5);
  EXPECT_TRUE(log.Has("[debug]\tTGridDataConverter.ConvertOneRecord DataWriter.Write  Row 1: "
                      "constraint failed"));
}

// r3c1 is column 1 of record 3. The failing SetValue makes the converter skip that record's Write,
// so 9 of the 10 records are stored.
TEST_F(ConverterTest, AFailedValueSkipsTheWriteAndGoesToTheBadFile) {
  writer.failValue = "r3c1";
  std::vector<std::string> errors;
  converter.Status().OnError = [&](TConvertStatus& s) { errors.push_back(s.LastError); };
  converter.Execute();

  EXPECT_EQ(writer.written.size(), 9u);
  // After the failed SetValue the next call is the next record's NewRecord.
  const std::vector<std::string> start(writer.calls.begin(), writer.calls.begin() + 8);
  EXPECT_EQ(start, (std::vector<std::string>{"BeforeWork", "NewRecord", "Write", "NewRecord",
                                             "Write", "NewRecord", "NewRecord", "Write"}));
  ASSERT_EQ(errors.size(), 2u); // the record, then the bad-file notice
  EXPECT_EQ(errors[0], "Set Value Error, at  Row 3, Col: 1 [b], Value: r3c1\r\nbad value r3c1");
  // Record index 11 is one past the last of the 10 records, so this notice is raised after the
  // loop ends.
  EXPECT_EQ(errors[1], "On record index 11, Please see the Bad File: " + reader.badFileName + ".");
  EXPECT_EQ(ReadFile(reader.badFileName), "\xEF\xBB\xBF\"r3c0\",\"r3c1\"\r\n");
  EXPECT_EQ(converter.Status().ConvertedCount, 9);
}

// With a header, the bad file lists the column names before the rejected row 2.
TEST_F(ConverterTest, AWriteErrorListsEveryColumnOfTheRecord) {
  writer.failWriteOf = "r2c0";
  reader.SetHasHeader(true);
  converter.Execute();
  EXPECT_EQ(converter.Status().LastError,
            "On record index 11, Please see the Bad File: " + reader.badFileName + ".");
  EXPECT_EQ(ReadFile(reader.badFileName), "\xEF\xBB\xBF\"a\",\"b\"\r\n\"r2c0\",\"r2c1\"\r\n");
}

// Only the first OnError is kept, since the bad-file notice follows it. The report gives each
// column's index, value and length (4 for r2c0), then a blank line and the writer's message.
TEST_F(ConverterTest, TheWriteErrorReportText) {
  writer.failWriteOf = "r2c0";
  std::string first;
  converter.Status().OnError = [&](TConvertStatus& s) {
    if (first.empty())
      first = s.LastError;
  };
  converter.Execute();
  EXPECT_EQ(first, "Write Data Error, at:  Row 2\r\n"
                   "Col: 0  Value: r2c0  Length: 4\r\n"
                   "Col: 1  Value: r2c1  Length: 4\r\n"
                   "\r\nconstraint failed");
}

// Reading a value of record 4 fails. That record counts as one error and never reaches Write.
TEST_F(ConverterTest, ReadErrorsAreCountedAndTheRecordIsNotWritten) {
  reader.failValueAt = {4};
  converter.Execute();
  EXPECT_EQ(converter.Status().ErrorCount, 1);
  EXPECT_EQ(writer.written.size(), 9u);
  EXPECT_FALSE(FileExists(reader.badFileName)); // a read error copies no row
}

// The stop is requested once 4 records are converted, and it takes effect before record 5. The run
// still ends through AfterWork and OnEnd.
TEST_F(ConverterTest, AStopRequestEndsTheLoopBeforeTheNextRecord) {
  converter.Status().OnProgress = [&](TConvertStatus& s) {
    if (s.ConvertedCount == 4)
      converter.Stop();
  };
  bool ended = false;
  converter.Status().OnEnd = [&](TConvertStatus&) { ended = true; };
  converter.Execute();
  EXPECT_EQ(writer.written.size(), 4u);
  EXPECT_TRUE(converter.IsStopped());
  EXPECT_EQ(converter.Status().TotalRows, 10); // a stopped run keeps the total
  EXPECT_TRUE(ended);
  EXPECT_EQ(writer.calls.back(), "AfterWork");
}

// An estimated total of 4 is not used to position the reader or to end the run. The total settles
// at the 10 records actually read.
TEST_F(ConverterTest, AnEstimatedTotalIsNeitherPositionedNorAStopAndSettlesAfterACleanRun) {
  reader.estimated = true;
  reader.totalOverride = 4; // the estimate is too low
  converter.Execute();
  EXPECT_TRUE(reader.gotoCalls.empty());
  EXPECT_EQ(writer.written.size(), 10u);
  EXPECT_EQ(converter.Status().TotalRows, 10);
}

// An exact total of 6 ends the run after 6 records, although the reader holds 10.
TEST_F(ConverterTest, AnExactTotalEndsTheRun) {
  reader.totalOverride = 6;
  converter.Execute();
  EXPECT_EQ(writer.written.size(), 6u);
}

// With no records, no record is opened, but BeforeWork and AfterWork still bracket the run.
TEST_F(EmptySourceTest, AnEmptySourceIsNotPositioned) {
  converter.Execute();
  EXPECT_TRUE(reader.gotoCalls.empty());
  EXPECT_EQ(converter.Status().ConvertedCount, 0);
  EXPECT_EQ(writer.calls, (std::vector<std::string>{"BeforeWork", "AfterWork"}));
}

// Next fails after record 3 and the reader stays there. The converter sees that the position did
// not advance and breaks, counting one error.
TEST_F(ConverterTest, ANextThatCannotMoveOnEndsTheRun) {
  reader.failNextAt = {3};
  reader.stuckOnFailure = true;
  misc.ErrorsToAllow = 0; // without an error limit this would never end
  converter.Execute();
  EXPECT_EQ(writer.written.size(), 3u);
  EXPECT_EQ(converter.Status().ErrorCount, 1);
  EXPECT_EQ(converter.Status().BreakMessage, "Can not read past Row 3. ");
}

// Next fails after record 3 but still advances, so all 10 records are written. The converted count
// is the 10 records passed less 1 error, so the failed Next costs one.
TEST_F(ConverterTest, ANextThatFailsButMovesOnGoesOn) {
  reader.failNextAt = {3};
  converter.Execute();
  EXPECT_EQ(writer.written.size(), 10u);
  EXPECT_EQ(converter.Status().ErrorCount, 1);
  EXPECT_EQ(converter.Status().ConvertedCount, 9); // record index minus errors
}

// The writer takes 1 column, but 2 of the source's 3 are selected. Execute throws before the
// writer sees any call, and the message names all four counts.
TEST_F(ConverterTest, TooFewWriterColumnsFailBeforeTheFirstRecord) {
  writer.names = {"a"};
  try {
    converter.Execute();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "ReadColumnCount: 2 > WriteColumnCount: 1, "
                           "SourceOptions.SelectedColumnCount: 2, "
                           "SourceOptions.OriginColumnCount: 3. ");
  }
  EXPECT_TRUE(writer.calls.empty()); // not even BeforeWork
  EXPECT_EQ(reader.closes, 1);       // Done still ran
}

// Skipping 3 and loading 5 gives records 4 to 8. The source is positioned at index 4, and the
// total is the window's 5.
TEST_F(ConverterTest, APartWindowSkipsAndLimits) {
  rowsSelect.LoadRowsType = "Part";
  rowsSelect.SkipRows = 3;
  rowsSelect.LoadRows = 5;
  reader.totalOverride = 10;
  converter.Execute();
  EXPECT_EQ(WrittenKeys(), (std::vector<std::string>{"r4c0", "r5c0", "r6c0", "r7c0", "r8c0"}));
  EXPECT_EQ(reader.gotoCalls, (std::vector<int>{4}));
  EXPECT_EQ(converter.Status().TotalRows, 5);
}

// The lower-case window type is still recognized. A skip equal to the 10 available rows is
// refused.
TEST_F(ConverterTest, SkippingEveryRowIsRefused) {
  rowsSelect.LoadRowsType = "part";
  rowsSelect.SkipRows = 10;
  rowsSelect.LoadRows = 5;
  try {
    converter.Execute();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Error: Skip rows (10) >= Total rows (10)");
  }
}

// A load of 0 delivers nothing, so the skipped rows 1 to 3 never leak through.
TEST_F(ConverterTest, AnEmptyWindowDeliversNothingAndNeverTheSkippedRows) {
  rowsSelect.LoadRowsType = "Part";
  for (const int skip : {0, 3}) {
    rowsSelect.SkipRows = skip;
    rowsSelect.LoadRows = 0;
    writer.written.clear();
    converter.Execute();
    EXPECT_TRUE(writer.written.empty()) << skip;
  }
}

// A streamed source's total is an estimate that may be too low: neither a
// column filter nor a row window may end the run at it.
TEST_F(ConverterTest, AWrappedEstimateNeverCutsTheRunShort) {
  reader.estimated = true;
  reader.totalOverride = 4; // ten rows behind an estimate of four
  // The filter keeps only source column 1, so its keys end in c1. A skip of 6 with a load of 10
  // gets only rows 7 to 10, since the source ends there. A skip of 5 with a load of 3 over the
  // filter gives rows 6 to 8.
  struct Case {
    const char* name;
    bool filtered;
    const char* type;
    int skip, load;
    std::vector<std::string> keys;
  } cases[] = {
      {"column filter",
       true,
       "All",
       0,
       0,
       {"r1c1", "r2c1", "r3c1", "r4c1", "r5c1", "r6c1", "r7c1", "r8c1", "r9c1", "r10c1"}},
      {"window past the estimate",
       false,
       "Part",
       2,
       6,
       {"r3c0", "r4c0", "r5c0", "r6c0", "r7c0", "r8c0"}},
      {"skip past the estimate", false, "Part", 6, 10, {"r7c0", "r8c0", "r9c0", "r10c0"}},
      {"window over a column filter", true, "Part", 5, 3, {"r6c1", "r7c1", "r8c1"}},
  };
  for (const auto& c : cases) {
    // The filter and its options are rebuilt for each case, and the item's pointer is switched to
    // them.
    TPartColumnDataReader filter(reader, {"1"});
    TReaderSourceOptions filtered{filter};
    item.SourceOptions = c.filtered ? static_cast<TSourceOptions*>(&filtered) : &source;
    rowsSelect.LoadRowsType = c.type;
    rowsSelect.SkipRows = c.skip;
    rowsSelect.LoadRows = c.load;
    writer.written.clear();
    converter.Execute();
    EXPECT_EQ(WrittenKeys(), c.keys) << c.name;
  }
}

// A throwing AfterWork leaves Execute, skips OnEnd and records the error at index 11. The reader
// is still closed once.
TEST_F(ConverterTest, AFailingAfterWorkFailsTheItemWithoutOnEnd) {
  writer.failAfterWork = true;
  bool ended = false;
  converter.Status().OnEnd = [&](TConvertStatus&) { ended = true; };
  EXPECT_EQ(MessageOf([&] { converter.Execute(); }), "commit failed");
  EXPECT_FALSE(ended);
  EXPECT_EQ(converter.Status().LastError, "On record index 11, commit failed");
  EXPECT_EQ(reader.closes, 1);
}

// Records 1 to 6 are written, then record 7 throws. That gives 1 error and 2 not stored (records 5
// and 6), so ConvertedCount is 6 - 2 = 4, and 4 + 1 + 2 covers all 7 records tried.
TEST_F(ConverterTest, ALostTransactionEndsTheItemAndItsRowsGoToTheBadFile) {
  // Record 7 breaks the destination, which loses the 2 records before it.
  writer.breakAt = "r7c0";
  writer.lostRows = 2;
  EXPECT_EQ(MessageOf([&] { converter.Execute(); }), "disk is full");
  const TConvertStatus& status = converter.Status();
  EXPECT_EQ(status.ConvertedCount, 4);
  EXPECT_EQ(status.ErrorCount, 1);
  EXPECT_EQ(status.NotStoredCount, 2);
  EXPECT_EQ(status.ConvertedCount + status.ErrorCount + status.NotStoredCount, 7);
  // Nothing is written after the failure; the work is still ended.
  EXPECT_EQ(std::count(writer.calls.begin(), writer.calls.end(), "Write"), 7);
  EXPECT_EQ(writer.calls.back(), "AfterWork");
  // The failing record is copied first, then the lost records in their order.
  EXPECT_EQ(ReadFile(reader.badFileName), "\xEF\xBB\xBF\"r7c0\",\"r7c1\"\r\n"
                                          "\"r5c0\",\"r5c1\"\r\n"
                                          "\"r6c0\",\"r6c1\"\r\n");
  EXPECT_EQ(reader.closes, 1);
}

// The reader throws when asked for more at record 5. The 4 records already written are still
// finished by AfterWork and counted.
TEST_F(ConverterTest, AnItemThatBreaksOffStoresWhatItWroteAndCountsIt) {
  reader.failHasNextAt = 5;
  EXPECT_EQ(MessageOf([&] { converter.Execute(); }), "the source broke off");
  EXPECT_EQ(converter.Status().ConvertedCount, 4);
  EXPECT_EQ(writer.calls.back(), "AfterWork");
}

// Two runs act as the first and the last item of one shared writer. The first run only opens and
// flushes, and the last only finishes. written is never cleared, so it holds 10 records from each
// run.
TEST_F(ConverterTest, ASharedDestinationIsOpenedByTheFirstItemAndClosedByTheLast) {
  dest.SharedDest = true;
  dest.IsFirstItem = true;
  dest.IsLastItem = false;
  converter.Execute();
  EXPECT_EQ(std::count(writer.calls.begin(), writer.calls.end(), "BeforeWork"), 1);
  EXPECT_EQ(std::count(writer.calls.begin(), writer.calls.end(), "AfterWork"), 0);
  EXPECT_EQ(writer.calls.back(), "Flush"); // the item's rows are stored when it ends
  dest.IsFirstItem = false;
  dest.IsLastItem = true;
  converter.Execute();
  EXPECT_EQ(std::count(writer.calls.begin(), writer.calls.end(), "BeforeWork"), 1);
  EXPECT_EQ(std::count(writer.calls.begin(), writer.calls.end(), "AfterWork"), 1);
  EXPECT_EQ(writer.written.size(), 20u);
}

TEST_F(ConverterTest, ASharedDestinationIsStartedByTheFirstItemThatReachesIt) {
  dest.SharedDest = true;
  dest.IsFirstItem = true;
  dest.IsLastItem = false;
  source.failPrepare = true; // the first file fails before the writer is taken
  // Because the first item failed, the next item calls BeforeWork even though it is not marked
  // first.
  EXPECT_NE(MessageOf([&] { converter.Execute(); }), "(no error)");
  EXPECT_TRUE(writer.calls.empty());
  source.failPrepare = false;
  dest.IsFirstItem = false;
  dest.IsLastItem = true;
  converter.Execute();
  EXPECT_EQ(writer.calls.front(), "BeforeWork");
  EXPECT_EQ(writer.calls.back(), "AfterWork");
  EXPECT_EQ(writer.written.size(), 10u);
}

// With allOrNothing set, the work ends with AfterWork only when the source was read to its end,
// even if some rows were rejected. A stop, a passed error limit, a broken source or a lost
// transaction ends with DiscardWork instead.
TEST_F(ConverterTest, AnAllOrNothingDestinationTakesTheWorkOnlyWhenTheSourceWasReadToItsEnd) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool raises;
    bool discarded;
    const char* lastError; // a part of the item's last error
  } cases[] = {
      {"clean", [] {}, false, false, ""},
      {"rejected rows", [&] { writer.failWriteOf = "r3c0"; }, false, false, "Please see the Bad File"},
      {"stopped",
       [&] {
         converter.Status().OnProgress = [&](TConvertStatus& s) {
           if (s.ConvertedCount == 4)
             converter.Stop();
         };
       },
       false, true, ""},
      {"past the error limit",
       [&] {
         writer.failAllWrites = true;
         misc.ErrorsToAllow = 3;
       },
       false, true, "Please see the Bad File"},
      {"broken off", [&] { reader.failHasNextAt = 5; }, true, true, ""},
      {"lost by the destination",
       [&] {
         writer.breakAt = "r7c0";
         writer.lostRows = 2;
       },
       true, true, ""},
  };
  for (const auto& c : cases) {
    writer.calls.clear();
    writer.written.clear();
    // These are the knobs a case may set; failValue and failAfterWork are never changed.
    writer.failWriteOf = writer.breakAt = "<none>";
    writer.failAllWrites = false;
    writer.lostRows = 0;
    writer.allOrNothing = true;
    reader.failHasNextAt = -1;
    misc.ErrorsToAllow = 0;
    converter.Status().OnProgress = nullptr;
    // Each case is a run of its own: a stop of the last one is forgotten.
    converter.ClearStop();
    c.arrange();
    EXPECT_EQ(MessageOf([&] { converter.Execute(); }) != "(no error)", c.raises) << c.name;
    const TConvertStatus& status = converter.Status();
    EXPECT_EQ(converter.Discarded(), c.discarded) << c.name;
    // An empty expected part is found in any text, so those cases do not check the message.
    EXPECT_NE(status.LastError.find(c.lastError), std::string::npos) << c.name;
    EXPECT_EQ(writer.calls.back(), c.discarded ? "DiscardWork" : "AfterWork") << c.name;
    if (c.discarded) {
      // Nothing is stored: every written record counts as not stored.
      EXPECT_EQ(status.ConvertedCount, 0) << c.name;
      EXPECT_EQ(status.NotStoredCount,
                static_cast<int>(std::count(writer.calls.begin(), writer.calls.end(), "Write")) -
                    status.ErrorCount)
          << c.name;
    }
  }
}
