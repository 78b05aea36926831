// The two data modes over triples written straight into t_spo. Each test
// runs twice: with the relational rows made from the loader's rows, and
// made through a pivot in spill files, as for a file too large to hold
// whole (with runs of a few triples, so that every rule meets the merge).
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "LoaderFixture.h"
#include "rdf/URelationalStrategy.h"
#include "rdf/USPOStrategy.h"
#include "rdf/UTripleTable.h"

using namespace testsupport;

namespace {

// The parameter picks how the relational strategy gets its triples. When false it reads the table
// directly. When true it pulls them through Batches, in batches of two. spo always reads the
// table.
class StrategyTest : public testing::TestWithParam<bool> {
protected:
  // Members initialize in declaration order, so lists must stay declared above spo and
  // relationalRows, which take it here.
  StrategyTest()
      : spo(lists, table),
        relationalRows(GetParam() ? std::make_unique<TRelationalStrategy>(
                                        lists, [this](const auto& take) { Batches(take); }, 40)
                                  : std::make_unique<TRelationalStrategy>(lists, table)),
        relational(*relationalRows) {}

  // The graph and datatype are empty unless given. Rows added after construction still reach the
  // strategies, since spo's count goes from 0 to 30 after the adds.
  void Add(const std::string& s, const std::string& p, const std::string& o,
           const std::string& g = "", const std::string& d = "") {
    table.Append(s, p, o, g, d);
  }

  // The table's rows in batches of two, as a large file's loader gives them.
  void Batches(const std::function<void(const TTripleTable&)>& take) {
    // Copies up to two rows per batch and hands each batch to take. Five rows give batches of 2, 2
    // and 1.
    for (size_t r = 0; r < table.RowCount(); r += 2) {
      TTripleTable batch;
      for (size_t i = r; i < std::min(r + 2, table.RowCount()); ++i) {
        const TTripleTable::TRow row = table.Row(i);
        batch.Append(row[0], row[1], row[2], row[3], row[4]);
      }
      take(batch);
    }
  }

  // Every row of the strategy's open rows.
  static std::vector<std::vector<std::string>> ReadRows(TRdfDataModeStrategy& strategy) {
    std::vector<std::vector<std::string>> rows;
    for (; !strategy.Eof(); strategy.Next()) {
      std::vector<std::string> row;
      for (int i = 0; i < strategy.FieldCount(); ++i)
        row.emplace_back(strategy.Field(i));
      rows.push_back(row);
    }
    return rows;
  }

  TTripleTable table;
  THashedStringList types;
  THashedStringList fieldNames;
  TNameValueList fieldTypes;
  TPreviewRows preview;
  // The shared outputs: PrepareFields fills fieldNames and fieldTypes, and LoadPreview fills
  // preview, so tests read results from these members.
  const TRdfDataModeStrategy::TLists lists{&types, &fieldNames, &fieldTypes, &preview};
  TSPOStrategy spo;
  std::unique_ptr<TRelationalStrategy> relationalRows;
  TRelationalStrategy& relational;
};

using Rows = std::vector<std::vector<std::string>>;

} // namespace

// N-Quads adds graph_name. Subject, object and graph are memo, the predicate is string. Preparing
// again for Turtle gives three names, so the list is replaced rather than appended to.
TEST_P(StrategyTest, SpoColumnsDependOnTheFormat) {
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

TEST_P(StrategyTest, SpoRowsCountAndPreview) {
  spo.Format = "turtle";
  spo.PrepareFields();
  EXPECT_EQ(spo.GetRowCount(), 0);
  for (int i = 0; i < 30; ++i)
    Add("s" + std::to_string(i), "p", "o");
  EXPECT_EQ(spo.GetRowCount(), 30);
  // LoadPreview(n) keeps at most n rows and replaces the previous preview: 30 rows, then 10.
  spo.LoadPreview(100);
  ASSERT_EQ(preview.size(), 30u);
  EXPECT_EQ(preview[29], (std::vector<std::string>{"s29", "p", "o"}));
  spo.LoadPreview(10);
  EXPECT_EQ(preview.size(), 10u);
  spo.OpenRows();
  EXPECT_EQ(ReadRows(spo).size(), 30u);
  spo.CloseRows();
}

// Gives one row per subject and one column per predicate after "subject", both in the order first
// read. Values of one predicate are joined with ",", and missing cells are empty. A column's type
// is the given datatype ("int"), or "string" when none is given.
TEST_P(StrategyTest, RelationalRowsPerSubject) {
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
  EXPECT_EQ(ReadRows(relational), (Rows{{"ann", "Ann,Annie", "Person", ""},
                              {"bob", "Bob", "", "42"},
                              {"oslo", "", "City", ""}}));
  relational.CloseRows();
  relational.LoadPreview(2);
  EXPECT_EQ(preview.size(), 2u);
}

// Only subjects whose type equals the filter are kept, with only the predicates they use, so
// "population" disappears.
TEST_P(StrategyTest, TheTypeFilterKeepsItsSubjectsAndTheirPredicates) {
  Add("ann", "name", "Ann");
  Add("ann", "type", "Person");
  Add("oslo", "type", "City");
  Add("oslo", "population", "700000");
  relational.TypeFilter = "Person";
  relational.PrepareFields();
  EXPECT_EQ(fieldNames.Items(), (std::vector<std::string>{"subject", "name", "type"}));
  EXPECT_EQ(relational.GetRowCount(), 1);
  relational.OpenRows();
  EXPECT_EQ(ReadRows(relational), (Rows{{"ann", "Ann", "Person"}}));
}

// Apostrophes in subjects, predicates, values and the filter pass through as plain data.
TEST_P(StrategyTest, QuotesInValuesAndPredicatesAreData) {
  Add("o'neil", "it's", "x'y");
  Add("o'neil", "type", "Per'son");
  relational.TypeFilter = "Per'son";
  relational.PrepareFields();
  relational.OpenRows();
  EXPECT_EQ(ReadRows(relational), (Rows{{"o'neil", "x'y", "Per'son"}}));
}

// Graphs do not split a subject, so the two names join in either order. A predicate read with two
// datatypes gives two "age" columns, one per datatype.
TEST_P(StrategyTest, OneRowPerSubjectAcrossGraphsAndDatatypes) {
  Add("ann", "name", "Ann", "g1");
  Add("ann", "name", "Anna", "g2");
  Add("ann", "age", "42", "", "int");
  Add("ann", "age", "forty-two", "", "string");
  Add("bob", "name", "Bob");
  relational.PrepareFields();
  EXPECT_EQ(fieldNames.Items(), (std::vector<std::string>{"subject", "name", "age", "age"}));
  EXPECT_EQ(relational.GetRowCount(), 2);
  relational.OpenRows();
  const Rows rows = ReadRows(relational);
  ASSERT_EQ(rows.size(), 2u); // as many rows as the count reports
  EXPECT_EQ(rows[0][0], "ann");
  EXPECT_TRUE(rows[0][1] == "Ann,Anna" || rows[0][1] == "Anna,Ann") << rows[0][1];
  EXPECT_EQ(rows[0][2], "42");
  EXPECT_EQ(rows[0][3], "forty-two");
  EXPECT_EQ(rows[1], (std::vector<std::string>{"bob", "Bob", "", ""}));
}

// 150 predicates of one subject give 151 columns, the last holding "149".
TEST_P(StrategyTest, ManyPredicatesNeedNoJoinPerColumn) {
  for (int p = 0; p < 150; ++p)
    Add("s", "p" + std::to_string(p), std::to_string(p));
  relational.PrepareFields();
  relational.OpenRows();
  const Rows rows = ReadRows(relational);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].size(), 151u);
  EXPECT_EQ(rows[0][150], "149");
}

// With the filter, ann comes before bob because ann's type triple was read first. The "knows"
// cells go g1 first, then g2 in read order, and the empty value leaves a trailing ",". Without the
// filter, three rows follow read order, so the preview starts with bob.
TEST_P(StrategyTest, SubjectsComeInTheOrderOfTheirTypeAndCellsByGraphThenAsRead) {
  Add("bob", "name", "Bob");
  Add("ann", "type", "Person");
  Add("bob", "type", "Person");
  Add("ann", "knows", "z", "g2");
  Add("ann", "knows", "y", "g1");
  Add("ann", "knows", "x", "g2");
  Add("ann", "knows", "", "g2");
  Add("oslo", "type", "City");
  relational.TypeFilter = "Person";
  relational.PrepareFields();
  EXPECT_EQ(fieldNames.Items(), (std::vector<std::string>{"subject", "name", "type", "knows"}));
  relational.OpenRows();
  EXPECT_EQ(ReadRows(relational),
            (Rows{{"ann", "", "Person", "y,z,x,"}, {"bob", "Bob", "Person", ""}}));
  relational.TypeFilter = "";
  relational.PrepareFields();
  EXPECT_EQ(relational.GetRowCount(), 3);
  relational.LoadPreview(2);
  EXPECT_EQ(preview, (TPreviewRows{{"bob", "Bob", "Person", ""}, {"ann", "", "Person", "y,z,x,"}}));
}

// Names each instance by its parameter: FromRows or FromSpilledRuns.
INSTANTIATE_TEST_SUITE_P(RowsAndSql, StrategyTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? "FromSpilledRuns" : "FromRows";
                         });

// Aliases use the short name with '-', '.' and ':' turned into '_'. Reserved words ("group",
// "Index", "from") are lowercased and prefixed with "as_".
TEST(ColumnAlias, ShortNamesAndReservedWords) {
  EXPECT_EQ(ColumnAlias("http://ex.org/group"), "as_group");
  EXPECT_EQ(ColumnAlias("Index"), "as_index");
  EXPECT_EQ(ColumnAlias("from"), "as_from");
  EXPECT_EQ(ColumnAlias("a-b.c"), "a_b_c");
  EXPECT_EQ(ColumnAlias("foaf:name"), "foaf_name");
}
