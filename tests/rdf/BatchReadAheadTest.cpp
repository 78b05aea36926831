// The batch loaded ahead on the loader's thread: its rows, warnings, types
// and failures show when it is taken, and a batch dropped unread leaves no
// trace.
#include "rdf/UBatchReadAhead.h"

#include <atomic>
#include <gtest/gtest.h>
#include <latch>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Exception.h"
#include "rdf/URdfLoader.h"
#include "support/RecordingLog.h"

using testsupport::RecordingLog;

namespace {

// One batch of the scripted loader.
struct TBatch {
  TBatch(int rows, int warnings, std::string type = {}, bool fails = false, bool lookFails = false)
      : Rows(rows), Warnings(warnings), Type(std::move(type)), Fails(fails), LookFails(lookFails) {}
  int Rows;
  int Warnings;
  std::string Type;
  bool Fails;     // LoadNextBatch raises after its rows and warnings
  bool LookFails; // HasMore raises before it
};

class TScriptedLoader : public TRdfLoader {
public:
  explicit TScriptedLoader(std::vector<TBatch> batches)
      : TRdfLoader("data.nt"), FBatches(std::move(batches)) {}

  void Load() override { LoadNextBatch(); }
  bool HasMore() override {
    if (FNext < FBatches.size() && FBatches[FNext].LookFails)
      throw Exception("cannot look further");
    return FNext < FBatches.size();
  }
  void LoadNextBatch() override {
    loadedOn = std::this_thread::get_id();
    if (entered)
      entered->count_down();
    while (!open)
      std::this_thread::yield();
    FTable->Empty();
    const size_t n = FNext++;
    const TBatch& batch = FBatches[n];
    for (int row = 0; row < batch.Rows; ++row)
      AddTriple("_:b" + std::to_string(n), "http://ex.org/p", std::to_string(row), "", "");
    for (int w = 0; w < batch.Warnings; ++w)
      Warn(static_cast<int>(n) * 10 + w + 1, 1, "odd term");
    if (!batch.Type.empty())
      AddType(batch.Type);
    if (batch.Fails)
      throw Exception("batch " + std::to_string(n) + " unreadable");
  }
  void Reload() override {}

  std::thread::id loadedOn;
  std::latch* entered = nullptr; // counted down as a batch starts loading
  std::atomic<bool> open = true; // a batch loads only while open
  size_t FNext = 0;

private:
  std::vector<TBatch> FBatches;
};

// The loader, its lists and the current table, with the first batch loaded
// in place.
struct TLoaded {
  explicit TLoaded(std::vector<TBatch> batches) : loader(std::move(batches)) {
    loader.SetTable(table);
    loader.SetPrefixes(&prefixes);
    loader.SetTypes(&types);
    loader.Load();
  }
  TScriptedLoader loader;
  TTripleTable table;
  TNameValueList prefixes;
  THashedStringList types;
};

std::vector<std::string> Items(const THashedStringList& list) {
  return list.Items();
}

} // namespace

TEST(BatchReadAhead, EachBatchShowsItsRowsWarningsAndTypesWhenTaken) {
  RecordingLog log;
  TLoaded f({{2, 1, "http://ex.org/A"}, {3, 2, "http://ex.org/B"}, {1, 0, "http://ex.org/A"}});
  {
    TBatchReadAhead ahead(f.loader, f.table, &f.prefixes, &f.types);
    // The second batch loads meanwhile; nothing of it shows yet.
    EXPECT_EQ(f.table.RowCount(), 2u);
    EXPECT_EQ(f.loader.WarningCount(), 1);
    EXPECT_EQ(Items(f.types), std::vector<std::string>{"http://ex.org/A"});
    ASSERT_TRUE(ahead.HasMore()); // the batch is loaded; the next starts with Take
    EXPECT_NE(f.loader.loadedOn, std::this_thread::get_id());
    ahead.Take();
    EXPECT_EQ(f.table.RowCount(), 3u);
    EXPECT_EQ(f.table.Value(2, 2), "2");
    EXPECT_EQ(f.loader.WarningCount(), 3);
    EXPECT_EQ(Items(f.types), (std::vector<std::string>{"http://ex.org/A", "http://ex.org/B"}));
    ASSERT_TRUE(ahead.HasMore());
    ahead.Take();
    EXPECT_EQ(f.table.RowCount(), 1u);
    EXPECT_EQ(Items(f.types), (std::vector<std::string>{"http://ex.org/A", "http://ex.org/B"}));
    EXPECT_FALSE(ahead.HasMore());
  }
  EXPECT_EQ(log.lines, (std::vector<std::string>{"[warn]\tdata.nt, line 1, column 1: odd term",
                                                 "[warn]\tdata.nt, line 11, column 1: odd term",
                                                 "[warn]\tdata.nt, line 12, column 1: odd term"}));
}

// A failure on the loader's thread is raised on the reading thread by the
// call that met it in place: the look at the input, or the batch, whose
// rows and warnings up to the failure are there.
TEST(BatchReadAhead, AFailureOfTheLoaderSurfacesWhereItWouldHaveArisen) {
  struct Case {
    const char* what;
    TBatch second;
    bool lookThrows;
    size_t rows;  // of the table after the failure
    int warnings; // counted after the failure
  };
  for (const Case& c : std::vector<Case>{
           {"in the batch", {4, 2, "", true, false}, false, 4, 3},
           {"in the look ahead", {4, 2, "", false, true}, true, 1, 1},
       }) {
    SCOPED_TRACE(c.what);
    RecordingLog log;
    TLoaded f({{1, 1}, c.second});
    TBatchReadAhead ahead(f.loader, f.table, &f.prefixes, &f.types);
    if (c.lookThrows) {
      EXPECT_THROW(ahead.HasMore(), Exception);
    } else {
      ASSERT_TRUE(ahead.HasMore());
      try {
        ahead.Take();
        ADD_FAILURE() << "no failure";
      } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "batch 1 unreadable");
      }
    }
    EXPECT_EQ(f.table.RowCount(), c.rows);
    EXPECT_EQ(f.loader.WarningCount(), c.warnings);
    EXPECT_EQ(static_cast<int>(log.lines.size()), c.warnings);
  }
}

// The reading stops (Stop, the error limit, the end of a preview) while the
// next batch loads: it is dropped, and the loader fills the current table
// again.
TEST(BatchReadAhead, ABatchDroppedWhileItLoadsLeavesNoTrace) {
  RecordingLog log;
  TLoaded f({{2, 0}, {3, 2, "http://ex.org/B"}, {1, 1}});
  std::latch entered(1);
  f.loader.open = false;
  f.loader.entered = &entered;
  std::optional<TBatchReadAhead> ahead;
  ahead.emplace(f.loader, f.table, &f.prefixes, &f.types);
  entered.wait(); // the second batch is loading
  f.loader.entered = nullptr;
  f.loader.open = true;
  ahead.reset();
  EXPECT_EQ(f.table.RowCount(), 2u);
  EXPECT_EQ(f.loader.WarningCount(), 0);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(Items(f.types).empty());
  // The loader writes in place again, and warns again in the log.
  f.loader.LoadNextBatch();
  EXPECT_EQ(f.table.RowCount(), 1u);
  EXPECT_EQ(f.loader.WarningCount(), 1);
  EXPECT_EQ(log.lines, std::vector<std::string>{"[warn]\tdata.nt, line 21, column 1: odd term"});
}
