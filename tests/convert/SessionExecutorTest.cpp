// Sessions built by a factory and run by the executor, from RDF files into
// a destination that records what it receives.
#include <gtest/gtest.h>

#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertSessionExecutor.h"
#include "convert/UConvertSessionObjectFactory.h"
#include "convert/UConvertTypeOptions.h"
#include "convert/UDataWriter.h"
#include "convert/UDestOptions.h"
#include "convert/UDestSetOptions.h"
#include "convert/UFolderChoiceOptions.h"
#include "convert/ULogConvertOutputer.h"
#include "convert/UNItemSourceSetOptions.h"
#include "convert/UProgressConvertOutputer.h"
#include "convert/URttiUtil.h"
#include "convert/UTableStruct.h"
#include "rdf/URdfSourceOptions.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// Keeps every record it is given.
class TRecordWriter : public TDataWriter {
public:
  // These names are copied from the source table structure in InitBySourceTableStruct.
  const std::vector<std::string>& FieldNames() override { return FNames; }
  void InitBySourceTableStruct(TTableStruct& table) override { FNames = table.FieldNames.Items(); }
  void BeforeWork() override { ++opened; }
  void AfterWork() override { ++closed; }
  void NewRecord() override { FCurrent.clear(); }
  // The column index is ignored, so values are kept in the order the executor sets them.
  void SetValue(int, std::string_view value) override { FCurrent.emplace_back(value); }
  void Write() override { records.push_back(FCurrent); }
  std::string Desc() override { return "To Memory"; }
  bool AllOrNothing() override { return allOrNothing; }
  // Counts the call, drops every record kept so far and returns how many rows were thrown away.
  int DiscardWork() override {
    ++discarded;
    const int rows = static_cast<int>(records.size());
    records.clear();
    return rows;
  }

  std::vector<std::vector<std::string>> records;
  int opened = 0;
  int closed = 0;
  bool allOrNothing = false; // a Replace: records are kept only by AfterWork
  int discarded = 0;

private:
  std::vector<std::string> FNames;
  std::vector<std::string> FCurrent;
};

// Destination options whose writer is the embedded record writer; the constructor points the
// writer slot at it, so the writer exists as soon as the options are created by name.
class TMemoryDestOptions : public TDestOptions {
public:
  TMemoryDestOptions() { CreateWriters(); }
  void SaveToIni(platform::IniFile&, const std::string&) override {}
  void LoadFromIni(const platform::IniFile&, const std::string&) override {}
  void CreateWriters() override { FDataWriter = &writer; }
  void PrepareWriter() override {}
  std::string GetDestDesc() override { return "memory"; }
  std::string GetDestName() override { return "memory"; }
  void MapAllFields() override {}

  TRecordWriter writer;
};

// Maps the .rin extension to the RdfSetToMemory convert type and makes the three option classes
// creatable by name, so a session can be built from that convert type alone.
class TTestFactory : public TConvertSessionObjectFactory {
public:
  TTestFactory() { Initialize(); }
  void RegisterExtensions() override { FExtensions.SetValue(".rin", "RdfSetToMemory"); }
  void RegisterSessionFileSettings() override {}
  void RegisterForms() override {}
  void RegisterClasses() override {
    RegisterSourceClass("Rdf", "SourceOptions", "RdfSourceOptions");
    RegisterSourceClass("Rdf", "SourceSetChoiceOptions", "FolderChoiceOptions");
    RegisterDestClass("Memory", "DestOptions", "MemoryDestOptions");
    TRttiUtil::MakeKnown<TRdfSourceOptions>();
    TRttiUtil::MakeKnown<TFolderChoiceOptions>();
    // This name has the U-unit, T-class form that QualifiedNameOf gives for MemoryDestOptions,
    // which the registered destination class refers to.
    TRttiUtil::MakeKnown("UMemoryDestOptions.TMemoryDestOptions", [] {
      return std::unique_ptr<TObject>(std::make_unique<TMemoryDestOptions>());
    });
  }
};

// Collects the lines the executor writes.
class TLinesOutputer : public TLogConvertOutputer {
public:
  void Output(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

// Builds a folder of three N-Triples files with two triples each, so every file yields two
// records. A session is made from the convert type with its folder choice pointed at that folder,
// and the executor is bound to the session and a line-collecting outputer.
class SessionExecutorTest : public testing::Test {
protected:
  SessionExecutorTest() {
    // The first triple of each file carries the file name as its literal, so a record shows which
    // file it came from.
    for (const char* name : {"a.nt", "b.nt", "c.nt"})
      folder.WriteFile(std::string("data/") + name,
                       "<http://ex.org/s> <http://ex.org/p> \"" + std::string(name) +
                           "\" .\n"
                           "<http://ex.org/t> <http://ex.org/p> \"x\" .\n");
    session = factory.NewSession(TConvertTypeOptions::CreateFromConvertType("RdfSetToMemory"));
    auto& sources = dynamic_cast<TNItemSourceSetOptions&>(session->SourceSetOptions());
    auto& choice = dynamic_cast<TFolderChoiceOptions&>(sources.Choice());
    choice.DataFolder = folder.Path("data");
    // AfterLoad follows every change of DataFolder in these tests; the item count is read only
    // after it.
    choice.AfterLoad();
    executor.SetSession(session.get());
    executor.SetOutputer(&outputer);
  }

  // Looked up through the session's destination options on every call rather than kept as a
  // reference.
  TRecordWriter& Writer() {
    return dynamic_cast<TMemoryDestOptions&>(session->DestSetOptions().DestOptions()).writer;
  }

  TempFolder folder;
  TTestFactory factory;
  std::unique_ptr<TConvertSession> session;
  TConvertSessionExecutor executor;
  TLinesOutputer outputer;
};

} // namespace

TEST_F(SessionExecutorTest, AllFilesOfAFolderGoThroughOneWriter) {
  ASSERT_TRUE(executor.Execute());
  // Three files with two triples each give 6 records.
  EXPECT_EQ(Writer().records.size(), 6u);
  // Index 2 is the first record of b.nt: subject, predicate reduced to its local name, then the
  // literal.
  EXPECT_EQ(Writer().records[2], (std::vector<std::string>{"http://ex.org/s", "p", "b.nt"}));
  EXPECT_EQ(Writer().opened, 1); // opened by the first item
  EXPECT_EQ(Writer().closed, 1); // closed by the last
  EXPECT_EQ(executor.TotalConverted(), 6);
  // The run ends with six summary lines; only these are compared.
  const std::vector<std::string> summary(outputer.lines.end() - 6, outputer.lines.end());
  EXPECT_EQ(summary, (std::vector<std::string>{"Total Convert Records: 6", "End Convert",
                                               "Total 3 files", "Converted 3 files",
                                               "Succeeded 3 files", "Failed (partly) 0 files"}));
}

TEST_F(SessionExecutorTest, AFailingItemIsReportedAndTheOthersRun) {
  // A log file that is also a source file makes item 1 (b.nt) fail while it is configured; a.nt
  // and c.nt still give 4 records.
  session->MiscOptions().LogFile = folder.Path("data/b.nt");
  ASSERT_TRUE(executor.Execute());
  EXPECT_EQ(Writer().records.size(), 4u);
  const auto& lines = outputer.lines;
  const auto failed = std::find(lines.begin(), lines.end(), "Convert Failed");
  ASSERT_NE(failed, lines.end());
  // A failure is reported as three lines: the marker, where it was raised with the item index, and
  // the message.
  EXPECT_EQ(*(failed + 1), "ConvertSessionExecutor.Convert ConvertSession.ConfigOne(1) Exception");
  EXPECT_EQ(*(failed + 2), "Log File can not set to Source Data File.");
  EXPECT_EQ(executor.FailedItemCount(), 1);
  const std::vector<std::string> summary(lines.end() - 6, lines.end());
  EXPECT_EQ(summary, (std::vector<std::string>{"Total 3 files", "Converted 3 files",
                                               "Succeeded 2 files", "Failed (partly) 1 files",
                                               "Failed (partly) files:", "Item on index: 1"}));
}

TEST_F(SessionExecutorTest, EachFileSucceedsOrFailsOnItsOwn) {
  // The first file fails before the shared writer was taken; the others
  // still reach it.
  folder.WriteFile("data/a.nt", "");
  ASSERT_TRUE(executor.Execute());
  EXPECT_EQ(executor.FailedItemCount(), 1);
  EXPECT_EQ(Writer().records.size(), 4u);
  EXPECT_EQ(Writer().opened, 1);
  EXPECT_EQ(Writer().closed, 1);
  EXPECT_EQ(executor.TotalConverted(), 4);
}

TEST_F(SessionExecutorTest, ASetWithoutAFolderIsAnError) {
  auto& choice = dynamic_cast<TFolderChoiceOptions&>(
      dynamic_cast<TNItemSourceSetOptions&>(session->SourceSetOptions()).Choice());
  choice.DataFolder = "";
  choice.AfterLoad();
  EXPECT_EQ(session->GetItemCount(), 0); // nothing scanned, not the root of the system
  EXPECT_FALSE(executor.Execute());
  // When the folder is not set, Execute returns false and this is the only line written.
  EXPECT_EQ(outputer.lines, std::vector<std::string>{"Data folder is not set."});

  choice.DataFolder = folder.Path("none");
  choice.AfterLoad();
  EXPECT_FALSE(executor.Execute());
  // A folder that does not exist is named in the message.
  EXPECT_EQ(outputer.lines.back(), "Data folder does not exist: " + folder.Path("none"));
}

TEST_F(SessionExecutorTest, AStoppedRunEndsThePartlyItemAndStartsNoOther) {
  // The outputer's progress hook presses Stop during the first item.
  struct TStoppingOutputer : TLinesOutputer {
    TConvertSessionExecutor* executor = nullptr;
    // Stop is pressed from the first progress call, so one record is written; the stopped item
    // counts as converted and as failed (partly).
    void OnProgress(TConvertStatus&) override { executor->Stop(); }
  } stopping;
  stopping.executor = &executor;
  executor.SetOutputer(&stopping);
  ASSERT_TRUE(executor.Execute());
  EXPECT_TRUE(executor.WasStopped());
  EXPECT_EQ(Writer().records.size(), 1u);
  const auto& lines = stopping.lines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Stopped"), lines.end());
  const std::vector<std::string> summary(lines.end() - 6, lines.end());
  EXPECT_EQ(summary[1], "Converted 1 files");
  EXPECT_EQ(summary[3], "Failed (partly) 1 files");
}

TEST_F(SessionExecutorTest, AnAllOrNothingDestinationKeepsNoItemWhenTheRunDoesNotEndAsAWhole) {
  // Stop during the second file, or the second file fails to load.
  struct TStoppingOutputer : TLinesOutputer {
    TConvertSessionExecutor* executor = nullptr;
    int progress = 0;
    // With two records per file, the third progress call comes from the first record of b.nt.
    void OnProgress(TConvertStatus&) override {
      if (++progress == 3)
        executor->Stop();
    }
  };
  struct Case {
    const char* name;
    bool stop;
  } cases[] = {{"stopped in the second file", true}, {"the second file fails", false}};
  for (const auto& c : cases) {
    TStoppingOutputer lines;
    lines.executor = &executor;
    if (c.stop)
      executor.SetOutputer(&lines);
    else {
      // An empty b.nt makes the second item fail.
      folder.WriteFile("data/b.nt", "");
      executor.SetOutputer(&outputer);
    }
    // With this flag set, the executor must call DiscardWork once and never AfterWork when the run
    // does not complete.
    Writer().allOrNothing = true;
    ASSERT_TRUE(executor.Execute()) << c.name;
    EXPECT_TRUE(executor.Discarded()) << c.name;
    EXPECT_EQ(Writer().discarded, 1) << c.name;
    EXPECT_EQ(Writer().closed, 0) << c.name; // never committed
    EXPECT_EQ(executor.TotalConverted(), 0) << c.name;
    // The rows of the first file and those of the second written before it
    // ended: every one read, none stored.
    EXPECT_EQ(executor.TotalNotStored(), c.stop ? 3 : 2) << c.name;
    const auto& said = c.stop ? lines.lines : outputer.lines;
    EXPECT_NE(std::find_if(said.begin(), said.end(),
                           [](const std::string& line) {
                             return line.starts_with("Nothing of the run is stored");
                           }),
              said.end())
        << c.name;
    // No further file is started.
    EXPECT_NE(std::find(said.begin(), said.end(), "Converted 2 files"), said.end()) << c.name;
    // Restores b.nt and the writer's discard count and records, so the next case starts from the
    // same files.
    folder.WriteFile("data/b.nt", "<http://ex.org/s> <http://ex.org/p> \"b.nt\" .\n"
                                  "<http://ex.org/t> <http://ex.org/p> \"x\" .\n");
    Writer().discarded = 0;
    Writer().records.clear();
  }
}

// Each case expects the total divided by 100, rounded up, with a floor of 1 and a cap of 100. For
// example, 250 gives 3, 20000 gives 100, and -1 gives 1.
TEST(ProgressStep, FollowsTheTotal) {
  struct Case {
    int total, step;
  } cases[] = {{99, 1}, {-1, 1}, {250, 3}, {5000, 50}, {10000, 100}, {20000, 100}};
  for (const auto& c : cases)
    EXPECT_EQ(ProgressStep(c.total), c.step) << c.total;
  // 3723456 ms is 1 h 2 min 3.456 s; the milliseconds are dropped.
  EXPECT_EQ(FormatDuration(3723456), "01:02:03");
}
