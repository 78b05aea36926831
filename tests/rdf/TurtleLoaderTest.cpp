// Turtle over small fixture files.
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "rdf/UTurtleLoader.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

const std::string S = "http://ex.org/s";

TTriples LoadTtl(const std::string& file) {
  LoadedFile loaded(std::make_unique<TTurtleLoader>(Fixture(file)));
  return loaded.Rows();
}

} // namespace

TEST(TurtleLoader, LayoutDoesNotChangeTheRows) {
  const TTriples expected = {{S, "ex_name", "Ann", "", ""},
                             {S, "ex_label_en", "Hi", "", "en"},
                             {S, "a", "ex:Person", "", ""},
                             {S, "ex_address_ex_city", "Oslo", "", ""}};
  EXPECT_EQ(LoadTtl("pretty_layout.ttl"), expected);
  EXPECT_EQ(LoadTtl("compact_layout.ttl"), expected);
}

TEST(TurtleLoader, Fixtures) {
  struct Case {
    const char* file;
    TTriples rows;
  } cases[] = {
      {"prefixes_and_bases.ttl",
       {{"http://ex.org/s", "p", "rel", "", ""},
        {":t", "ex_p", "low:o", "", ""}, // the empty prefix is never registered
        {"http://full.org/u#x", "ex_type", "http://ex.org/Thing", "", ""}}},
      {"object_lists.ttl",
       {{S, "ex_label_en", "a", "", "en"},
        {S, "ex_label_fr", "b", "", "fr"},
        {S, "ex_tag", "x", "", ""},
        {S, "ex_tag", "y", "", ""},
        {S, "ex_tag", "z", "", ""},
        {"http://ex.org/t", "ex_list", "one", "", ""},
        {"http://ex.org/t", "ex_list", "ex:two", "", ""},
        {"http://ex.org/t", "ex_list", "3", "", ""},
        {"http://ex.org/u", "ex_v", "true", "", ""}}},
      {"long_strings.ttl",
       {{S, "ex_poem", "first line\nsecond \"line\" ; with. # no comment\nthird", "", ""},
        {S, "ex_single", "it's", "", ""},
        {S, "ex_quoted", "a ''b'' c''", "", ""},
        {S, "ex_num", "4.5e3", "", ""},
        {S, "ex_dt", "2021-04-03", "", "http://www.w3.org/2001/XMLSchema#date"}}},
      {"nested_blank_nodes.ttl",
       {{S, "ex_address_ex_city", "Oslo", "", ""},
        {S, "ex_geo_ex_lat", "59.9", "", ""}, // the innermost opener names the prefix
        {S, "ex_address_ex_zip", "0150", "", ""},
        {S, "ex_name", "Ann", "", ""},
        {"_:genid1", "ex_orphan", "x", "", ""},
        {"_:genid1", "ex_also", "y", "", ""}}},
      {"only_prefixes.ttl", {}},
      {"collection_with_stray_punctuation.ttl",
       {{S, "ex_p", "a", "", ""},
        {S, "ex_p", "b", "", ""},
        {"http://ex.org/t", "ex_q", "c", "", ""}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LoadTtl(c.file), c.rows) << c.file;
}

TEST(TurtleLoader, PrefixesTypesAndEstimate) {
  LoadedFile loaded(std::make_unique<TTurtleLoader>(Fixture("prefixes_and_bases.ttl")));
  // SPARQL-style keywords in any letter case; the empty prefix is not kept.
  EXPECT_EQ(loaded.prefixes.Text(), "ex=http://ex.org/\r\nlow=http://low.org/\r\n");
  LoadedFile pretty(std::make_unique<TTurtleLoader>(Fixture("pretty_layout.ttl")));
  EXPECT_EQ(pretty.types.Items(), (std::vector<std::string>{"ex:Person"}));
  // 9 file lines ÷ 6 statement lines × 4 rows
  EXPECT_EQ(pretty.Loader().RowEstimate(), 6);
  LoadedFile empty(std::make_unique<TTurtleLoader>(Fixture("only_prefixes.ttl")));
  EXPECT_EQ(empty.Loader().RowEstimate(), 0);
}

TEST(TurtleLoader, TheTwoHundredAndFirstStatementComesWithTheNextBatch) {
  TempFolder folder;
  std::string text = "@prefix ex: <http://ex.org/> .\n";
  for (int i = 1; i <= 450; ++i)
    text += "ex:s" + std::to_string(i) + " ex:n " + std::to_string(i) + " ; ex:m \"x\" .\n";
  LoadedFile loaded(std::make_unique<TTurtleLoader>(folder.WriteFile("many.ttl", text)), false);
  TTriples rows = loaded.Rows();
  EXPECT_EQ(rows.size(), 400u);
  EXPECT_EQ(rows.back()[0], "http://ex.org/s200");
  loaded.Loader().LoadNextBatch();
  rows = loaded.Rows();
  EXPECT_EQ(rows.front()[0], "http://ex.org/s201"); // the prefix still applies
  loaded.Loader().LoadNextBatch();
  EXPECT_EQ(loaded.Rows().size(), 100u);
  EXPECT_FALSE(loaded.Loader().HasMore());
  loaded.Loader().Reload();
  EXPECT_EQ(loaded.Rows().front()[0], "http://ex.org/s1");
}
