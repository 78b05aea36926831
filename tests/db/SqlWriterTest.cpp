// The SQL script writer: the script of each load type byte for byte, the
// literals, the earlier file kept as ".bak", the encodings, its refusals,
// and its choice by the table destination options.
#include <gtest/gtest.h>

#include "DBFixture.h"
#include "db/USqlExecutor.h"
#include "db/USqlWriter.h"
#include "db/USqliteWriter.h"
#include "db/UTableDestOptions.h"
#include "platform/Exception.h"
#include "support/ScopedDestDatabase.h"

using namespace dbtest;
using namespace testsupport;

namespace {

using TRows = std::vector<std::vector<std::string>>;

std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// Every test starts with a books table that holds the single row (9,'kept'), so a test can show
// that writing a script leaves the database as it was; the writer is aimed at out.sql in the
// fixture's folder.
class SqlWriterTest : public DBFixture {
protected:
  SqlWriterTest() : out(folder.Path("out.sql")) {
    Exec("create table books (id INTEGER, title NVARCHAR(255), born DATE, price REAL, "
         "ok BOOLEAN)");
    Exec("insert into books (id, title) values (9, 'kept')");
    writer.SetFileName(out);
  }

  // The writer gets only a raw pointer, so the fixture keeps the struct alive in current until the
  // next Use replaces it.
  void Use(std::unique_ptr<TDBTableStruct> tableStruct) {
    current = std::move(tableStruct);
    writer.SetTableStruct(current.get());
  }

  // The rows through the writer in the converter's order, with the sample
  // read first; the error of each row, empty for a row that was written.
  std::vector<std::string> WriteRows(const TRows& rows, const TRows& sample = {}) {
    // The source struct carries just the writer's own field names, and each preparation step runs
    // only when the writer reports that it needs it, as in a real conversion.
    TTableStruct source;
    source.SetFieldNames(writer.FieldNames());
    if (writer.NeedInitBySourceTableStruct())
      writer.InitBySourceTableStruct(source);
    if (writer.NeedReadSourceSample())
      writer.ReadSourceSample(sample);
    return WriteThrough(writer, rows);
  }

  // The full path of the script, read back whole after each write.
  std::string out;
  std::unique_ptr<TDBTableStruct> current;
  TSqlWriter writer;
};

} // namespace

// "Replace" and "REPLACE" expect the same script, so the load type is matched without regard to
// case. Each statement ends in CRLF, a quote inside a value is doubled (O'Brien becomes
// 'O''Brien'), and Update puts the key column id in the where clause instead of the set list. Each
// pass of the loop overwrites out.sql, which is why each expected script holds only that pass's
// statements.
TEST_F(SqlWriterTest, EachLoadTypeWritesItsStatements) {
  const std::string insert1 =
      "insert into \"books\" (\"id\",\"title\") \r\n  values (1,'O''Brien') ;\r\n";
  const std::string insert2 = "insert into \"books\" (\"id\",\"title\") \r\n  values (2,null) ;\r\n";
  const struct {
    std::string loadType;
    std::string script;
  } cases[] = {
      {"Replace", "delete from \"books\";\r\n" + insert1 + insert2},
      {"REPLACE", "delete from \"books\";\r\n" + insert1 + insert2},
      {"Append", insert1 + insert2},
      {"Update", "update \"books\" set \"title\"='O''Brien'\r\nwhere \"id\"=1 ;\r\n"
                 "update \"books\" set \"title\"=null\r\nwhere \"id\"=2 ;\r\n"},
      {"Upsert", "INSERT OR REPLACE INTO \"books\" (\"id\",\"title\")\r\nVALUES (1,'O''Brien');\r\n"
                 "INSERT OR REPLACE INTO \"books\" (\"id\",\"title\")\r\nVALUES (2,null);\r\n"},
  };
  for (const auto& c : cases) {
    Use(StructOf("books", c.loadType, {"id", "title"}, "id"));
    // The text "null" in the second row is written as a bare SQL null, not as the quoted word.
    EXPECT_EQ(WriteRows({{"1", "O'Brien"}, {"2", "null"}}), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(ReadFile(out), c.script) << c.loadType;
  }
  // The database is not touched.
  EXPECT_EQ(Rows("select id, title from books"), (TRows{{"integer:9", "text:kept"}}));
}

// Shows each value rewrite traced into the script: 03/15/2021 read as mm/dd/yyyy becomes
// '2021-03-15', while 1900-01-01 fails that format and becomes null; "1,234.5" loses its
// separator, "(12)" becomes 12, "N/A" and "--" become null; yes, 1, 0 and no give 1 or 0 and an
// empty flag gives null. Rows 4 and 6 are rejected whole and leave no statement, so id 5 follows
// id 3.
TEST_F(SqlWriterTest, TheScriptRunsAgainstTheTable) {
  Use(StructOf("books", "Replace"));
  current->DateFormats.SetValue("born", "mm/dd/yyyy");
  current->NullValues.SetValue("title", "NULL");
  const auto errors = WriteRows({{"1", "NULL", "03/15/2021", "1,234.5", "yes"},
                                 {"2", "two\r\nlines; 'quoted'", "1900-01-01", "N/A", ""},
                                 {"3", "Tom '& Jerry", "", "(12)", "0"},
                                 {"4", "x", "", "abc", "1"},
                                 {"6", "x", "", "1); delete from books; --", "1"},
                                 {"5",
                                  "Gr\xC3\xBC\xC3\x9F"
                                  "e",
                                  "N/A", "--", "no"}});
  // The number rewrite lets any text through; written bare it would break
  // the script or carry SQL of its own.
  EXPECT_EQ(errors[3], "TSqlWriter.SetValue price\r\n'abc' gives no valid SQL literal: abc");
  EXPECT_EQ(errors[4], "TSqlWriter.SetValue price\r\n'1); delete from books; --' gives no "
                       "valid SQL literal: 1); delete from books; --");
  EXPECT_EQ(ReadFile(out), "delete from \"books\";\r\n"
                           "insert into \"books\" (\"id\",\"title\",\"born\",\"price\",\"ok\") \r\n"
                           "  values (1,null,'2021-03-15',1234.5,1) ;\r\n"
                           "insert into \"books\" (\"id\",\"title\",\"born\",\"price\",\"ok\") \r\n"
                           "  values (2,'two\r\nlines; ''quoted''',null,null,null) ;\r\n"
                           "insert into \"books\" (\"id\",\"title\",\"born\",\"price\",\"ok\") \r\n"
                           "  values (3,'Tom ''& Jerry',null,12,0) ;\r\n"
                           "insert into \"books\" (\"id\",\"title\",\"born\",\"price\",\"ok\") \r\n"
                           "  values (5,'Gr\xC3\xBC\xC3\x9F"
                           "e',null,null,0) ;\r\n");

  // Running the script replaces the kept row because Replace begins with delete; price 12 comes
  // back as real 12.0 since the column is REAL.
  factory.GetSqlExecutor().Execute(ReadFile(out));
  EXPECT_EQ(Rows("select id, title, born, price, ok from books order by id"),
            (TRows{{"integer:1", "null:", "text:2021-03-15", "real:1234.5", "integer:1"},
                   {"integer:2", "text:two\r\nlines; 'quoted'", "null:", "null:", "null:"},
                   {"integer:3", "text:Tom '& Jerry", "null:", "real:12.0", "integer:0"},
                   {"integer:5",
                    "text:Gr\xC3\xBC\xC3\x9F"
                    "e",
                    "null:", "null:", "integer:0"}}));
}

// Values are inlined as literals, so a value shaped like a named parameter stays quoted text and
// the empty born value still becomes null.
TEST_F(SqlWriterTest, AValueIsNeverTakenForAPlaceholder) {
  Use(StructOf("books", "Append", {"title", "born"}));
  WriteRows({{":p_born_0", "2021-03-15"}, {"a:p_born_0b", ""}});
  EXPECT_EQ(ReadFile(out), "insert into \"books\" (\"title\",\"born\") \r\n"
                           "  values (':p_born_0','2021-03-15') ;\r\n"
                           "insert into \"books\" (\"title\",\"born\") \r\n"
                           "  values ('a:p_born_0b',null) ;\r\n");
}

// Drives the writer by hand in the order a conversion uses. Only id gets a value, so title is
// written as null. Index 2 lies outside the two fields and throws, yet the statement already
// written stays the only one in the file.
TEST_F(SqlWriterTest, AColumnWithoutValueIsNull) {
  Use(StructOf("books", "Append", {"id", "title"}));
  writer.BeforeWork();
  writer.NewRecord();
  writer.SetValue(0, "1");
  writer.Write();
  EXPECT_THROW(writer.SetValue(2, "x"), Exception);
  writer.AfterWork();
  EXPECT_EQ(ReadFile(out), "insert into \"books\" (\"id\",\"title\") \r\n  values (1,null) ;\r\n");
}

// The sample would fit mm/dd/yyyy for both columns, but born keeps the format chosen for it; only
// died, left on "auto detect", takes the detected format. That detected format is stored back into
// the struct, so 03/04/2021 is read as 2021-03-04.
TEST_F(SqlWriterTest, SampleFormatsFillWhatTheUserDidNotChoose) {
  Exec("alter table books add column died DATE");
  Use(StructOf("books", "Append", {"born", "died"}));
  current->DateFormats.SetValue("born", "dd/mm/yyyy");  // chosen
  current->DateFormats.SetValue("died", "auto detect"); // detected
  WriteRows({{"01/02/2021", "03/04/2021"}}, {{"12/25/2021", "12/25/2021"}});
  EXPECT_EQ(ReadFile(out), "insert into \"books\" (\"born\",\"died\") \r\n"
                           "  values ('2021-02-01','2021-03-04') ;\r\n");
  EXPECT_EQ(current->DateFormats.Value("born"), "dd/mm/yyyy");
  EXPECT_EQ(current->DateFormats.Value("died"), "mm/dd/yyyy");
}

// The earlier out.sql replaces the older .bak, and the new script is written in its place.
TEST_F(SqlWriterTest, TheEarlierFileIsKeptAsBak) {
  folder.WriteFile("out.sql", "earlier");
  folder.WriteFile("out.sql.bak", "older");
  Use(StructOf("books", "Append", {"id"}));
  WriteRows({{"1"}});
  EXPECT_EQ(ReadFile(out + ".bak"), "earlier");
  EXPECT_EQ(ReadFile(out), "insert into \"books\" (\"id\") \r\n  values (1) ;\r\n");
}

// An empty encoding gives UTF-8 without a byte order mark; "Unicode" is UTF-16 little-endian with
// FF FE, and "Unicode Big Endian" uses FE FF.
TEST_F(SqlWriterTest, Encodings) {
  const std::string text = "insert into \"books\" (\"title\") \r\n  values ('Gr\xC3\xBC\xC3\x9F"
                           "e \xE2\x82\xAC') ;\r\n";
  const std::u16string text16 = u"insert into \"books\" (\"title\") \r\n  values ('Gr\u00FC\u00DFe "
                                u"\u20AC') ;\r\n";
  const struct {
    std::string encoding;
    std::string bytes;
  } cases[] = {
      {"", text},
      {"ANSI", text}, // the system code page is UTF-8
      {"UTF-8", text},
      {"UTF-8 + BOM", "\xEF\xBB\xBF" + text},
      {"Unicode", "\xFF\xFE" + Utf16(text16, false)},
      {"Unicode Big Endian", "\xFE\xFF" + Utf16(text16, true)},
  };
  for (const auto& c : cases) {
    // The encoding is set before each pass, so each case writes a fresh file in that encoding.
    writer.SetEncoding(c.encoding);
    Use(StructOf("books", "Append", {"title"}));
    WriteRows({{"Gr\xC3\xBC\xC3\x9F"
                "e \xE2\x82\xAC"}});
    EXPECT_EQ(ReadFile(out), c.bytes) << c.encoding;
  }
}

TEST_F(SqlWriterTest, RefusalsComeBeforeAnyFileIsTouched) {
  folder.WriteFile("out.sql", "earlier");
  const struct {
    std::unique_ptr<TDBTableStruct> tableStruct;
    std::string message;
  } cases[] = {
      {StructOf("books", "Update", {"id", "title"}, "nope"), "Please check Update Key: nope"},
      {std::make_unique<TDBTableStruct>(&factory), "FieldNames is not init."},
  };
  for (const auto& c : cases) {
    // The structs stay owned by cases, which outlives the loop, so the raw pointer remains valid.
    writer.SetTableStruct(c.tableStruct.get());
    try {
      writer.BeforeWork();
      FAIL() << c.message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(ReadFile(out), "earlier");
    EXPECT_FALSE(FileExists(out + ".bak"));
  }

  writer.SetFileName(folder.FailingFile());
  Use(StructOf("books", "Append", {"id"}));
  EXPECT_THROW(writer.BeforeWork(), EInOutError);
}

// A non-empty SqlFile makes PrepareConvert pick a TSqlWriter, which takes the field list and the
// script's encoding from the options. Replace still writes its delete statement only into the
// file, so the kept row survives. Clearing SqlFile and preparing again switches the writer to
// TSqliteWriter.
TEST_F(SqlWriterTest, TheDestinationOptionsChooseTheSqlWriterForAnOutputFile) {
  ScopedDestDatabase stores(factory);
  TTableDestOptions options;
  options.TableOptions.TableName = "books";
  options.TableOptions.LoadType = "Replace";
  options.TableOptions.SqlFile = folder.Path("scripts/books.sql");
  options.TableOptions.SqlEncoding = "UTF-8 + BOM";
  options.AddField({"id", "", "", false});
  options.AddField({"born", "yyyy-mm-dd", "", false});
  options.PrepareConvert();
  auto& sqlWriter = dynamic_cast<TSqlWriter&>(options.DataWriter());
  EXPECT_EQ(sqlWriter.Desc(), "To File: " + folder.Path("scripts/books.sql"));
  EXPECT_EQ(sqlWriter.FieldNames(), (std::vector<std::string>{"id", "born"}));

  sqlWriter.BeforeWork();
  sqlWriter.NewRecord();
  sqlWriter.SetValue(0, "4");
  sqlWriter.SetValue(1, "2020-01-31");
  sqlWriter.Write();
  sqlWriter.AfterWork();
  EXPECT_EQ(ReadFile(folder.Path("scripts/books.sql")),
            "\xEF\xBB\xBF"
            "delete from \"books\";\r\n"
            "insert into \"books\" (\"id\",\"born\") \r\n  values (4,'2020-01-31') ;\r\n");
  EXPECT_EQ(Rows("select id, title from books"), (TRows{{"integer:9", "text:kept"}}));

  options.TableOptions.SqlFile.clear();
  options.PrepareConvert();
  EXPECT_NE(dynamic_cast<TSqliteWriter*>(&options.DataWriter()), nullptr);
}
