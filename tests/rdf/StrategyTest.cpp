// The two data modes over triples written straight into t_spo.
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "rdf/URelationalStrategy.h"
#include "rdf/USPOStrategy.h"

using namespace testsupport;

namespace {

class StrategyTest : public testing::Test {
protected:
  StrategyTest()
      : table(
            database, "t_spo",
            std::vector<std::string>(std::begin(kTripleColumnNames), std::end(kTripleColumnNames))),
        query(database), relational(table) {
    for (TRdfDataModeStrategy* strategy : {static_cast<TRdfDataModeStrategy*>(&spo),
                                           static_cast<TRdfDataModeStrategy*>(&relational)}) {
      strategy->Types = &types;
      strategy->FieldNames = &fieldNames;
      strategy->FieldTypes = &fieldTypes;
      strategy->PreviewRows = &preview;
      strategy->Table = &table;
      strategy->RowQuery = &query;
    }
  }

  void Add(const std::string& s, const std::string& p, const std::string& o,
           const std::string& g = "", const std::string& d = "") {
    table.Append({s, p, o, g, d});
  }

  // Every row of the open query.
  std::vector<std::vector<std::string>> ReadRows() {
    std::vector<std::vector<std::string>> rows;
    for (; !query.Eof(); query.Next()) {
      std::vector<std::string> row;
      for (int i = 0; i < query.FieldCount(); ++i)
        row.push_back(query.Field(i));
      rows.push_back(row);
    }
    return rows;
  }

  TMemDatabase database;
  TMemTable table;
  TMemQuery query;
  THashedStringList types;
  THashedStringList fieldNames;
  TNameValueList fieldTypes;
  TPreviewRows preview;
  TSPOStrategy spo;
  TRelationalStrategy relational;
};

using Rows = std::vector<std::vector<std::string>>;

} // namespace

TEST_F(StrategyTest, SpoColumnsDependOnTheFormat) {
  spo.Format = "nquads";
  spo.PrepareFields();
  EXPECT_EQ(fieldNames.Items(),
            (std::vector<std::string>{"subject", "predicate", "object", "graph_name"}));
  EXPECT_EQ(fieldTypes.Text(),
            "subject=memo\r\npredicate=string\r\nobject=memo\r\ngraph_name=memo\r\n");
  spo.Format = "turtle";
  spo.PrepareFields();
  EXPECT_EQ(fieldNames.Count(), 3);
}

TEST_F(StrategyTest, SpoRowsCountAndPreview) {
  spo.Format = "turtle";
  spo.PrepareFields();
  EXPECT_EQ(spo.GetRowCount(), 0);
  for (int i = 0; i < 30; ++i)
    Add("s" + std::to_string(i), "p", "o");
  EXPECT_EQ(spo.GetRowCount(), 30);
  spo.LoadPreview(100);
  ASSERT_EQ(preview.size(), 30u);
  EXPECT_EQ(preview[29], (std::vector<std::string>{"s29", "p", "o"}));
  spo.LoadPreview(10);
  EXPECT_EQ(preview.size(), 10u);
  spo.OpenRows();
  EXPECT_EQ(ReadRows().size(), 30u);
  spo.CloseRows();
}

TEST_F(StrategyTest, RelationalRowsPerSubject) {
  Add("ann", "name", "Ann");
  Add("ann", "name", "Annie");
  Add("ann", "type", "Person");
  Add("bob", "name", "Bob");
  Add("bob", "age", "42", "", "int");
  Add("oslo", "type", "City");
  relational.PrepareFields();
  EXPECT_EQ(fieldNames.Items(), (std::vector<std::string>{"subject", "name", "type", "age"}));
  EXPECT_EQ(fieldTypes.Value("age"), "int");
  EXPECT_EQ(fieldTypes.Value("name"), "string");
  EXPECT_EQ(relational.GetRowCount(), 3);
  relational.OpenRows();
  EXPECT_EQ(ReadRows(), (Rows{{"ann", "Ann,Annie", "Person", ""},
                              {"bob", "Bob", "", "42"},
                              {"oslo", "", "City", ""}}));
  relational.CloseRows();
  relational.LoadPreview(2);
  EXPECT_EQ(preview.size(), 2u);
}

TEST_F(StrategyTest, TheTypeFilterKeepsItsSubjectsAndTheirPredicates) {
  Add("ann", "name", "Ann");
  Add("ann", "type", "Person");
  Add("oslo", "type", "City");
  Add("oslo", "population", "700000");
  relational.TypeFilter = "Person";
  relational.PrepareFields();
  EXPECT_EQ(fieldNames.Items(), (std::vector<std::string>{"subject", "name", "type"}));
  EXPECT_EQ(relational.GetRowCount(), 1);
  relational.OpenRows();
  EXPECT_EQ(ReadRows(), (Rows{{"ann", "Ann", "Person"}}));
}

TEST_F(StrategyTest, QuotesInValuesAndPredicatesAreData) {
  Add("o'neil", "it's", "x'y");
  Add("o'neil", "type", "Per'son");
  relational.TypeFilter = "Per'son";
  relational.PrepareFields();
  relational.OpenRows();
  EXPECT_EQ(ReadRows(), (Rows{{"o'neil", "x'y", "Per'son"}}));
}

TEST_F(StrategyTest, OneRowPerSubjectAcrossGraphsAndDatatypes) {
  Add("ann", "name", "Ann", "g1");
  Add("ann", "name", "Anna", "g2");
  Add("ann", "age", "42", "", "int");
  Add("ann", "age", "forty-two", "", "string");
  Add("bob", "name", "Bob");
  relational.PrepareFields();
  EXPECT_EQ(fieldNames.Items(), (std::vector<std::string>{"subject", "name", "age", "age"}));
  EXPECT_EQ(relational.GetRowCount(), 2);
  relational.OpenRows();
  const Rows rows = ReadRows();
  ASSERT_EQ(rows.size(), 2u); // as many rows as the count reports
  EXPECT_EQ(rows[0][0], "ann");
  EXPECT_TRUE(rows[0][1] == "Ann,Anna" || rows[0][1] == "Anna,Ann") << rows[0][1];
  EXPECT_EQ(rows[0][2], "42");
  EXPECT_EQ(rows[0][3], "forty-two");
  EXPECT_EQ(rows[1], (std::vector<std::string>{"bob", "Bob", "", ""}));
}

TEST_F(StrategyTest, ManyPredicatesNeedNoJoinPerColumn) {
  for (int p = 0; p < 150; ++p)
    Add("s", "p" + std::to_string(p), std::to_string(p));
  relational.PrepareFields();
  relational.OpenRows();
  const Rows rows = ReadRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].size(), 151u);
  EXPECT_EQ(rows[0][150], "149");
}

TEST(ColumnAlias, ShortNamesAndReservedWords) {
  EXPECT_EQ(ColumnAlias("http://ex.org/group"), "as_group");
  EXPECT_EQ(ColumnAlias("Index"), "as_index");
  EXPECT_EQ(ColumnAlias("from"), "as_from");
  EXPECT_EQ(ColumnAlias("a-b.c"), "a_b_c");
  EXPECT_EQ(ColumnAlias("foaf:name"), "foaf_name");
}
