// N-Triples and N-Quads over small fixture files.
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "rdf/UNqLoader.h"
#include "rdf/UNtLoader.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

TTriples LoadNt(const std::string& file) {
  LoadedFile loaded(std::make_unique<TNtLoader>(Fixture(file)));
  return loaded.Rows();
}

} // namespace

TEST(NtLoader, Fixtures) {
  struct Case {
    const char* file;
    TTriples rows;
  } cases[] = {
      {"tab_separated_with_blank_in_literal.nt", {{"http://ex.org/s", "p", "a b c", "", ""}}},
      {"blank_node_folding.nt",
       {{"http://ex.org/ann", "address", "Oslo", "", ""},
        {"http://ex.org/ann", "address", "0150", "", ""},
        {"_:b2", "name", "unreferenced", "", ""}}},
      {"literals_with_separators.nt",
       {{"http://ex.org/s", "p1", "say \"hi\"", "", ""},
        {"http://ex.org/s", "p2", "a.b #1", "", ""},
        {"http://ex.org/s", "p3", "x <y> z", "", ""},
        {"http://ex.org/s", "p4", "c, d", "", ""},
        {"http://ex.org/s", "p5", "ann@example.org", "", ""},
        {"http://ex.org/s", "p6_en-GB", "fifty", "", "en-GB"},
        {"http://ex.org/s", "p7", "^^not a type", "", ""},
        {"http://ex.org/a#b", "p8", "mailto:ann@example.org", "", ""}}},
      {"escapes.nt",
       {{"http://ex.org/s", "p", "tab\tnl\nq\"s\\ \xC3\xA9\xF0\x9F\x98\x80", "", ""},
        {"http://ex.org/\xC3\xA9", "p", "x", "", ""}}},
      {"types_and_datatypes.nt",
       {{"http://ex.org/kestrel", "type", "http://ex.org/Bird", "", ""},
        {"http://ex.org/kestrel", "label_en", "Kestrel", "", "en"},
        {"http://ex.org/kestrel", "wingspan", "76", "", "http://www.w3.org/2001/XMLSchema#integer"},
        {"http://ex.org/moor", "type", "http://ex.org/Place", "", ""},
        {"http://ex.org/merlin", "type", "http://ex.org/Bird", "", ""}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LoadNt(c.file), c.rows) << c.file;
}

TEST(NtLoader, TypesAreListedOnceInOrderOfFirstAppearance) {
  LoadedFile loaded(std::make_unique<TNtLoader>(Fixture("types_and_datatypes.nt")));
  EXPECT_EQ(loaded.types.Items(),
            (std::vector<std::string>{"http://ex.org/Bird", "http://ex.org/Place"}));
  EXPECT_EQ(loaded.Loader().RowEstimate(), 5); // the file's line count
}

TEST(NtLoader, ValuesAreKeptWhole) {
  TempFolder folder;
  const std::string iri = "http://ex.org/" + std::string(300, 'x');
  const std::string file =
      folder.WriteFile("long.nt", "<" + iri + "> <http://ex.org/p> \"v\"^^<http://ex.org/" +
                                      std::string(80, 'd') + "> .\n");
  LoadedFile loaded(std::make_unique<TNtLoader>(file));
  const TTriples rows = loaded.Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], iri);
  EXPECT_EQ(rows[0][4].size(), 94u);
}

TEST(NtLoader, BatchesCountOnlyStatementLines) {
  TempFolder folder;
  std::string text;
  for (int i = 1; i <= 2500; ++i) {
    text += "<http://ex.org/s" + std::to_string(i) + "> <http://ex.org/p> \"" + std::to_string(i) +
            "\" .\n";
    if (i % 10 == 0)
      text += "# a comment\n\n";
  }
  const std::string file = folder.WriteFile("many.nt", text);
  LoadedFile loaded(std::make_unique<TNtLoader>(file), /*loadAll=*/false);
  EXPECT_EQ(loaded.Rows().size(), 1000u);
  EXPECT_EQ(loaded.Rows().back()[2], "1000");
  ASSERT_TRUE(loaded.Loader().HasMore());
  loaded.Loader().LoadNextBatch();
  EXPECT_EQ(loaded.Rows().front()[2], "1001");
  loaded.Loader().LoadNextBatch();
  EXPECT_EQ(loaded.Rows().size(), 500u);
  EXPECT_FALSE(loaded.Loader().HasMore());
  loaded.Loader().Reload();
  EXPECT_EQ(loaded.Rows().front()[2], "1");
  EXPECT_EQ(loaded.Loader().RowEstimate(), 3000); // the line count, comments included
}

TEST(NqLoader, GraphsAndQuirks) {
  LoadedFile loaded(std::make_unique<TNqLoader>(Fixture("graphs.nq")));
  const std::string type = "http://www.w3.org/1999/02/22-rdf-syntax-ns#type";
  EXPECT_EQ(
      loaded.Rows(),
      (TTriples{
          {"http://ex.org/s", "http://ex.org/knows", "http://ex.org/o", "http://ex.org/g1", ""},
          {"http://ex.org/s", "http://ex.org/name", "\"Ann\"", "http://ex.org/g2", ""},
          {"http://ex.org/s", "http://www.w3.org/2000/01/rdf-schema#label", "Hi",
           "http://ex.org/g1", "en"},
          {"http://ex.org/s", "http://ex.org/age", "42", "http://ex.org/g1",
           "http://www.w3.org/2001/XMLSchema#int"},
          {"http://ex.org/s", "http://ex.org/note", "\"say \"hi\", <x>\"", "", ""},
          {"http://ex.org/s", type, "http://ex.org/Person", "http://ex.org/g1", ""},
      }));
  EXPECT_EQ(loaded.types.Items(), (std::vector<std::string>{"http://ex.org/Person"}));
}
