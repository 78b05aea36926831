// Options objects saved into a session section and loaded back.
#include <gtest/gtest.h>

#include "convert/UBlobUnloadOptions.h"
#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertRowsSelectOptions.h"
#include "convert/UConvertTypeOptions.h"
#include "convert/UFolderChoiceOptions.h"
#include "convert/UMyIniFile.h"
#include "support/SaveOptions.h"
#include "support/TempFolder.h"

using testsupport::SaveOptions;
using testsupport::TempFolder;

namespace {

// Saves original, loads a fresh T from the same section, compares.
template <typename T>
std::unique_ptr<T> RoundTrip(T& original, const TempFolder& folder) {
  // Writes original under section Load of session.rif and reads it into a default-built T. Each
  // call overwrites the same file.
  const std::string file = folder.Path("session.rif");
  SaveOptions(original, file, "Load");
  auto loaded = std::make_unique<T>();
  loaded->LoadFromIni(TMyIniFile(file), "Load");
  return loaded;
}

} // namespace

TEST(ConvertTypeOptions, FromConvertTypeAndKinds) {
  struct Case {
    const char* type;
    const char* source;
    const char* dest;
    bool oneToOne, nToOne, nToN;
  } cases[] = {
      {"RdfToTable", "Rdf", "Table", true, false, false},
      {"RdfSetToTable", "RdfSet", "Table", false, true, false},
      {"RdfSetToTableSet", "RdfSet", "TableSet", false, false, true},
      {"Nothing", "", "", true, false, false},
  };
  for (const auto& c : cases) {
    // Here a type splits into source and dest names around To. Nothing gives empty names and
    // counts as 1-to-1. A set loaded into one table is N-to-1, and a set into a set is N-to-N.
    const auto options = TConvertTypeOptions::CreateFromConvertType(c.type);
    EXPECT_EQ(options->SourceType, c.source) << c.type;
    EXPECT_EQ(options->DestType, c.dest) << c.type;
    EXPECT_EQ(options->Is1To1(), c.oneToOne) << c.type;
    EXPECT_EQ(options->IsNTo1(), c.nToOne) << c.type;
    EXPECT_EQ(options->IsNToN(), c.nToN) << c.type;
  }
  EXPECT_EQ(ItemNoun("RdfSet"), "files");
  EXPECT_EQ(ItemNoun("TableSet"), "tables");
}

TEST(ConvertTypeOptions, TheSessionSectionIsFoundAnywhereInTheFile) {
  TempFolder folder;
  // The [Convert] section with another ConvertType is passed over. The later [load] section is
  // reported as Load.
  const std::string file = folder.WriteFile(
      "s.rin", "[Convert]\r\nConvertType=X\r\n\r\n[load]\r\nConvertType=RdfSetToTable\r\n"
               "SourceType=RdfSet\r\nDestType=Table\r\n");
  EXPECT_EQ(FindSessionSection(file), "Load");
  const auto options = TConvertTypeOptions::CreateFromFile(file);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->ConvertType, "RdfSetToTable");
  // A file without a session section gives no options.
  EXPECT_EQ(TConvertTypeOptions::CreateFromFile(folder.WriteFile("no.rin", "[Other]\r\n")),
            nullptr);
  const auto copy = TConvertTypeOptions::Copy(*TConvertTypeOptions::CreateFromConvertType(""));
  EXPECT_EQ(copy->SourceType, "");
}

TEST(SessionOptions, RoundTripsAndDefaults) {
  TempFolder folder;
  TConvertTypeOptions type = *TConvertTypeOptions::CreateFromConvertType("RdfToTable");
  EXPECT_TRUE(RoundTrip(type, folder)->Equals(type));

  TConvertRowsSelectOptions rows;
  rows.LoadRowsType = "Part";
  rows.LoadRows = 5;
  rows.SkipRows = 3;
  EXPECT_TRUE(RoundTrip(rows, folder)->Equals(rows));

  TConvertMiscOptions misc;
  misc.ErrorsToAllow = 7;
  misc.LogFile = "/tmp/run.log";
  auto loaded = RoundTrip(misc, folder);
  EXPECT_TRUE(loaded->Equals(misc));
  // LogFile takes part in Equals.
  loaded->LogFile = "/tmp/other.log";
  EXPECT_FALSE(loaded->Equals(misc));

  TConvertMiscOptions fresh;
  // The default differs between a constructed object and one loaded from a file that lacks the
  // key.
  EXPECT_EQ(fresh.ErrorsToAllow, 0); // a new session allows no errors limit
  fresh.LoadFromIni(TMyIniFile(folder.WriteFile("empty.rif", "[Load]\r\n")), "Load");
  EXPECT_EQ(fresh.ErrorsToAllow, 50); // a file without the key allows 50

  TBlobUnloadOptions blob;
  blob.ExportBlob = true;
  blob.FolderRoot = "/data/blobs";
  blob.FolderFileCount = 10;
  EXPECT_TRUE(RoundTrip(blob, folder)->Equals(blob));
  // With 10 files per folder, object 25 falls in folder 25 / 10 = 2, and both numbers are padded
  // to 8 digits.
  EXPECT_EQ(blob.ObjectFileName(25), "/data/blobs/00000002/00000025");
}

TEST(MyIniFile, LongValuesAreReadUpTo307200Characters) {
  TempFolder folder;
  const std::string whole(TMyIniFile::kMaxValueChars, 'x');
  const std::string file =
      folder.WriteFile("s.rif", "[Load]\r\nA=" + whole + "\r\nB=" + whole + "yz\r\n");
  const TMyIniFile ini(file);
  EXPECT_EQ(ini.ReadString("Load", "A", ""), whole);
  // B is two characters longer than the maximum and comes back cut to the same length as A.
  EXPECT_EQ(ini.ReadString("Load", "B", ""), whole);
}

TEST(FolderChoiceOptions, ScanFilterAndOldExtKey) {
  TempFolder folder;
  // a.ttl is empty. C.TTL differs only in case, d.nt has another extension, .DS_Store.ttl starts
  // with a dot, and e.ttl sits in a subfolder.
  folder.WriteFile("data/b.ttl", "x");
  folder.WriteFile("data/a.ttl", ""); // empty: an item, but not the first item
  folder.WriteFile("data/C.TTL", "x");
  folder.WriteFile("data/d.nt", "x");
  folder.WriteFile("data/.DS_Store.ttl", "x");
  folder.WriteFile("data/sub/e.ttl", "x");
  const std::string session =
      folder.WriteFile("s.rin", "[Load]\r\nDataFolder=" + folder.Path("data") + "\r\nExt=ttl\r\n");
  TFolderChoiceOptions choice;
  choice.LoadFromIni(TMyIniFile(session), "Load");
  EXPECT_EQ(choice.Filter, "*.ttl");
  // Only a.ttl and b.ttl are listed, in name order. The upper-case, dotted, other-extension and
  // subfolder files are left out.
  EXPECT_EQ(choice.GetItems(), (std::vector<std::string>{"a.ttl", "b.ttl"}));
  // The first item passes over the empty a.ttl.
  EXPECT_EQ(choice.GetFirstItem(), folder.Path("data/b.ttl"));
  EXPECT_EQ(choice.IndexOfItem("b.ttl"), 1);
  // Display names drop the folder and the extension.
  EXPECT_EQ(choice.ItemDisplayName(folder.Path("data/b.ttl")), "b");

  choice.Recursive = true;
  // AfterLoad rescans. With Recursive set, the subfolder file is listed by its path relative to
  // the data folder.
  choice.AfterLoad();
  EXPECT_EQ(choice.GetItems(), (std::vector<std::string>{"a.ttl", "b.ttl", "sub/e.ttl"}));

  TFolderChoiceOptions all;
  all.LoadFromIni(TMyIniFile(folder.WriteFile("all.rin", "[Load]\r\nExt=all\r\n")), "Load");
  // Ext=all selects every file.
  EXPECT_EQ(all.Filter, "*.*");

  // Moving files away is not part of what makes two choices differ.
  TFolderChoiceOptions other = choice;
  other.MoveToFolder = "/elsewhere";
  EXPECT_TRUE(other.Equals(choice));
}
