// Turtle over small fixture files.
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "rdf/URdfIri.h"
#include "rdf/UTurtleLoader.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// Subject that most expected rows share: the fixtures write it in prefixed form, and rows hold it
// fully expanded, while prefixed objects such as ex:Person stay as written.
const std::string S = "http://ex.org/s";

// Builds a fresh loader for each call and returns the rows LoadedFile collected, so no prefix,
// base or blank-node counter carries over from one fixture to the next.
TTriples LoadTtl(const std::string& file) {
  // LoadedFile takes ownership of the loader; the second constructor argument is left at its
  // default here, which reads the whole file.
  LoadedFile loaded(std::make_unique<TTurtleLoader>(Fixture(file)));
  return loaded.Rows();
}

} // namespace

// Line breaks, indentation and the grouping of predicates with ';' must not change which rows come
// out or their order.
TEST(TurtleLoader, LayoutDoesNotChangeTheRows) {
  // Each row has five columns: subject, predicate column name, object, an empty fourth column, and
  // the language tag or datatype. Here ex:name becomes the column ex_name, a language tag is
  // appended to the name and also fills the fifth column, 'a' keeps its own name, and a nested
  // blank node is flattened into ex_address_ex_city.
  const TTriples expected = {{S, "ex_name", "Ann", "", ""},
                             {S, "ex_label_en", "Hi", "", "en"},
                             {S, "a", "ex:Person", "", ""},
                             {S, "ex_address_ex_city", "Oslo", "", ""}};
  // Comparing whole vectors also checks row order, not just the set of rows.
  EXPECT_EQ(LoadTtl("pretty_layout.ttl"), expected);
  EXPECT_EQ(LoadTtl("compact_layout.ttl"), expected);
}

// Each fixture exercises one feature of the syntax, with the rows it must give in order; a file
// with only prefixes must give no rows.
TEST(TurtleLoader, Fixtures) {
  // Pairs a fixture name with its expected rows, so that a failure can be reported by file.
  struct Case {
    const char* file;
    TTriples rows;
  } cases[] = {
      {"prefixes_and_bases.ttl",
       {{"http://ex.org/s", "p", "http://base.org/rel", "", ""}, // resolved against the base
        {"http://default.org/t", "ex_p", "low:o", "", ""},        // the empty prefix too
        {"http://full.org/u#x", "ex_type", "http://ex.org/Thing", "", ""}}},
      {"object_lists.ttl",
       {{S, "ex_label_en", "a", "", "en"},
        {S, "ex_label_fr", "b", "", "fr"},
        {S, "ex_tag", "x", "", ""},
        {S, "ex_tag", "y", "", ""},
        {S, "ex_tag", "z", "", ""},
        {"http://ex.org/t", "ex_list", "one,ex:two,3", "", ""}, // a collection, joined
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
       {{S, "ex_p", "a,b", "", ""}, {"http://ex.org/t", "ex_q", "c", "", ""}}},
  };
  // The streamed file name tells which case failed, since all cases run inside one test.
  for (const auto& c : cases)
    EXPECT_EQ(LoadTtl(c.file), c.rows) << c.file;
}

// Checks the side outputs of one load: the collected prefixes, the collected types and the row
// estimate.
TEST(TurtleLoader, PrefixesTypesAndEstimate) {
  LoadedFile loaded(std::make_unique<TTurtleLoader>(Fixture("prefixes_and_bases.ttl")));
  // SPARQL-style keywords in any letter case; the empty prefix is kept too.
  EXPECT_EQ(loaded.prefixes.Text(),
            "ex=http://ex.org/\r\nlow=http://low.org/\r\n=http://default.org/\r\n");
  // pretty_layout.ttl is the file whose four rows are checked in LayoutDoesNotChangeTheRows; its
  // one 'a' statement gives the single type.
  LoadedFile pretty(std::make_unique<TTurtleLoader>(Fixture("pretty_layout.ttl")));
  EXPECT_EQ(pretty.types.Items(), (std::vector<std::string>{"ex:Person"}));
  // 9 file lines ÷ 6 statement lines × 4 rows
  EXPECT_EQ(pretty.Loader().RowEstimate(), 6);
  // A file of declarations only has no statement lines to base a ratio on, and it must still
  // estimate 0 rather than fail.
  LoadedFile empty(std::make_unique<TTurtleLoader>(Fixture("only_prefixes.ttl")));
  EXPECT_EQ(empty.Loader().RowEstimate(), 0);
}

// Only predicates whose expansion is the RDF type IRI count as typing: 'a', r:type through a
// declared prefix, and the full IRI all do, while other:type does not.
TEST(TurtleLoader, ClassesOfRdfTypeWrittenWithAPrefixAreTypes) {
  TempFolder folder;
  // The raw string begins with a newline, so the first line of the file is empty; the prefixes
  // must still be read from the lines that follow.
  LoadedFile loaded(std::make_unique<TTurtleLoader>(folder.WriteFile("typed.ttl", R"(
@prefix r: <http://www.w3.org/1999/02/22-rdf-syntax-ns#> .
@prefix other: <http://other.org/> .
@prefix ex: <http://ex.org/> .
ex:a r:type ex:Bird .
ex:b a ex:Place .
ex:c <http://www.w3.org/1999/02/22-rdf-syntax-ns#type> ex:Moor .
ex:d other:type ex:NoClass .
)")));
  // other:type is a predicate of that name, not the type of RDF.
  EXPECT_EQ(loaded.types.Items(), (std::vector<std::string>{"ex:Bird", "ex:Place", "ex:Moor"}));
  // Recognising r:type as typing does not rename its column to 'a'; the first row keeps the name
  // derived from r:type.
  EXPECT_EQ(loaded.Rows()[0][1], "r_type"); // the column keeps its written name
}

// Statements are read in batches of 200. Each statement has two predicates and so gives 2 rows,
// which makes 400 rows for a full batch; the 450 statements split into 200, 200 and 50.
TEST(TurtleLoader, TheTwoHundredAndFirstStatementComesWithTheNextBatch) {
  TempFolder folder;
  std::string text = "@prefix ex: <http://ex.org/> .\n";
  for (int i = 1; i <= 450; ++i)
    text += "ex:s" + std::to_string(i) + " ex:n " + std::to_string(i) + " ; ex:m \"x\" .\n";
  // Passing false leaves the loader after its first batch instead of reading to the end, as the
  // 400-row count below shows.
  LoadedFile loaded(std::make_unique<TTurtleLoader>(folder.WriteFile("many.ttl", text)), false);
  TTriples rows = loaded.Rows();
  // 200 statements × 2 rows = 400, and the last of them is ex:s200.
  EXPECT_EQ(rows.size(), 400u);
  EXPECT_EQ(rows.back()[0], "http://ex.org/s200");
  // Rows() then holds only the new batch, not the earlier rows plus the new ones, so its front is
  // statement 201.
  loaded.Loader().LoadNextBatch();
  rows = loaded.Rows();
  // The prefix was declared in the first batch, yet ex:s201 still expands, so declarations survive
  // from one batch to the next.
  EXPECT_EQ(rows.front()[0], "http://ex.org/s201"); // the prefix still applies
  loaded.Loader().LoadNextBatch();
  // The last batch has 450 − 400 = 50 statements, giving 100 rows, and after it nothing is left to
  // read.
  EXPECT_EQ(loaded.Rows().size(), 100u);
  EXPECT_FALSE(loaded.Loader().HasMore());
  // Reload starts again from the first statement, as though the file had just been opened.
  loaded.Loader().Reload();
  EXPECT_EQ(loaded.Rows().front()[0], "http://ex.org/s1");
}

// Each statement keeps its values as written, and each flaw of the text is
// a warning: the statements around it are still read.
TEST(TurtleLoader, FaithfulValuesAndWarnings) {
  // Declares ex: for every case that uses prefixed names; the first case and the base case bring
  // their own declarations instead.
  const std::string prefix = "@prefix ex: <http://ex.org/> .\n";
  // The row value expected for an empty collection "()".
  const std::string nil = "http://www.w3.org/1999/02/22-rdf-syntax-ns#nil";
  // Each case gives a name, the file text, the expected rows and the expected number of warnings.
  // For example, the undeclared prefix no: and the unknown escape \q count one warning each, 2 in
  // all, yet both objects still become rows.
  ExpectTextCases<TTurtleLoader>(
      "t.ttl",
      {
          {"a prefix inside an IRI is no prefixed name",
           "@prefix p: <http://ex.org/prop/> .\n<http://ex.org/item/1> p:name \"x\" .\n",
           {{"http://ex.org/item/1", "p_name", "x", "", ""}},
           0},
          {"a literal keeps its angle brackets",
           prefix + "ex:s ex:p \"<p>Hello <b>world</b></p>\" .\n",
           {{S, "ex_p", "<p>Hello <b>world</b></p>", "", ""}},
           0},
          {"a long literal is exactly the text between its quotes",
           prefix + "ex:s ex:p \"\"\"\r\nfirst\r\nsecond\n\"\"\" .\r\n",
           {{S, "ex_p", "\r\nfirst\r\nsecond\n", "", ""}},
           0},
          {"escaped characters of a local name lose their backslash",
           prefix + "ex:s ex:p ex:a\\~b\\.c .\n",
           {{S, "ex_p", "ex:a~b.c", "", ""}},
           0},
          {"dots inside a local name",
           prefix + "ex:s..2 ex:p..2 ex:o..2 .\n",
           {{"http://ex.org/s..2", "ex_p..2", "ex:o..2", "", ""}},
           0},
          {"empty blank nodes and collections as objects",
           prefix + "ex:s ex:p [] ; ex:q () ; ex:r ( ex:a \"b\" ( 1 ) ) .\n",
           {{S, "ex_p", "_:genid1", "", ""},
            {S, "ex_q", nil, "", ""},
            {S, "ex_r", "ex:a,b,(1)", "", ""}},
           0},
          {"a collection as subject",
           prefix + "( ex:a \"b\" ) ex:p ex:o .\n",
           {{"ex:a,b", "ex_p", "ex:o", "", ""}},
           0},
          {"an unclosed long literal ends with its line",
           prefix + "ex:a ex:p \"\"\"open\nex:b ex:p \"x\" .\n",
           {{"http://ex.org/a", "ex_p", "open", "", ""}, {"http://ex.org/b", "ex_p", "x", "", ""}},
           1},
          {"an unclosed literal never takes the next subject's values",
           prefix + "ex:a ex:name \"Ann .\nex:b ex:name \"Bob\" .\n",
           {{"http://ex.org/a", "ex_name", "Ann .", "", ""},
            {"http://ex.org/b", "ex_name", "Bob", "", ""}},
           1},
          {"an unbalanced bracket skips the rest of its statement",
           prefix + "ex:a ex:p ex:o ] ; ex:q ex:r .\nex:b ex:p ex:o .\n",
           {{"http://ex.org/a", "ex_p", "ex:o", "", ""},
            {"http://ex.org/b", "ex_p", "ex:o", "", ""}},
           1},
          {"a forgotten '.'",
           prefix + "ex:a ex:p ex:o\nex:b ex:p ex:o .\n",
           {{"http://ex.org/a", "ex_p", "ex:o", "", ""},
            {"http://ex.org/b", "ex_p", "ex:o", "", ""}},
           1},
          {"an undeclared prefix and a bad escape are kept as written",
           prefix + "ex:s ex:p no:o, \"a\\qb\" .\n",
           {{S, "ex_p", "no:o", "", ""}, {S, "ex_p", "a\\qb", "", ""}},
           2},
          {"relative IRIs resolved against the base, which may be relative itself",
           "@base <http://ex.org/dir/> .\n@base <sub/> .\n@prefix p: <ns/> .\n"
           "<> <#p> <../o>, \"1\"^^<dt> ; <q> [ <r> <x> ] .\np:s <http://ex.org/./p> <a/../b> .\n",
           {{"http://ex.org/dir/sub/", "p", "http://ex.org/dir/o", "", ""},
            {"http://ex.org/dir/sub/", "p", "1", "", "http://ex.org/dir/sub/dt"},
            {"http://ex.org/dir/sub/", "q_r", "http://ex.org/dir/sub/x", "", ""},
            {"http://ex.org/dir/sub/ns/s", "p", "http://ex.org/dir/sub/b", "", ""}},
           0},
          {"N3's '=' leaves out its pair only",
           prefix + "ex:jsb = <http://other.org/j> ; ex:name \"John\" ; = ex:k, ex:l ; ex:age 7 .\n",
           {{"http://ex.org/jsb", "ex_name", "John", "", ""},
            {"http://ex.org/jsb", "ex_age", "7", "", ""}},
           2},
          {"an N3 formula as an object is left out, the other objects stay",
           prefix + "ex:a ex:says { ex:b ex:c ex:d .\n ex:e ex:f ex:g . }, \"x\" ; ex:q 1 .\n"
                    "ex:b ex:p ex:o .\n",
           {{"http://ex.org/a", "ex_says", "x", "", ""},
            {"http://ex.org/a", "ex_q", "1", "", ""},
            {"http://ex.org/b", "ex_p", "ex:o", "", ""}},
           1},
          {"a verb that is none inside a blank node",
           prefix + "ex:a ex:p [ => ex:x ; ex:c \"y\" ] ; ex:d 2 .\n",
           {{"http://ex.org/a", "ex_p_ex_c", "y", "", ""}, {"http://ex.org/a", "ex_d", "2", "", ""}},
           1},
          {"NUL is kept as the text of its escape",
           prefix + "ex:s ex:p \"a\\u0000b\", \"\"\"c\\U00000000\"\"\" .\n",
           {{S, "ex_p", "a\\u0000b", "", ""}, {S, "ex_p", "c\\U00000000", "", ""}},
           2},
          {"stray punctuation between statements",
           prefix + "ex:a ex:p ex:o . . ; ex:b ex:p ex:o .\n",
           {{"http://ex.org/a", "ex_p", "ex:o", "", ""},
            {"http://ex.org/b", "ex_p", "ex:o", "", ""}},
           2},
      });
}

// Nesting deeper than the limit is refused with a warning instead of
// exhausting the stack; the statements after it are read.
TEST(TurtleLoader, DeepNestingIsRefused) {
  // The well-formed statement that must still be read after the deep one has been refused.
  const std::string after = "<http://ex.org/t> <http://ex.org/q> \"after\" .\n";
  // Runs the same check once for blank-node brackets and once for collection parentheses.
  for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'(', ')'}}) {
    // Both depths must exceed the loader's nesting limit, so the first check builds 10,000 levels
    // and the second 20,000.
    const int depth = open == '[' ? 10'000 : 20'000;
    std::string text = "<http://ex.org/s> <http://ex.org/p> ";
    // Each blank-node level repeats a predicate so that the brackets form valid property lists;
    // collection levels need only the opening parenthesis.
    for (int i = 0; i < depth; ++i)
      text += open == '[' ? "[ <http://ex.org/p> " : "( ";
    // All closers follow in one run, then the terminating '.', so the text stays balanced and only
    // its depth is at fault.
    text += std::string(static_cast<size_t>(depth), close) + " .\n" + after;
    const LoadedText loaded = LoadText<TTurtleLoader>("deep.ttl", text);
    // The refused statement gives no rows at all, not even its outer levels. The one row left
    // shows that a full-IRI predicate becomes the column named by its last segment, "q".
    EXPECT_EQ(loaded.rows, (TTriples{{"http://ex.org/t", "q", "after", "", ""}})) << open;
    // The whole refusal counts as exactly one warning, however many levels go past the limit.
    EXPECT_EQ(loaded.warnings, 1) << open;
  }
}

// Without a base of its own, a file's relative IRIs are read against its
// own IRI, as RDF/XML reads rdf:ID; every reading starts from there.
TEST(TurtleLoader, RelativeIrisWithoutABaseAreReadAgainstTheFile) {
  TempFolder folder;
  const std::string file = folder.WriteFile(
      "doc.ttl", "<> <http://ex.org/p> <other.ttl#x> .\n@base <http://ex.org/> .\n<s> <p> <o> .\n");
  const std::string self = FileIri(file);
  // Keeps the file's IRI up to and including its last '/', the folder that a sibling like
  // other.ttl#x resolves into.
  const std::string dir = self.substr(0, self.rfind('/') + 1);
  LoadedFile loaded(std::make_unique<TTurtleLoader>(file));
  const TTriples expected = {{self, "p", dir + "other.ttl#x", "", ""},
                             {"http://ex.org/s", "p", "http://ex.org/o", "", ""}};
  EXPECT_EQ(loaded.Rows(), expected);
  loaded.Loader().Reload();
  EXPECT_EQ(loaded.Rows(), expected);
}

// A prefix declared in a later batch must be known to that batch's statements.
TEST(TurtleLoader, PrefixesDeclaredInLaterBatchesApply) {
  TempFolder folder;
  std::string text = "@prefix ex: <http://ex.org/> .\n";
  for (int i = 1; i <= 450; ++i) {
    // Declares late: just before statement 301, inside the second batch of 200.
    if (i == 301)
      text += "@prefix late: <http://late.org/> .\n";
    // Statements 301 to 450 use the late prefix; each statement has one predicate and so gives one
    // row.
    text +=
        (i > 300 ? "late:s" : "ex:s") + std::to_string(i) + " ex:n " + std::to_string(i) + " .\n";
  }
  // Reads only the first batch, which ends at statement 200, before the late declaration.
  LoadedFile loaded(std::make_unique<TTurtleLoader>(folder.WriteFile("late.ttl", text)), false);
  // The second batch holds statements 201 to 400, one row each, so index 100 is statement 301, the
  // first to use late:.
  loaded.Loader().LoadNextBatch(); // statements 201 to 400
  EXPECT_EQ(loaded.Rows()[100][0], "http://late.org/s301");
  // No warning shows that late: was known, not passed through as an undeclared prefix.
  EXPECT_EQ(loaded.Loader().WarningCount(), 0);
}
