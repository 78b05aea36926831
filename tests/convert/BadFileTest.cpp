// The rejected-row file and the text writers beneath it.
#include <gtest/gtest.h>

#include "convert/UBadFileCreator.h"
#include "convert/UTxtWriter.h"
#include "support/FakeClock.h"
#include "support/MemoryDataReader.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// The byte order mark that each written bad file starts with.
const std::string kBom = "\xEF\xBB\xBF";

// A reader over people.ttl standing on the given record.
struct People {
  // The header row is on, so Open leaves the reader on the first record, ex:ann, with
  // people_bad.txt as the file for rejected rows.
  explicit People(const TempFolder& folder)
      : reader({"subject", "name"},
               {{"ex:ann", "Ann"}, {"ex:bob", "say \"hi\"\r\nthere"}, {"ex:cy", "Cy"}}) {
    reader.badFileName = folder.Path("people_bad.txt");
    reader.SetHasHeader(true);
    reader.Open();
  }
  TMemoryDataReader reader;
};

// A creator set up for the reader, as the converter prepares one.
std::unique_ptr<TBadFileCreator> StartedCreator(TDataReader& reader) {
  // Setup must see the reader before StartCreate. The file itself appears only with the first row
  // or text written, as the clean-run and failure tests show.
  auto creator = std::make_unique<TBadFileCreator>();
  creator->Setup(reader);
  creator->StartCreate();
  return creator;
}

} // namespace

TEST(BadFile, RejectedRecordsFollowAQuotedHeaderAfterAByteOrderMark) {
  TempFolder folder;
  People people(folder);
  auto creator = StartedCreator(people.reader);
  // Writes ann, then Next moves to bob, whose name holds quotes and a CR LF.
  creator->WriteCurrentRow();
  people.reader.Next();
  creator->WriteCurrentRow();
  creator->Finish();
  EXPECT_TRUE(creator->GetHasContent());
  EXPECT_EQ(ReadFile(folder.Path("people_bad.txt")),
            kBom + "\"subject\",\"name\"\r\n"
                   "\"ex:ann\",\"Ann\"\r\n"
                   "\"ex:bob\",\"say \"\"hi\"\" there\"\r\n"); // quote doubled, CR a blank, LF gone
}

TEST(BadFile, ACleanRunLeavesNoFileAndRemovesAnEarlierOne) {
  TempFolder folder;
  People people(folder);
  // A leftover from an earlier run is deleted when this run writes nothing, and no backup is made
  // of it.
  folder.WriteFile("people_bad.txt", "rejected by an earlier run");
  auto creator = StartedCreator(people.reader);
  creator->Finish();
  EXPECT_FALSE(FileExists(folder.Path("people_bad.txt")));
  EXPECT_FALSE(FileExists(folder.Path("people_bad.txt.bak")));
}

TEST(BadFile, TheBackupKeepsTheEarlierRunsRecords) {
  TempFolder folder;
  People people(folder);
  // Once this run writes a row, the earlier file replaces the older .bak, and the new file holds
  // only this run's rows.
  folder.WriteFile("people_bad.txt", "rejected by an earlier run\r\n");
  folder.WriteFile("people_bad.txt.bak", "older still\r\n");
  auto creator = StartedCreator(people.reader);
  creator->WriteCurrentRow();
  creator->Finish();
  EXPECT_EQ(ReadFile(folder.Path("people_bad.txt.bak")), "rejected by an earlier run\r\n");
  EXPECT_EQ(ReadFile(folder.Path("people_bad.txt")),
            kBom + "\"subject\",\"name\"\r\n\"ex:ann\",\"Ann\"\r\n");
}

TEST(BadFile, AFirstRunMakesNoBackup) {
  TempFolder folder;
  People people(folder);
  auto creator = StartedCreator(people.reader);
  creator->WriteCurrentRow();
  creator->Finish();
  EXPECT_FALSE(FileExists(folder.Path("people_bad.txt.bak")));
}

// When the bad file cannot be created where asked, it moves to the program's subfolder of
// XDG_DOCUMENTS_DIR, keeping its base name.
TEST(BadFile, AnUnwritableFolderMovesTheFileToTheDocumentsFolder) {
  TempFolder folder;
  ScopedEnv documents("XDG_DOCUMENTS_DIR", folder.Path("docs").c_str());
  People people(folder);
  people.reader.badFileName = folder.FailingFile() + "_bad.txt";
  auto creator = StartedCreator(people.reader);
  creator->WriteCurrentRow();
  creator->Finish();
  EXPECT_EQ(creator->GetFileName(), folder.Path("docs/Kestrelmoor/file.txt_bad.txt"));
  EXPECT_EQ(ReadFile(creator->GetFileName()),
            kBom + "\"subject\",\"name\"\r\n\"ex:ann\",\"Ann\"\r\n");
}

// With both the given folder and the documents folder failing, the row write is logged once at
// debug level and swallowed, so GetHasContent stays false.
TEST(BadFile, FailuresToCreateTheFileAreLoggedAndTheRunGoesOn) {
  TempFolder folder;
  ScopedEnv documents("XDG_DOCUMENTS_DIR", folder.FailingFile().c_str());
  People people(folder);
  people.reader.badFileName = folder.FailingFile() + "_bad.txt";
  RecordingLog log;
  auto creator = StartedCreator(people.reader);
  EXPECT_NO_THROW(creator->WriteCurrentRow());
  EXPECT_EQ(log.Count("[debug]\tCreate bad file error: "), 1);
  EXPECT_FALSE(creator->GetHasContent());
  EXPECT_THROW(creator->WriteText("batch"), EInOutError); // text goes to the caller
  creator->Finish();
}

// Text written before any row goes right after the header, which is written once when the file is
// created.
TEST(BadFile, TextAndRecordsShareOneFile) {
  TempFolder folder;
  People people(folder);
  auto creator = StartedCreator(people.reader);
  creator->WriteText("batch of failed records");
  creator->WriteCurrentRow();
  creator->Finish();
  EXPECT_EQ(ReadFile(folder.Path("people_bad.txt")),
            kBom + "\"subject\",\"name\"\r\nbatch of failed records\r\n\"ex:ann\",\"Ann\"\r\n");
}

// Markers between # signs are filled from the fake clock: #mm# gives the month and #MI# the
// minutes, and #YYYY# works as #yyyy# does. An unknown marker such as #b# stays as written.
// FileNameAsGiven keeps the markers.
TEST(FileWriter, DateMarkersInTheFileName) {
  ScopedFakeClock clock({2021, 3, 5, 7, 8, 9, 0});
  TTxtWriter writer;
  struct Case {
    const char* given;
    const char* name;
  } cases[] = {
      {"out_#yyyy##mm##dd#.sql", "out_20210305.sql"},
      {"out_#YYYY#-#hh##MI##ss#.sql", "out_2021-070809.sql"},
      {"plain.sql", "plain.sql"},
      {"a#b#.sql", "a#b#.sql"},
  };
  for (const auto& c : cases) {
    writer.SetFileName(c.given);
    EXPECT_EQ(writer.FileName(), c.name);
    EXPECT_EQ(writer.FileNameAsGiven(), c.given);
  }
  // Desc reports the name from the last SetFileName call.
  EXPECT_EQ(writer.Desc(), "To File: a#b#.sql");
}

// Each encoding writes the same quoted one-field row. ANSI and UTF-8 write the UTF-8 bytes
// unchanged, and the two Unicode forms write two bytes per character in little- or big-endian
// order after their own mark.
TEST(TxtWriter, EncodingsAndQuotingRules) {
  struct Case {
    const char* encoding;
    std::string bom;
    std::string line; // "é" then CR LF in the encoding
  } cases[] = {
      {"ANSI", "", "\"\xC3\xA9\"\r\n"},
      {"UTF-8", "", "\"\xC3\xA9\"\r\n"},
      {"UTF-8 + BOM", kBom, "\"\xC3\xA9\"\r\n"},
      {"Unicode", "\xFF\xFE", std::string("\"\0\xE9\0\"\0\r\0\n\0", 10)},
      {"Unicode Big Endian", "\xFE\xFF", std::string("\0\"\0\xE9\0\"\0\r\0\n", 10)},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    TTxtWriter writer;
    writer.SetEncoding(c.encoding);
    // The sub folder does not exist yet, so the file can be read back only if the writer creates
    // it.
    writer.SetFileName(folder.Path("sub/out.txt"));
    writer.SetFieldNames({"x"});
    writer.BeforeWork();
    writer.NewRecord();
    writer.SetValue(0, "\xC3\xA9");
    writer.Write();
    writer.AfterWork();
    EXPECT_EQ(ReadFile(folder.Path("sub/out.txt")), c.bom + c.line) << c.encoding;
  }
}

// With QuoteAll off, the integer field is written bare, while the string field and the header
// names are quoted with '. The trailing delimiter ends every line, header included.
TEST(TxtWriter, BareNumbersTrailingDelimitersAndOtherQuotes) {
  TempFolder folder;
  TTxtWriter writer;
  writer.SetFileName(folder.Path("out.txt"));
  writer.SetFieldDefs({{"id", ftInteger}, {"name", ftString}});
  writer.SetOriginFieldNames({"id", "name"});
  writer.SetQuoteAll(false);
  writer.SetTrailingDelimiter(true);
  writer.SetDelimiter(";");
  writer.SetQuote("'");
  writer.SetWriteHeader(true);
  writer.BeforeWork();
  writer.NewRecord();
  writer.SetValue(0, "42");
  writer.SetValue(1, "O'Neil \"x\"");
  writer.Write();
  writer.AfterWork();
  EXPECT_EQ(ReadFile(folder.Path("out.txt")), "'id';'name';\r\n42;'O'Neil \"x\"';\r\n");
}
