/*
 * Tests TRdfSourceOptions through several paths. Options saved to an ini section and loaded back
 * stay equal. Older files holding only DataFile still load. The data mode and class type decide
 * the source and destination names. Columns selected out of source order are read through a
 * separate wrapper reader. The optional datatype column ends each row for every syntax. Samples
 * cut long values by characters while the rows keep them whole. Each test sets the data file first
 * and then either saves and loads, or calls PrepareConvert before reading ColumnNames, SampleRows
 * or DataReader.
 */
#include "rdf/URdfSourceOptions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "LoaderFixture.h"
#include "convert/UMyIniFile.h"
#include "rdf/URdfReader.h"
#include "support/SaveOptions.h"
#include "support/TempFolder.h"

using namespace testsupport;

// The selected column order "2","1" survives the round trip. ItemName and DefaultDestName both
// come from the data file's name without its extension, even in relational mode.
TEST(RdfSourceOptions, KeysRoundTripAndOldNamesLoad) {
  TempFolder folder;
  TRdfSourceOptions options;
  options.SetDataFile(Fixture("types_and_datatypes.nt"));
  options.RdfDataMode = "Relational";
  // An empty class type is saved and loaded as empty. In relational mode it leaves the destination
  // name as the file's base name, as the checks below show.
  options.SetClassType("");
  options.SelectedColumns = {"2", "1"};
  options.SelectedColumnNames = {"b", "a"};
  const std::string file = folder.Path("s.rif");
  SaveOptions(options, file, "Load");
  TRdfSourceOptions loaded;
  loaded.LoadFromIni(TMyIniFile(file), "Load");
  EXPECT_TRUE(loaded.Equals(options));
  EXPECT_EQ(loaded.RdfClassType, "");
  EXPECT_EQ(loaded.SelectedColumns, (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(loaded.ItemName, "types_and_datatypes");
  EXPECT_EQ(loaded.DefaultDestName, "types_and_datatypes");

  // An ini section that holds only DataFile loads with RdfDataMode left empty.
  TRdfSourceOptions old;
  old.LoadFromIni(
      TMyIniFile(folder.WriteFile("old.rif", "[Load]\r\nDataFile=/data/people.ttl\r\n")), "Load");
  EXPECT_EQ(old.DataFile, "/data/people.ttl");
  EXPECT_EQ(old.RdfDataMode, "");
  // Starting from "unchanged" shows that GetParam writes the DataFile value, then leaves the
  // output as it was for the unknown key "other".
  std::string value = "unchanged";
  old.GetParam("DataFile", value);
  EXPECT_EQ(value, "/data/people.ttl");
  old.GetParam("other", value);
  EXPECT_EQ(value, "/data/people.ttl");
}

// In the default S-P-O mode the destination name stays the file's base name and the source name
// adds only the mode. Relational mode names the destination after the class type, with ':' turned
// into '_' ("ex:Person" gives "ex_Person"), and adds the class type to the source name. A URL set
// through SetParam becomes the whole source name, with no mode suffix.
TEST(RdfSourceOptions, ModesClassTypesAndNames) {
  TRdfSourceOptions spo;
  spo.SetDataFile("/data/people.ttl");
  spo.SetClassType("ex:Person");
  EXPECT_EQ(spo.DefaultDestName, "people"); // only the relational mode renames
  EXPECT_EQ(spo.GetSourceName(), "/data/people.ttl DataMode: S-P-O");

  TRdfSourceOptions relational;
  relational.SetDataFile("/data/people.ttl");
  relational.RdfDataMode = "Relational";
  relational.SetClassType("ex:Person");
  EXPECT_EQ(relational.DefaultDestName, "ex_Person");
  EXPECT_EQ(relational.GetSourceName(),
            "/data/people.ttl DataMode: Relational ClassType: ex:Person");
  EXPECT_FALSE(relational.Equals(spo)); // different modes

  TRdfSourceOptions spoOtherClass;
  spoOtherClass.SetDataFile("/data/people.ttl");
  spoOtherClass.SetClassType("ex:Place");
  EXPECT_TRUE(spoOtherClass.Equals(spo)); // the class type matters only when relational

  TRdfSourceOptions url;
  url.SetParam("URL", "http://ex.org/people.ttl");
  EXPECT_EQ(url.GetSourceName(), "http://ex.org/people.ttl");
}

// Selecting "object" and "subject" as columns 2 and 0 gives DataReader a reader distinct from
// SourceReader. Its column 0 is named "object" and its column 1 yields the subject's IRI.
// ColumnNames still lists all three source columns, and this fixture samples five rows.
TEST(RdfSourceOptions, ColumnsAreSelectedThroughAWrapper) {
  TRdfSourceOptions options;
  options.SetDataFile(Fixture("types_and_datatypes.nt"));
  options.SelectedColumnNames = {"object", "subject"};
  options.SelectedColumns = {"2", "0"};
  options.PrepareConvert();
  EXPECT_EQ(options.ColumnNames, (std::vector<std::string>{"subject", "predicate", "object"}));
  EXPECT_EQ(options.SampleRows().size(), 5u);
  TDataReader& reader = options.DataReader();
  EXPECT_NE(&reader, &options.SourceReader());
  reader.Open();
  EXPECT_EQ(reader.GetColumnName(0), "object");
  EXPECT_EQ(reader.GetValue(1), "http://ex.org/kestrel");

  // SelectedColumns is still {"2","0"} here, yet naming all three columns in source order makes
  // DataReader return the source reader itself.
  options.SelectedColumnNames = {"subject", "predicate", "object"};
  EXPECT_EQ(&options.DataReader(), &options.SourceReader()); // all in order: no wrapper
}

// Off by default and in every older session, the datatype column ends the
// S-P-O rows of every syntax when it is asked for.
TEST(RdfSourceOptions, KeepDatatypeEndsTheRowsWithTheObjectsDatatype) {
  // RdfKeepDatatype is false by default. It takes part in Equals and survives a save and load.
  TempFolder folder;
  TRdfSourceOptions options;
  options.SetDataFile(Fixture("types_and_datatypes.nt"));
  EXPECT_FALSE(options.RdfKeepDatatype);
  TRdfSourceOptions keeping;
  keeping.SetDataFile(Fixture("types_and_datatypes.nt"));
  keeping.RdfKeepDatatype = true;
  EXPECT_FALSE(keeping.Equals(options));
  const std::string file = folder.Path("keep.rif");
  SaveOptions(keeping, file, "Load");
  TRdfSourceOptions loaded;
  loaded.LoadFromIni(TMyIniFile(file), "Load");
  EXPECT_TRUE(loaded.RdfKeepDatatype);
  EXPECT_TRUE(loaded.Equals(keeping));

  const std::vector<std::string> spo = {"subject", "predicate", "object"};
  options.PrepareConvert();
  EXPECT_EQ(options.ColumnNames, spo);

  // For language-tagged literals the datatype cell holds the tag ("en", "de"). For JSON-LD it
  // keeps the prefixed form "xsd:date". In N-Quads it follows graph_name.
  struct Case {
    const char* file;
    std::vector<std::string> columns;
    std::vector<std::string> row; // a row of the file
  } cases[] = {
      {"types_and_datatypes.nt",
       {"subject", "predicate", "object", "object_datatype"},
       {"http://ex.org/kestrel", "label_en", "Kestrel", "en"}},
      {"graphs.nq",
       {"subject", "predicate", "object", "graph_name", "object_datatype"},
       {"http://ex.org/s", "http://ex.org/age", "42", "http://ex.org/g1",
        "http://www.w3.org/2001/XMLSchema#int"}},
      {"languages_and_datatypes.rdf",
       {"subject", "predicate", "object", "object_datatype"},
       {"http://ex.org/ann", "label_de", "Anna", "de"}},
      {"value_objects.jsonld",
       {"subject", "predicate", "object", "object_datatype"},
       {"http://ex.org/ann", "born", "2020-01-01", "xsd:date"}},
  };
  for (const auto& c : cases) {
    TRdfSourceOptions source;
    source.SetDataFile(Fixture(c.file));
    source.RdfKeepDatatype = true;
    source.PrepareConvert();
    EXPECT_EQ(source.ColumnNames, c.columns) << c.file;
    TDataReader& reader = source.DataReader();
    std::vector<std::vector<std::string>> rows;
    reader.Open();
    // After Open the reader already stands on the first row, so each row is recorded before
    // HasNext is asked. The last row is taken before the loop breaks.
    while (true) {
      rows.emplace_back();
      for (int i = 0; i < reader.GetColumnCount(); ++i)
        rows.back().push_back(reader.GetValue(i));
      if (!reader.HasNext())
        break;
      reader.Next();
    }
    reader.Close();
    // The expected row only has to appear somewhere among the rows, not at a fixed position.
    EXPECT_NE(std::find(rows.begin(), rows.end(), c.row), rows.end()) << c.file;
  }
}

TEST(RdfSourceOptions, TheSampleKeepsTheStartOfALongValueAndTheRowsKeepItWhole) {
  TempFolder folder;
  // Two-byte characters, so that the cut must fall between characters.
  std::string literal;
  // With a sample limit of N, the literal is N+10 characters, that is 2N+20 bytes. The sample cell
  // must keep exactly 2N bytes, so the limit counts characters, not bytes.
  for (size_t i = 0; i < TSourceOptions::kSampleValueLength + 10; ++i)
    literal += "\xC3\xA9";
  TRdfSourceOptions options;
  options.SetDataFile(
      folder.WriteFile("long.nt", "<http://ex.org/s> <http://ex.org/p> \"" + literal + "\" .\n"));
  options.PrepareConvert();
  ASSERT_EQ(options.SampleRows().size(), 1u);
  EXPECT_EQ(options.SampleRows()[0][2], literal.substr(0, 2 * TSourceOptions::kSampleValueLength));
  TDataReader& reader = options.DataReader();
  reader.Open();
  // The reader returns the whole literal, uncut by the sample limit.
  EXPECT_EQ(reader.GetValue(2), literal);
}
