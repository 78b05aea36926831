// The RDF file structure, its cache and the RDF reader.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <gtest/gtest.h>
#include <utime.h>

#include "LoaderFixture.h"
#include "platform/Exception.h"
#include "rdf/URdfFileStruct.h"
#include "rdf/URdfFileStructCache.h"
#include "rdf/URdfReader.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Opens a reader on the file and reads every record as the converter does.
Rows ReadAll(TRdfReader& reader) {
  Rows rows;
  reader.Open();
  if (!reader.IsTotalEstimated() && reader.GetTotalRows() > 0)
    reader.GotoIndex(1);
  for (; reader.HasNext(); reader.Next()) {
    if (!reader.IsTotalEstimated() && reader.GetRecordIndex() > reader.GetTotalRows())
      break;
    std::vector<std::string> row;
    for (int c = 0; c < reader.GetColumnCount(); ++c)
      row.push_back(reader.GetValue(c));
    rows.push_back(row);
  }
  reader.Close();
  return rows;
}

std::string ExpectFailure(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "no failure";
}

} // namespace

TEST(RdfReader, SpoRowsWithAFileNameColumn) {
  TRdfReader reader;
  reader.SetFileName(Fixture("pretty_layout.ttl"));
  reader.AddFileNameColumn = true;
  const Rows rows = ReadAll(reader);
  ASSERT_EQ(reader.GetColumnCount(), 4);
  EXPECT_EQ(reader.GetColumnName(3), "FileName");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0],
            (std::vector<std::string>{"http://ex.org/s", "ex_name", "Ann", "pretty_layout.ttl"}));
  reader.FileNameColumnWithoutExt = true;
  EXPECT_EQ(ReadAll(reader)[0][3], "pretty_layout");
  EXPECT_TRUE(reader.GetHasHeader());
  EXPECT_EQ(reader.Desc(), "From File: " + Fixture("pretty_layout.ttl"));
}

TEST(RdfReader, RelationalRowsAndDisplayNames) {
  TRdfReader reader;
  reader.SetFileName(Fixture("types_and_datatypes.nt"));
  reader.DataMode = "Relational";
  const Rows rows = ReadAll(reader);
  EXPECT_EQ(reader.GetTotalRows(), 3);
  std::vector<std::string> names;
  for (int c = 0; c < reader.GetColumnCount(); ++c)
    names.push_back(reader.GetColumnName(c));
  EXPECT_EQ(names, (std::vector<std::string>{"subject", "type", "label_en", "wingspan"}));
  EXPECT_EQ(rows, (Rows{{"http://ex.org/kestrel", "http://ex.org/Bird", "Kestrel", "76"},
                        {"http://ex.org/moor", "http://ex.org/Place", "", ""},
                        {"http://ex.org/merlin", "http://ex.org/Bird", "", ""}}));

  reader.TypeFilter = "http://ex.org/Bird";
  EXPECT_EQ(ReadAll(reader).size(), 2u);
}

// The warnings belong to the cached file: every reader of it, a preview or
// a run, tells the same number.
TEST(RdfReader, TellsTheWarningsOfItsFile) {
  TempFolder folder;
  const std::string file = folder.WriteFile(
      "flawed.ttl", "@prefix ex: <http://ex.org/> .\nex:a ex:p \"open .\nex:b ex:p no:x .\n");
  for (int run = 0; run < 2; ++run) {
    TRdfReader reader;
    reader.SetFileName(file);
    EXPECT_EQ(reader.GetWarningCount(), 0); // nothing read yet
    EXPECT_EQ(ReadAll(reader).size(), 2u);
    EXPECT_EQ(reader.GetWarningCount(), 2) << "run " << run;
  }
}

TEST(RdfReader, AnEmptyOrUnknownModeIsSpo) {
  for (const char* mode : {"", "Tabular", "S-P-O"}) {
    TRdfReader reader;
    reader.SetFileName(Fixture("types_and_datatypes.nt"));
    reader.DataMode = mode;
    EXPECT_EQ(ReadAll(reader).size(), 5u) << mode;
    EXPECT_EQ(reader.GetColumnName(2), "object") << mode;
  }
}

TEST(RdfReader, FileChecks) {
  TempFolder folder;
  TRdfReader reader;
  EXPECT_EQ(ExpectFailure([&] { reader.SetFileName(folder.Path("none.ttl")); }),
            "Can not find file: " + folder.Path("none.ttl"));
  const std::string empty = folder.WriteFile("empty.ttl", "");
  EXPECT_EQ(ExpectFailure([&] { reader.SetFileName(empty); }), "The file is empty: " + empty);
  const std::string trig = folder.WriteFile("data.trig", "x");
  reader.SetFileName(trig);
  EXPECT_EQ(ExpectFailure([&] { reader.Open(); }), "Not supported RDF format: trig");
}

TEST(RdfReader, RejectedRowFileNames) {
  struct Case {
    const char* source;
    const char* bad;
  } cases[] = {{"/d/people.ttl", "/d/people_bad.txt"},
               {"/d/list.TXT", "/d/list_bad.csv"},
               {"/d/sheet.xlsx", "/d/sheet_bad.csv"},
               {"/d/noext", "/d/noext_bad.txt"}};
  TempFolder folder;
  for (const auto& c : cases) {
    struct : TRdfReader {
      void Set(const std::string& name) { FFileName = name; }
    } reader;
    reader.Set(c.source);
    EXPECT_EQ(reader.BadFileName(), c.bad);
  }
}

TEST(RdfReader, MovingBeyondTheRowsOfASmallFileIsRefused) {
  TRdfReader reader;
  reader.SetFileName(Fixture("types_and_datatypes.nt"));
  reader.Open();
  reader.GotoIndex(5);
  EXPECT_EQ(reader.GetValue(0), "http://ex.org/merlin");
  EXPECT_EQ(ExpectFailure([&] { reader.GotoIndex(6); }), "Index out range. Index: 6, Total: 5");
}

TEST(RdfReader, ALargeFileStreamsEveryTripleOnceInOrder) {
  TempFolder folder;
  std::string text;
  int lines = 0;
  while (text.size() <= static_cast<size_t>(TRdfFileStruct::kSmallFileLimit) + 1000) {
    text += "<http://ex.org/s" + std::to_string(++lines) + "> <http://ex.org/p> \"" +
            std::string(100, 'v') + "\" .\n";
    if (lines % 100 == 0)
      text += "# a comment line\n";
  }
  const std::string file = folder.WriteFile("large.nt", text);
  TRdfReader reader;
  reader.SetFileName(file);
  reader.Open();
  EXPECT_TRUE(reader.IsTotalEstimated());
  EXPECT_EQ(reader.GetTotalRows(), lines + lines / 100); // the line count
  int expected = 0;
  bool inOrder = true;
  for (; reader.HasNext(); reader.Next())
    inOrder = inOrder && reader.GetValue(0) == "http://ex.org/s" + std::to_string(++expected);
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(expected, lines);
  // A streamed file may be positioned beyond its first batch.
  reader.GotoIndex(2500);
  EXPECT_EQ(reader.GetValue(0), "http://ex.org/s2500");
  // A second reader of the cached structure starts from the beginning again.
  TRdfReader second;
  second.SetFileName(file);
  second.Open();
  EXPECT_EQ(second.GetValue(0), "http://ex.org/s1");
}

// The next batch of a streamed file loads while the rows of the current
// one are read: a reading stopped before the end of a batch shows nothing
// of the next, and one that goes on shows its warnings as it crosses into it.
TEST(RdfReader, AReadingStoppedBeforeTheNextBatchShowsNothingOfIt) {
  TempFolder folder;
  std::string text;
  int lines = 0;
  while (text.size() <= static_cast<size_t>(TRdfFileStruct::kSmallFileLimit) + 1000) {
    ++lines;
    // Lines 1500 and 2500 (batches 2 and 3) have no subject: skipped.
    text += (lines == 1500 || lines == 2500 ? std::string("\"x\"")
                                                 : "<http://ex.org/s" + std::to_string(lines) + ">") +
            " <http://ex.org/p> \"" + std::string(100, 'v') + "\" .\n";
  }
  const std::string file = folder.WriteFile("ahead.nt", text);
  const auto warning = [&](int line) {
    return "[warn]\t" + file + ", line " + std::to_string(line) +
           ", column 1: the subject must be an IRI or a blank node";
  };
  RecordingLog log;
  const auto warnings = [&] {
    std::vector<std::string> logged;
    std::copy_if(log.lines.begin(), log.lines.end(), std::back_inserter(logged),
                 [](const std::string& line) { return line.starts_with("[warn]"); });
    return logged;
  };
  TRdfReader reader;
  reader.SetFileName(file);
  reader.Open();
  for (int row = 1; row < 1000; ++row)
    reader.Next();
  EXPECT_EQ(reader.GetValue(0), "http://ex.org/s1000");
  EXPECT_EQ(reader.GetWarningCount(), 0);
  EXPECT_EQ(log.Count("[warn]"), 0);
  reader.Close();
  EXPECT_EQ(reader.GetWarningCount(), 0);
  EXPECT_EQ(log.Count("[warn]"), 0);

  reader.Open();
  int rows = 0;
  bool inOrder = true;
  for (; reader.HasNext(); reader.Next()) {
    ++rows;
    const int line = rows + (rows >= 2499 ? 2 : rows >= 1500 ? 1 : 0);
    inOrder = inOrder && reader.GetValue(0) == "http://ex.org/s" + std::to_string(line);
    if (rows == 1000) { // the last row of the first batch
      EXPECT_EQ(log.Count("[warn]"), 0);
    }
    if (rows == 1001) {
      EXPECT_EQ(warnings(), std::vector<std::string>{warning(1500)});
    }
  }
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(rows, lines - 2);
  EXPECT_EQ(reader.GetWarningCount(), 2);
  EXPECT_EQ(warnings(), (std::vector<std::string>{warning(1500), warning(2500)}));
}

// Above the whole-file limit the relational mode reads the file whole
// through spill files of the temporary folder: one row per subject, as for
// a small file. The spill files have no name (nothing is left behind, even
// by a kill); they serve the next reading of the rows, and go when the
// mode changes.
TEST(RdfReader, TheRelationalModeReadsALargeFileWhole) {
  TempFolder folder;
  const std::string temporary = folder.Path("tmp");
  std::filesystem::create_directory(temporary);
  ScopedEnv tmpdir("TMPDIR", temporary.c_str());
  const auto temporaryFiles = [&] {
    return std::distance(std::filesystem::directory_iterator(temporary),
                         std::filesystem::directory_iterator());
  };
  // The files of the temporary folder this process holds open.
  const auto heldFiles = [&] {
    int held = 0;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code error;
      const std::string target = std::filesystem::read_symlink(fd.path(), error).string();
      held += !error && target.starts_with(temporary + "/") ? 1 : 0;
    }
    return held;
  };
  std::string text = "@prefix ex: <http://ex.org/> .\n";
  int subjects = 0;
  while (text.size() <= static_cast<size_t>(TRdfFileStruct::kSmallFileLimit) + 1000) {
    const std::string n = std::to_string(++subjects);
    text += "ex:s" + n + " a ex:Item ;\n  ex:name \"" + std::string(200, 'n') + n +
            "\" ;\n  ex:rank " + n + " .\n";
  }
  TRdfReader reader;
  reader.SetFileName(folder.WriteFile("large.ttl", text));
  reader.DataMode = "Relational";
  reader.Open();
  EXPECT_FALSE(reader.IsTotalEstimated());
  EXPECT_EQ(reader.GetTotalRows(), subjects);
  EXPECT_EQ(temporaryFiles(), 0);
  EXPECT_EQ(heldFiles(), 1);
  int rank = -1;
  for (int c = 0; c < reader.GetColumnCount(); ++c)
    if (reader.GetColumnName(c) == "ex_rank")
      rank = c;
  ASSERT_GE(rank, 0);
  int rows = 0;
  bool complete = true;
  for (; reader.HasNext(); reader.Next())
    complete = complete && reader.GetValue(rank) == std::to_string(++rows);
  EXPECT_TRUE(complete);
  EXPECT_EQ(rows, subjects);
  reader.Close();
  reader.Open();
  EXPECT_EQ(heldFiles(), 1);
  EXPECT_EQ(reader.GetValue(rank), "1");
  reader.Close();
  reader.DataMode = "S-P-O";
  reader.Open();
  reader.Close();
  EXPECT_EQ(temporaryFiles(), 0);
  EXPECT_EQ(heldFiles(), 0);
}

TEST(RdfFileStructCache, EvictsTheFirstOfTwentyTwoAndReloadsChangedFiles) {
  TempFolder folder;
  std::vector<std::string> files;
  for (int i = 0; i < 22; ++i)
    files.push_back(
        folder.WriteFile("f" + std::to_string(i) + ".nt",
                         "<http://ex.org/s> <http://ex.org/p> \"" + std::to_string(i) + "\" .\n"));
  const std::shared_ptr<TRdfFileStruct> first = TRdfFileStructCache::GetFileStruct(files[0]);
  EXPECT_EQ(TRdfFileStructCache::GetFileStruct(files[0]), first);
  // A reader in the middle of the first file while the cache drops it.
  TRdfReader held;
  held.SetFileName(files[0]);
  held.Open();
  for (const auto& file : files)
    TRdfFileStructCache::GetFileStruct(file);
  EXPECT_FALSE(TRdfFileStructCache::IsCached(files[0]));
  EXPECT_TRUE(TRdfFileStructCache::IsCached(files[21]));
  // Dropped from the cache, not from under its holders.
  EXPECT_EQ(first->FileName(), files[0]);
  EXPECT_EQ(held.FileStruct(), first.get());
  held.GotoIndex(1);
  ASSERT_TRUE(held.HasNext());
  EXPECT_EQ(held.GetValue(2), "0");
  held.Close();

  TRdfReader reader;
  reader.SetFileName(files[21]);
  EXPECT_EQ(ReadAll(reader)[0][2], "21");
  folder.WriteFile("f21.nt", "<http://ex.org/s> <http://ex.org/p> \"changed\" .\n");
  utimbuf times{1'600'000'000, 1'600'000'000};
  utime(files[21].c_str(), &times);
  EXPECT_EQ(ReadAll(reader)[0][2], "changed");
}
