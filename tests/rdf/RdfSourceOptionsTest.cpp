#include "rdf/URdfSourceOptions.h"

#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "rdf/URdfReader.h"
#include "convert/UMyIniFile.h"
#include "support/SaveOptions.h"
#include "support/TempFolder.h"

using namespace testsupport;

TEST(RdfSourceOptions, KeysRoundTripAndOldNamesLoad) {
  TempFolder folder;
  TRdfSourceOptions options;
  options.SetDataFile(Fixture("types_and_datatypes.nt"));
  options.RdfDataMode = "Relational";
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

  TRdfSourceOptions old;
  old.LoadFromIni(TMyIniFile(folder.WriteFile("old.rif", "[Load]\r\nDataFile=/data/people.ttl\r\n")), "Load");
  EXPECT_EQ(old.DataFile, "/data/people.ttl");
  EXPECT_EQ(old.RdfDataMode, "");
  std::string value = "unchanged";
  old.GetParam("DataFile", value);
  EXPECT_EQ(value, "/data/people.ttl");
  old.GetParam("other", value);
  EXPECT_EQ(value, "/data/people.ttl");
}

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

  options.SelectedColumnNames = {"subject", "predicate", "object"};
  EXPECT_EQ(&options.DataReader(), &options.SourceReader()); // all in order: no wrapper
}
