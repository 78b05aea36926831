// Rows from a reader through the converter into a real SQLite file, in
// every load type: dates, numbers in parentheses, "N/A", NULL texts and
// null dates, checked with their stored SQLite types.
#include <gtest/gtest.h>

#include "DBFixture.h"
#include "convert/UConvertItem.h"
#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertRowsSelectOptions.h"
#include "convert/UDestOptions.h"
#include "convert/UGridDataConverter.h"
#include "convert/USourceOptions.h"
#include "db/USqliteWriter.h"
#include "support/MemoryDataReader.h"
#include "support/ReaderSourceOptions.h"

using namespace dbtest;
using namespace testsupport;

namespace {

using TRows = std::vector<std::vector<std::string>>;

// A table destination as the table options prepare it: the structure read
// from the table, then narrowed to the mapped columns with their formats.
class TTestTableDestOptions : public TDestOptions {
public:
  // The writer is given the factory's connection when the object is built, and the table structure
  // keeps the factory itself, so both reach the database through the same factory.
  TTestTableDestOptions(TDBObjectFactory& factory, TSqliteWriter& writer)
      : FTableStruct(&factory), FWriter(writer) {
    FWriter.SetConnection(&factory.GetConnection());
  }
  // Saving and loading do nothing here: the fixture and the tests set the public fields directly,
  // and no ini file is read.
  void SaveToIni(platform::IniFile&, const std::string&) override {}
  void LoadFromIni(const platform::IniFile&, const std::string&) override {}
  // Rebuilds the structure on every load, so a Table, LoadType or UpdateKey changed between runs
  // is picked up. The order follows the class comment: the table's columns are filled first, then
  // narrowed to FieldNames, then given the date formats and null texts.
  void AfterLoad() override {
    FTableStruct.Clear();
    FTableStruct.TableName = Table;
    FTableStruct.WriteMode = LoadType;
    FTableStruct.UpdateKey = UpdateKey;
    FTableStruct.FillStruct();
    FTableStruct.SetFieldNames(FieldNames);
    FTableStruct.DateFormats = DateFormats;
    FTableStruct.NullValues = NullValues;
  }
  void CreateWriters() override {}
  // Points the one test-owned writer at this structure and stores it in FDataWriter, the base
  // class's writer pointer.
  void PrepareWriter() override {
    FWriter.SetTableStruct(&FTableStruct);
    FDataWriter = &FWriter;
  }
  std::string GetDestDesc() override { return "DB: test, Table: " + Table; }
  std::string GetDestName() override { return Table; }
  // Does nothing because the fixture adds every field itself, one per column.
  void MapAllFields() override {}

  // Plain fields read by AfterLoad. The tests set them before each run.
  std::string Table;
  std::string LoadType;
  std::string UpdateKey;

private:
  TDBTableStruct FTableStruct;
  // Held by reference, so the writer must outlive this object. In EndToEndTest the writer is
  // declared before dest, which gives that order.
  TSqliteWriter& FWriter;
};

// The order matches both the table and each source row: selected column i feeds the field added
// i-th.
const std::vector<std::string> kColumns = {"id",   "title",   "price", "qty",
                                           "born", "updated", "flag",  "note"};

// Row 1 has numbers in parentheses and a time without a leading zero. Row 2 holds the null texts
// and "N/A". Row 3 has a thousands separator, an all-zero datetime and an empty flag. Row 4's qty
// "x" is not a number; it is the one row the tests expect in the bad file.
const TRows kSource = {
    {"1", "Dune", "(12.5)", "(42)", "03/15/1965", "2021-03-15 5:06:07", "yes", "classic"},
    {"2", "NULL", "N/A", "n/a", "1900-01-01", "", "No", "null"},
    {"3", "O'Brien", "1,234.5", "7", "12/31/1999", "0000-00-00 00:00:00.0", "", "N/A"},
    {"4", "bad", "1", "x", "01/01/2000", "", "yes", "rejected"},
};

// Each cell is stored type and value, and row 4 is absent. For example, "(12.5)" becomes real
// 12.5, "03/15/1965" under mm/dd/yyyy becomes 1965-03-15, and 5:06:07 becomes 05:06:07. Note
// "null" in row 2 matches the null text "NULL", so case is ignored. Note "N/A" in row 3 stays
// text, yet price and qty "N/A" and "n/a" become null.
const TRows kStored = {
    {"integer:1", "text:Dune", "real:12.5", "integer:42", "text:1965-03-15",
     "text:2021-03-15 05:06:07", "integer:1", "text:classic"},
    {"integer:2", "null:", "null:", "null:", "null:", "null:", "integer:0", "null:"},
    {"integer:3", "text:O'Brien", "real:1234.5", "integer:7", "text:1999-12-31",
     "null:", "null:", "text:N/A"},
};

class EndToEndTest : public DBFixture {
protected:
  // The table is created before anything reads its structure. Every column is selected by its
  // index as a string and mapped by name with no format; then two date columns get formats and two
  // text columns get "NULL" as their null text.
  EndToEndTest() : reader(kColumns, kSource) {
    Exec("create table books (id INTEGER PRIMARY KEY, title NVARCHAR(255), price REAL, "
         "qty INTEGER, born DATE, updated DATETIME, flag BOOLEAN, note TEXT DEFAULT 'none')");
    // Rejected rows go to this file, which the first test reads back.
    reader.badFileName = folder.Path("books_bad.txt");
    source.ColumnNames = kColumns;
    for (size_t i = 0; i < kColumns.size(); ++i)
      source.SelectedColumns.push_back(std::to_string(i));
    dest.Table = "books";
    for (const std::string& column : kColumns)
      dest.AddField({column, "", "", false});
    dest.DateFormats.SetValue("born", "mm/dd/yyyy");
    dest.DateFormats.SetValue("updated", "yyyy-mm-dd hh24:mi:ss");
    dest.NullValues.SetValue("title", "NULL");
    dest.NullValues.SetValue("note", "NULL");
    item.SourceOptions = &source;
    item.DestOptions = &dest;
    item.RowsSelectOptions = &rowsSelect;
    item.MiscOptions = &misc;
    // The item holds only pointers to the fixture's members, so they must live as long as the item
    // does.
    converter.SetConvertItem(&item);
  }

  // The id < 10 filter leaves out the row 10 that some load types keep, so every case can compare
  // against kStored.
  TRows Books() const { return Rows("select * from books where id < 10 order by id"); }

  TMemoryDataReader reader;
  // Declared after reader, which it takes by reference. Likewise, dest follows writer and uses the
  // fixture's factory.
  TReaderSourceOptions source{reader};
  TSqliteWriter writer;
  TTestTableDestOptions dest{factory, writer};
  TConvertRowsSelectOptions rowsSelect;
  TConvertMiscOptions misc;
  TConvertItem item;
  TGridDataConverter converter;
};

} // namespace

TEST_F(EndToEndTest, EveryLoadTypeStoresTypedValues) {
  const struct {
    const char* loadType;
    const char* existing; // rows in the table before the run
    std::vector<std::string> idsAfter;
  } cases[] = {
      {"Append", "(10, 'kept')", {"integer:1", "integer:2", "integer:3", "integer:10"}},
      {"Replace", "(10, 'gone')", {"integer:1", "integer:2", "integer:3"}},
      {"Update",
       "(1, 'a'), (2, 'b'), (3, 'c'), (10, 'kept')",
       {"integer:1", "integer:2", "integer:3", "integer:10"}},
      {"Upsert", "(1, 'old'), (10, 'kept')", {"integer:1", "integer:2", "integer:3", "integer:10"}},
  };
  // Each case starts from its own rows, so what the load type does to them shows in idsAfter.
  // Append keeps row 10, and Replace empties the table first. Update matches 1 to 3 and keeps 10.
  // Upsert updates 1, inserts 2 and 3, and keeps 10.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loadType);
    Exec("delete from books");
    // The existing rows set only id and title. Their other columns are never compared, only their
    // ids.
    Exec(std::string("insert into books (id, title) values ") + c.existing);
    dest.LoadType = c.loadType;
    dest.UpdateKey = "id";

    EXPECT_TRUE(converter.Execute());
    // In every load type, three rows convert and row 4 is counted as the one error.
    EXPECT_EQ(converter.Status().ConvertedCount, 3);
    EXPECT_EQ(converter.Status().ErrorCount, 1);
    EXPECT_EQ(converter.Status().DestDesc, "To Table: \"books\"");
    EXPECT_EQ(Books(), kStored);
    EXPECT_EQ(Column("select id from books order by id"), c.idsAfter);
    // The file must hold row 4 alone, each value quoted, comma-separated and ended by CRLF after
    // some leading bytes. It is compared whole after each of the four runs, so a run does not add
    // to an earlier run's file.
    EXPECT_EQ(ReadFile(reader.badFileName),
              "\xEF\xBB\xBF\"4\",\"bad\",\"1\",\"x\",\"01/01/2000\",\"\",\"yes\",\"rejected\"\r\n");
    // The file must stay sound after every load type.
    EXPECT_EQ(IntegrityCheck(), "text:ok");
  }
}

TEST_F(EndToEndTest, ADestinationSharedByTwoItemsIsPreparedOnceAndStoredAsItsLoadTypeSays) {
  struct Case {
    const char* loadType;
    const char* afterFirst; // the rows another connection sees after the first item
  } cases[] = {
      // The first item's rows are stored when it ends: no later item can lose them.
      {"Append", "integer:3"},
      // Emptied once, and nothing is stored before the last item: the old row
      // stays until all the new ones are in.
      {"Replace", "integer:1"},
  };
  // Each case resets the table to the single row 10.
  for (const auto& c : cases) {
    Exec("delete from books");
    Exec("insert into books (id, title) values (10, 'old')");
    dest.LoadType = c.loadType;
    // SharedDest with the first and last flags marks the destination as used by several items; the
    // first run is first but not last.
    dest.SharedDest = true;
    dest.IsFirstItem = true;
    dest.IsLastItem = false;
    // Rows 1 and 2 go through the first item and row 3 through the second; both items share the
    // bad file name.
    TMemoryDataReader first(kColumns, {kSource[0], kSource[1]});
    TMemoryDataReader second(kColumns, {kSource[2]});
    TReaderSourceOptions firstSource(first), secondSource(second);
    firstSource.ColumnNames = secondSource.ColumnNames = source.ColumnNames;
    firstSource.SelectedColumns = secondSource.SelectedColumns = source.SelectedColumns;
    first.badFileName = second.badFileName = reader.badFileName;

    item.ForgetWriter();
    item.SourceOptions = &firstSource;
    converter.Execute();
    // Append has already stored row 10 plus two new rows, giving 3. Replace still shows only row
    // 10, because nothing is stored before the last item.
    EXPECT_EQ(Column("select count(*) from books"), std::vector<std::string>{c.afterFirst})
        << c.loadType;

    dest.IsFirstItem = false;
    dest.IsLastItem = true;
    item.SourceOptions = &secondSource;
    converter.Execute();
    // Two rows from the first item plus one from the second give 3, so RowCounter is not reset
    // between the items.
    EXPECT_EQ(writer.RowCounter(), 3) << c.loadType; // counted on across the items
    EXPECT_EQ(Books(), kStored) << c.loadType;
    // Row 10 survives only Append; under Replace it is gone once the last item has stored its
    // rows.
    EXPECT_EQ(Column("select count(*) from books where id = 10"),
              std::vector<std::string>{std::string(c.loadType) == "Append" ? "integer:1"
                                                                           : "integer:0"})
        << c.loadType;
  }
}
