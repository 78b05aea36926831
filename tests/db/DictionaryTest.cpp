// The SQLite catalogue, the destination structure read from a table, and
// the field type proposals.
#include <gtest/gtest.h>

#include "DBFixture.h"
#include "db/UDBDictionary.h"
#include "db/UDefaultFieldType.h"
#include "db/UDelphiFieldTypeMap.h"
#include "format/UDateFormatParser.h"
#include "platform/Exception.h"
#include "support/RecordingLog.h"

using namespace dbtest;
using namespace testsupport;

namespace {

// books has an AUTOINCREMENT key and a NOT NULL title. It also has defaults, one with an escaped
// quote, plus a unique index and a two-column index. plain has a composite primary key, and cheap
// is a view over books.
class DictionaryTest : public DBFixture {
protected:
  DictionaryTest() {
    Exec("create table books (id INTEGER PRIMARY KEY AUTOINCREMENT, title NVARCHAR(255) NOT NULL, "
         "price DECIMAL(10, 2) DEFAULT 0, code CHAR(10), note TEXT DEFAULT 'it''s')");
    Exec("create unique index ux_title on books (title)");
    Exec("create index ix_price on books (price, code)");
    Exec("create table plain (a INTEGER, b TEXT, primary key (a, b))");
    Exec("create view cheap as select * from books where price < 5");
  }

  TDBDictionary& dictionary() { return factory.GetDictionary(); }
};

} // namespace

TEST_F(DictionaryTest, TablesAndViews) {
  // Tables and views are listed apart; SQLite has no schemas, so an empty schema is used
  // throughout.
  EXPECT_EQ(dictionary().GetTables(""), (std::vector<std::string>{"books", "plain"}));
  EXPECT_EQ(dictionary().GetViews(""), std::vector<std::string>{"cheap"});
  EXPECT_TRUE(dictionary().GetSchemas().empty());
  EXPECT_EQ(dictionary().GetDefaultSchema(), "");
  EXPECT_FALSE(dictionary().SupportsSchemas());
  // The description is the database file path.
  EXPECT_EQ(dictionary().GetDescription(), path);
  // Table names are quoted with double quotes.
  EXPECT_EQ(dictionary().GetSelectSql("", "books"), "select * from \"books\"");
  EXPECT_EQ(dictionary().GetCountSql("", "books"), "select count(1) from \"books\"");
  EXPECT_EQ(dictionary().GetDropTableSql("", "books"), "drop table \"books\"");
}

TEST_F(DictionaryTest, TableInfoHasColumnsIndexesKeysAndAutoIncrement) {
  RecordingLog log;
  auto info = dictionary().GetTableInfo("", "books");
  // The log names the table as schema.table, so an empty schema leaves a leading dot.
  EXPECT_TRUE(log.Has("[info]\tTDBDictionary.GetTableInfo: .books"));
  EXPECT_TRUE(log.Has("[info]\tTSqliteDBDictionary.GetConstraints: .books"));
  EXPECT_EQ(info->ColumnNames.Items(),
            (std::vector<std::string>{"id", "title", "price", "code", "note"}));
  // ColumnTypes lower-cases types and drops spaces, and char loses its length here;
  // GetFieldDBTypes keeps char(10).
  EXPECT_EQ(info->ColumnTypes.Text(), "id=integer\r\ntitle=nvarchar(255)\r\nprice=decimal(10,2)\r\n"
                                      "code=char\r\nnote=text\r\n");
  EXPECT_TRUE(info->IsNotNull("title"));
  EXPECT_FALSE(info->IsNotNull("price"));
  EXPECT_EQ(info->DefaultValues.Value("price"), "0");
  // The doubled quote in the SQL default is read back as a single one.
  EXPECT_EQ(info->DefaultValues.Value("note"), "it's");
  EXPECT_FALSE(info->DefaultValues.Contains("code"));
  EXPECT_EQ(info->PrimaryKeys.Value("id"), "1");
  EXPECT_TRUE(info->IsPrimaryKey("id"));
  EXPECT_FALSE(info->IsPrimaryKey("title"));
  EXPECT_FALSE(info->IsAutoIncrement("id")); // no row was ever inserted
  EXPECT_EQ(info->IndexKinds.Value("ux_title"), "UNIQUE");
  EXPECT_EQ(info->IndexKinds.Value("ix_price"), "NON_UNIQUE");
  EXPECT_EQ(info->IndexKinds.Value("code"), "No");
  // The columns are joined with commas in index order.
  EXPECT_EQ(info->IndexColumns.Value("ix_price"), "price,code");
  EXPECT_EQ(info->IndexColumns.Value("ux_title"), "title");

  Exec("insert into books (title) values ('x')");
  // SQLite adds a sqlite_sequence row for a table only on its first insert, so only now is id seen
  // as auto-increment.
  EXPECT_TRUE(dictionary().GetTableInfo("", "books")->IsAutoIncrement("id"));
}

// Without any AUTOINCREMENT table, SQLite has no sqlite_sequence table. The lookup error is logged
// at info level and the rest of the table info is still filled.
TEST(DictionaryWithoutSequence, ASqliteSequenceErrorIsLoggedAndKeysStayReported) {
  testsupport::TempFolder folder;
  TDBObjectFactory factory("Sqlite");
  factory.GetLogon().CreateDatabase(folder.Path("x.db"));
  // This logon uses the database= parameter instead of the fixture's sqlite_database=.
  factory.GetLogon().LogonFromParams({"database=" + folder.Path("x.db")});
  factory.GetConnection().ExecSQL("create table plain (a INTEGER, b TEXT, primary key (a, b))");
  RecordingLog log;
  auto info = factory.GetDictionary().GetTableInfo("", "plain");
  EXPECT_TRUE(
      log.Has("[info]\tTSqliteDBDictionary.GetConstraints: no such table: sqlite_sequence"));
  EXPECT_EQ(info->PrimaryKeys.Value("a"), "1");
  // Each key column keeps its position in the composite key.
  EXPECT_EQ(info->PrimaryKeys.Value("b"), "2");
  EXPECT_FALSE(info->IsAutoIncrement("b"));
  // With no unique index, the primary key columns are the unique fields.
  EXPECT_EQ(factory.GetDictionary().GetUniqueIndexFields("", "plain"),
            (std::vector<std::string>{"a", "b"}));
}

TEST_F(DictionaryTest, UniqueFieldsAndTypeTexts) {
  RecordingLog log;
  // The SQLite version returns the primary key column instead of the unique index.
  EXPECT_EQ(dictionary().GetUniqueIndexFields("", "books"), std::vector<std::string>{"id"});
  EXPECT_TRUE(log.Has("[info]\tTSqliteDBDictionary.GetUniqueIndexFields: .books"));
  // The generic rule: the single column of every unique index.
  EXPECT_EQ(dictionary().TDBDictionary::GetUniqueIndexFields("", "books"),
            std::vector<std::string>{"title"});
  // Declared types are lower-cased with spaces removed, and char keeps its length.
  EXPECT_EQ(dictionary().GetFieldDBTypes("", "books").Text(),
            "id=integer\r\ntitle=nvarchar(255)\r\nprice=decimal(10,2)\r\ncode=char(10)\r\n"
            "note=text\r\n");
}

TEST_F(DictionaryTest, FieldNamesOfAMissingTableAreEmpty) {
  RecordingLog log;
  EXPECT_EQ(dictionary().GetFieldNames("", "books").size(), 5u);
  EXPECT_TRUE(dictionary().GetFieldNames("", "missing").empty());
  // A missing table is detected by a query that returns no rows; the error is logged and an empty
  // list returned.
  EXPECT_TRUE(log.Has("[info]\tTDBDictionary.GetFieldNames: select * from \"missing\" where 1=0"));
}

TEST_F(DictionaryTest, TableNamesWithQuotesCanBeRead) {
  // The name contains a single quote, so it is bracket-quoted here and must still be read back by
  // its plain name.
  Exec("create table [it's] (id INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT)");
  Exec("insert into [it's] (v) values ('a')");
  auto info = dictionary().GetTableInfo("", "it's");
  EXPECT_EQ(info->ColumnNames.Count(), 2);
  EXPECT_TRUE(info->IsAutoIncrement("id"));
}

TEST_F(DictionaryTest, FillStructReadsNamesTypesAndTypeTexts) {
  RecordingLog log;
  TDBTableStruct tableStruct(&factory);
  EXPECT_EQ(tableStruct.DBType(), "Sqlite");
  EXPECT_EQ(tableStruct.DateFormatParser().ClassName(), "TSqliteDateFormatParser");
  tableStruct.TableName = "books";
  tableStruct.FillStruct();
  EXPECT_EQ(tableStruct.FieldNames.Items(),
            (std::vector<std::string>{"id", "title", "price", "code", "note"}));
  // OriginFieldNames equals FieldNames after FillStruct, before any mapping selects fields.
  EXPECT_EQ(tableStruct.OriginFieldNames.Items(), tableStruct.FieldNames.Items());
  // decimal becomes float and text becomes memo.
  EXPECT_EQ(tableStruct.GetFieldTypeTexts(),
            (std::vector<std::string>{"id=ftInteger", "title=ftString", "price=ftFloat",
                                      "code=ftString", "note=ftMemo"}));
  EXPECT_EQ(tableStruct.FieldDBTypes.Value("title"), "nvarchar(255)");
  EXPECT_TRUE(log.Has("[info]\tTDBTableStruct.FillStruct, DBType: Sqlite"));
  EXPECT_TRUE(log.Has("[info]\tTDBTableStruct.FillStruct, GetFieldDBTypes: .books"));
  EXPECT_TRUE(log.Has("[info]\tTDBTableStruct.FillStruct, FetchFieldNamesAndTypes: "
                      "select * from \"books\" where 1=0"));

  tableStruct.TableName = "missing";
  // FillStruct throws on a missing table, unlike GetFieldNames, which returns an empty list.
  EXPECT_THROW(tableStruct.FillStruct(), Exception);
}

TEST(DeclaredTypes, MapToFieldTypes) {
  const struct {
    const char* declared;
    TFieldType type;
  } cases[] = {
      {"NVARCHAR(255)", ftString},
      {"VARCHAR(255)", ftString},
      {"NCHAR(255)", ftString},
      {"CHAR(255)", ftString},
      {"DATE", ftDate},
      {"DATETIME", ftDateTime},
      {"NUMERIC", ftFloat},
      {"REAL", ftFloat},
      {"INTEGER", ftInteger},
      {"BOOLEAN", ftBoolean},
      {"TEXT", ftMemo},
      {"NTEXT", ftWideMemo},
      {"BLOB", ftBlob},
      {"CLOB", ftMemo},
      {"integer", ftInteger},
      {"BIGINT", ftLargeint},
      {"SMALLINT", ftSmallint},
      {"TIMESTAMP", ftTimeStamp},
      {"TIME", ftTime},
      {"DECIMAL(10, 2)", ftFloat},
      {"DOUBLE PRECISION", ftFloat},
      {"UNSIGNED BIG INT", ftLargeint},
      {"VARBINARY(16)", ftVarBytes},
      {"vargraphic(255)", ftString},
      {"string", ftString},
      {"", ftString},
      {"JSON", ftString},
      {"MEDIUMTEXT", ftMemo},
      {"POINTER", ftInteger},
      {"FLOAT8", ftFloat},
      {"LONGBLOB", ftBlob},
  };
  // Across these cases, case and parenthesised lengths do not change the result, and empty or
  // unknown types map to ftString.
  for (const auto& c : cases)
    EXPECT_EQ(FieldTypeName(FieldTypeOfDeclaredType(c.declared)), FieldTypeName(c.type))
        << c.declared;
}

TEST(DelphiFieldTypeMap, ProposesSqliteTypes) {
  TDelphiFieldTypeMap map;
  // Until a database type is chosen there is no proposal.
  EXPECT_EQ(map.MapType("ftString"), ""); // no map chosen
  map.SetDBType("Sqlite");
  const struct {
    const char* fieldType;
    const char* proposal;
  } cases[] = {
      {"ftInteger", "integer"},
      {"ftLargeint", "bigint"},
      {"ftBytes", "string"},
      {"ftBoolean", "boolean"},
      {"ftString", "varchar(255)"},
      {"ftDateTime", "datetime"},
      {"ftDate", "date"},
      {"ftTime", "time"},
      {"ftFloat", "double"},
      {"ftBlob", "blob"},
      {"ftWideString", "vargraphic(255)"},
      {"ftMemo", "text"},
      {"ftTimeStamp", "timestamp"},
      {"ftCurrency", "varchar(255)"},
      {"FTINTEGER", "integer"},
  };
  // Field type names are matched regardless of case.
  for (const auto& c : cases)
    EXPECT_EQ(map.MapType(c.fieldType), c.proposal) << c.fieldType;
  map.SetDBType("Oracle");
  // Oracle has no proposals, so every type maps to empty.
  EXPECT_EQ(map.MapType("ftInteger"), "");
}

TEST(DefaultFieldTypeSetting, ReplacesTheStringProposalAndLivesInConfigIni) {
  TDelphiFieldTypeMap map;
  map.SetDBType("Sqlite");
  // The setting is global and stored in config.ini; it replaces only the ftString proposal, and
  // the test clears it at the end.
  SaveDefaultFieldType("TEXT");
  EXPECT_EQ(map.MapType("ftString"), "TEXT");
  EXPECT_EQ(map.MapType("ftMemo"), "text");
  EXPECT_EQ(ReadFile(ConfigIniFileName()), "[DBImport]\r\nDefaultFieldType=TEXT\r\n");
  EXPECT_EQ(ConfigIniFileName().substr(ConfigIniFileName().size() - 23), "/Kestrelmoor/config.ini");

  testsupport::TempFolder folder;
  {
    // The XDG variables move the config and data homes, so the settings path follows them.
    ScopedEnv config("XDG_CONFIG_HOME", folder.Path("config").c_str());
    ScopedEnv data("XDG_DATA_HOME", folder.Path("data").c_str());
    EXPECT_EQ(ConfigIniFileName(), folder.Path("config/Kestrelmoor/config.ini"));
    folder.WriteFile("config/Kestrelmoor/config.ini",
                     "[Other]\nx=1\n[DBImport]\nDefaultFieldType = CLOB \n");
    // Spaces around the key and the value are trimmed.
    LoadDefaultFieldType();
    EXPECT_EQ(DefaultFieldType(), "CLOB");
    folder.WriteFile("config/Kestrelmoor/config.ini", "[DBImport]\n");
    LoadDefaultFieldType();
    // A section without the key brings back the built-in varchar(255) proposal.
    EXPECT_EQ(map.MapType("ftString"), "varchar(255)");
  }
  {
    // An older config.ini in the data folder is read while there is no new
    // one; saving moves it, other sections and all.
    ScopedEnv config("XDG_CONFIG_HOME", folder.Path("newconfig").c_str());
    ScopedEnv data("XDG_DATA_HOME", folder.Path("olddata").c_str());
    // An older file under the data home is read while the config home has none.
    folder.WriteFile("olddata/Kestrelmoor/config.ini", "[Other]\nx=1\n[DBImport]\nDefaultFieldType=BLOB\n");
    LoadDefaultFieldType();
    EXPECT_EQ(DefaultFieldType(), "BLOB");
    // Saving writes to the config home and keeps the old file's other sections and line endings.
    SaveDefaultFieldType("REAL");
    EXPECT_EQ(ReadFile(folder.Path("newconfig/Kestrelmoor/config.ini")),
              "[Other]\nx=1\n[DBImport]\nDefaultFieldType=REAL\n");
    LoadDefaultFieldType();
    EXPECT_EQ(DefaultFieldType(), "REAL");
  }
  {
    // When the settings folder cannot be created, loading throws a "Cannot create" error.
    ScopedEnv failing("XDG_CONFIG_HOME", folder.FailingFile().c_str());
    try {
      LoadDefaultFieldType();
      FAIL() << "no settings folder, no error";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message().rfind("Cannot create \"", 0), 0u) << error.Message();
    }
  }
  // Clears the global setting so later tests get the built-in proposals.
  SaveDefaultFieldType("");
}
