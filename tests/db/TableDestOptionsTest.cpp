// The table destination options: their keys, the field map text, and the
// structure they prepare for the writer.
#include <gtest/gtest.h>

#include "DBFixture.h"
#include "db/USqliteWriter.h"
#include "db/UTableDestOptions.h"
#include "platform/Exception.h"
#include "convert/UMyIniFile.h"
#include "support/SaveOptions.h"
#include "support/ScopedDestDatabase.h"

using namespace dbtest;
using testsupport::SaveOptions;
using testsupport::ReadFile;

namespace {

// Fixture for the options tests: the birds table gives AfterLoad and PrepareConvert real columns
// to read, and session files are written into the fixture's folder.
class TableDestOptionsTest : public DBFixture {
protected:
  TableDestOptionsTest() {
    // The column types here are what AfterLoad copies into the field map: id becomes integer in
    // the saved DestFields text, and born, being datetime, is the one column that MapAllFields
    // gives a date format.
    Exec("create table birds (id integer primary key, name text, born datetime, wing real)");
  }
  // Puts the given keys under a [Load] section with CRLF line ends, the form SaveOptions writes,
  // so LoadFromIni reads hand-made and saved sessions alike.
  std::string Session(const std::string& keys) {
    return folder.WriteFile("s.rif", "[Load]\r\n" + keys);
  }

  testsupport::ScopedDestDatabase stores{factory};
};

} // namespace

TEST_F(TableDestOptionsTest, KeysAndFieldsRoundTrip) {
  TTableDestOptions options;
  options.TableOptions.TableName = "birds";
  options.TableOptions.LoadType = "Upsert";
  options.TableOptions.UpdateKey = "id";
  options.AfterLoad(); // the database types of the fields come from the table
  // Each field is name, date format, NULL text and a flag; saved, it becomes
  // name;dbtype;format;nulltext with fields joined by '|', the dbtype coming from AfterLoad.
  options.AddField({"id", "", "", false});
  options.AddField({"born", "yyyy-mm-dd", "NULL", false});
  const std::string file = folder.Path("s.rif");
  SaveOptions(options, file, "Load");
  EXPECT_NE(ReadFile(file).find("DestFields=id;integer;;|born;datetime;yyyy-mm-dd;NULL\r\n"),
            std::string::npos);
  // The load type is stored by number, Upsert as 3, and UpdateKey follows it because Upsert uses a
  // key.
  EXPECT_NE(ReadFile(file).find("LoadType=3\r\nUpdateKey=id\r\n"), std::string::npos);

  TTableDestOptions loaded;
  loaded.LoadFromIni(TMyIniFile(file), "Load");
  EXPECT_TRUE(loaded.Equals(options));
  // Index 1 is born, the second field added.
  EXPECT_EQ(loaded.GetDateFormat(1), "yyyy-mm-dd");
  EXPECT_EQ(loaded.GetNullValue(1), "NULL");
  // Changing only the update key breaks Equals, so Equals also compares the key.
  loaded.TableOptions.UpdateKey = "name";
  EXPECT_FALSE(loaded.Equals(options));
}

TEST_F(TableDestOptionsTest, LoadTypesDefaultsAndOldKeys) {
  TTableDestOptions fresh;
  fresh.TableOptions.TableName = "birds";
  fresh.TableOptions.UpdateKey = "id";
  SaveOptions(fresh, folder.Path("new.rif"), "Load");
  const std::string saved = ReadFile(folder.Path("new.rif"));
  EXPECT_NE(saved.find("LoadType=1\r\n"), std::string::npos); // an unchosen type is Replace
  EXPECT_EQ(saved.find("UpdateKey"), std::string::npos);      // only for Update and Upsert

  TTableDestOptions old;
  // Older sessions use Table, Schema and a comma-separated Fields key; the part count decides what
  // a part means: "a,t,x" has three, name, type and NULL text, while "b,t,y,z" has four, adding
  // the date format y.
  old.LoadFromIni(TMyIniFile(Session("Table=birds\r\nSchema=main\r\nFields=a,t,x|b,t,y,z\r\nUpdateKey=k\r\n")), "Load");
  EXPECT_EQ(old.TableOptions.TableName, "birds");
  EXPECT_EQ(old.SchemaOptions.SchemaName, "main");
  EXPECT_EQ(old.TableOptions.LoadType, "Append"); // no LoadType key
  EXPECT_EQ(old.TableOptions.UpdateKey, "k");     // read whenever present
  EXPECT_EQ(old.FieldNames, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(old.GetNullValue(0), "x"); // three parts: the third is the NULL text
  EXPECT_EQ(old.GetDateFormat(0), "");
  EXPECT_EQ(old.GetDateFormat(1), "y");
  EXPECT_EQ(old.GetNullValue(1), "z");

  TTableDestOptions empty;
  // Four parts with both trailing parts empty give an empty format and NULL text, and LoadType 9
  // matches no known type.
  empty.LoadFromIni(TMyIniFile(Session("DestFields=a;t;;\r\nLoadType=9\r\n")), "Load");
  EXPECT_EQ(empty.GetDateFormat(0), "");
  EXPECT_EQ(empty.GetNullValue(0), "");
  EXPECT_EQ(empty.TableOptions.LoadType, ""); // an unknown number leaves the type
}

TEST_F(TableDestOptionsTest, AFieldWithTooFewPartsFailsTheLoad) {
  TTableDestOptions options;
  try {
    // "id;integer" has only two parts, so the whole load throws although "x;y;z" would parse.
    options.LoadFromIni(TMyIniFile(Session("DestFields=id;integer|x;y;z\r\n")), "Load");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "TTableDestOptions.LoadFromFile, Parse Fields Error.");
  }
}

TEST_F(TableDestOptionsTest, PreparesTheWriterOverTheMappedColumns) {
  TTableDestOptions options;
  // The blanks are trimmed: GetDestName and GetDestDesc below show plain "birds".
  options.TableOptions.TableName = " birds ";
  options.TableOptions.LoadType = "Append";
  options.AddField({"name", "", "", false});
  options.PrepareConvert();
  // DataWriter returns the base writer; the reference dynamic_cast throws std::bad_cast if the
  // object is no TSqliteWriter.
  auto& writer = dynamic_cast<TSqliteWriter&>(options.DataWriter());
  EXPECT_EQ(writer.FieldNames(), (std::vector<std::string>{"name"}));
  // The table structure keeps every column in table order while the writer gets only the mapped
  // one.
  EXPECT_EQ(options.TableStruct().OriginFieldNames.Items(),
            (std::vector<std::string>{"id", "name", "born", "wing"}));
  EXPECT_EQ(options.GetDestName(), "birds");
  EXPECT_EQ(options.GetDestDesc(), "DB: " + path + ", Table: birds");

  TTableDestOptions all;
  all.TableOptions.TableName = "birds";
  all.AfterLoad();
  all.MapAllFields(); // "auto detect" is kept for the date column only
  EXPECT_EQ(all.DateFormats.Text(), "born=auto detect\r\n");

  TTableDestOptions missing;
  missing.TableOptions.TableName = "no_such_table";
  // AfterLoad reads the table's columns, so an unknown table throws instead of leaving an empty
  // field map.
  EXPECT_THROW(missing.AfterLoad(), Exception);
}
