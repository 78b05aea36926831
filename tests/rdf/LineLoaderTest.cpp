// N-Triples and N-Quads over small fixture files.
#include <gtest/gtest.h>

#include <random>

#include "LoaderFixture.h"
#include "rdf/UBlankNodeFolder.h"
#include "rdf/UNqLoader.h"
#include "rdf/UNtLoader.h"
#include "rdf/UTurtleLoader.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// Builds a fresh table around an N-Triples loader for the fixture, loads it whole through
// LoadedFile's constructor, and returns every row as five strings: subject, predicate, object,
// graph name and object datatype.
TTriples LoadNt(const std::string& file) {
  LoadedFile loaded(std::make_unique<TNtLoader>(Fixture(file)));
  return loaded.Rows();
}

} // namespace

// Each fixture is paired with the full list of rows it must give, in order. The predicate column
// holds a short name rather than the full IRI, with a language tag appended after an underscore
// (p6_en-GB). The fifth column holds the language tag or the datatype IRI, and is empty for plain
// literals and IRIs.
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
  // Streaming the file name means a failing case names its fixture.
  for (const auto& c : cases)
    EXPECT_EQ(LoadNt(c.file), c.rows) << c.file;
}

TEST(NtLoader, TypesAreListedOnceInOrderOfFirstAppearance) {
  LoadedFile loaded(std::make_unique<TNtLoader>(Fixture("types_and_datatypes.nt")));
  // Bird is the object of two rdf:type statements (kestrel and merlin) but appears once, ahead of
  // Place, which is first met between them.
  EXPECT_EQ(loaded.types.Items(),
            (std::vector<std::string>{"http://ex.org/Bird", "http://ex.org/Place"}));
  // The fixture has five lines and gives five rows, so the estimate matches both here. The batch
  // test below shows that the estimate follows lines, not rows.
  EXPECT_EQ(loaded.Loader().RowEstimate(), 5); // the file's line count
}

TEST(NtLoader, ValuesAreKeptWhole) {
  TempFolder folder;
  // The IRI is 314 characters: 14 for the prefix and 300 x's.
  const std::string iri = "http://ex.org/" + std::string(300, 'x');
  const std::string file =
      folder.WriteFile("long.nt", "<" + iri + "> <http://ex.org/p> \"v\"^^<http://ex.org/" +
                                      std::string(80, 'd') + "> .\n");
  LoadedFile loaded(std::make_unique<TNtLoader>(file));
  const TTriples rows = loaded.Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], iri);
  // The datatype IRI is 14 characters of prefix plus 80 d's, making 94, so neither the subject nor
  // the datatype is cut short.
  EXPECT_EQ(rows[0][4].size(), 94u);
}

TEST(NtLoader, BatchesCountOnlyStatementLines) {
  TempFolder folder;
  std::string text;
  // After every tenth statement a comment line and a blank line are added, so the file has 2500
  // statements and 250 of each extra line.
  for (int i = 1; i <= 2500; ++i) {
    text += "<http://ex.org/s" + std::to_string(i) + "> <http://ex.org/p> \"" + std::to_string(i) +
            "\" .\n";
    if (i % 10 == 0)
      text += "# a comment\n\n";
  }
  const std::string file = folder.WriteFile("many.nt", text);
  // With loadAll false, Load fills the table with the first batch only, and each LoadNextBatch
  // replaces the table's rows with the next batch.
  LoadedFile loaded(std::make_unique<TNtLoader>(file), /*loadAll=*/false);
  // The batch holds 1000 statements, and the 200 comment and blank lines among them do not count
  // toward its size.
  EXPECT_EQ(loaded.Rows().size(), 1000u);
  EXPECT_EQ(loaded.Rows().back()[2], "1000");
  ASSERT_TRUE(loaded.Loader().HasMore());
  loaded.Loader().LoadNextBatch();
  // The table now starts at statement 1001, showing that the earlier rows were dropped rather than
  // kept.
  EXPECT_EQ(loaded.Rows().front()[2], "1001");
  loaded.Loader().LoadNextBatch();
  // The third batch holds the remaining 2500 - 2000 = 500 statements, after which nothing is left
  // to load.
  EXPECT_EQ(loaded.Rows().size(), 500u);
  EXPECT_FALSE(loaded.Loader().HasMore());
  // Reload starts again from the first statement.
  loaded.Loader().Reload();
  EXPECT_EQ(loaded.Rows().front()[2], "1");
  // The estimate is 2500 statements plus 250 comments plus 250 blank lines, which makes 3000.
  EXPECT_EQ(loaded.Loader().RowEstimate(), 3000); // the line count, comments included
}

TEST(NqLoader, GraphsAndQuirks) {
  LoadedFile loaded(std::make_unique<TNqLoader>(Fixture("graphs.nq")));
  const std::string type = "http://www.w3.org/1999/02/22-rdf-syntax-ns#type";
  // Unlike the N-Triples rows, these rows keep full predicate IRIs and carry the graph in the
  // fourth column. The expected rows show a literal sometimes kept with its quotes ("Ann", note)
  // and sometimes without them (Hi, 42).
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
  // Only the object of the rdf:type statement is listed as a type.
  EXPECT_EQ(loaded.types.Items(), (std::vector<std::string>{"http://ex.org/Person"}));
}

TEST(NtLoader, FaithfulValuesAndWarnings) {
  const std::string s = "<http://ex.org/s> ";
  // Each case is saved as t.nt and loaded whole, and both its rows and its warning count are
  // checked. In the folding cases the referring subject gets the blank node's values under its own
  // predicate (addr gives Oslo), and the node's own statements give no row.
  ExpectTextCases<TNtLoader>(
      "t.nt",
      {
          {"a literal keeps its angle brackets",
           s + "<http://ex.org/p> \"<p>Hello <b>world</b></p>\" .\n",
           {{"http://ex.org/s", "p", "<p>Hello <b>world</b></p>", "", ""}},
           0},
          {"a blank node is folded into every subject that refers to it",
           "<http://ex.org/a> <http://ex.org/addr> _:x .\n<http://ex.org/b> <http://ex.org/addr> "
           "_:x "
           ".\n_:x <http://ex.org/city> \"Oslo\" .\n",
           {{"http://ex.org/a", "addr", "Oslo", "", ""},
            {"http://ex.org/b", "addr", "Oslo", "", ""}},
           0},
          {"a subject that refers to a blank node after its values still reaches them",
           "<http://ex.org/a> <http://ex.org/addr> _:x .\n_:x <http://ex.org/city> \"Oslo\" .\n"
           "<http://ex.org/b> <http://ex.org/addr> _:x .\n_:x <http://ex.org/zip> \"0150\" .\n",
           {{"http://ex.org/a", "addr", "Oslo", "", ""},
            {"http://ex.org/b", "addr", "Oslo", "", ""},
            {"http://ex.org/a", "addr", "0150", "", ""},
            {"http://ex.org/b", "addr", "0150", "", ""}},
           0},
          {"a late referrer reaches the values of the blank nodes folded into the node",
           "<http://ex.org/a> <http://ex.org/p> _:x .\n_:x <http://ex.org/q> _:y .\n"
           "_:y <http://ex.org/r> \"v\"@en .\n<http://ex.org/b> <http://ex.org/p> _:x .\n",
           {{"http://ex.org/a", "p_en", "v", "", "en"}, {"http://ex.org/b", "p_en", "v", "", "en"}},
           0},
          {"a blank node with rows of its own that refers to a folded node reaches its values",
           "<http://ex.org/a> <http://ex.org/p> _:x .\n_:x <http://ex.org/c> \"1\" .\n"
           "_:y <http://ex.org/q> _:x .\n",
           {{"http://ex.org/a", "p", "1", "", ""}, {"_:y", "q", "1", "", ""}},
           0},
          {"blank nodes that refer to each other end",
           "<http://ex.org/a> <http://ex.org/p> _:x .\n_:x <http://ex.org/q> _:y .\n"
           "_:y <http://ex.org/r> _:x .\n<http://ex.org/b> <http://ex.org/p> _:y .\n"
           "_:x <http://ex.org/s> \"z\" .\n",
           {{"http://ex.org/a", "p", "z", "", ""}, {"http://ex.org/b", "p", "z", "", ""}},
           0},
          {"NUL is kept as the text of its escape, written or escaped",
           s + "<http://ex.org/p> \"a\\u0000b\" .\n" + s + "<http://ex.org/q> \"c" +
               std::string(1, '\0') + "d\" .\n",
           {{"http://ex.org/s", "p", "a\\u0000b", "", ""},
            {"http://ex.org/s", "q", "c\\u0000d", "", ""}},
           2},
          {"a blank node referred to but never described stays a reference",
           "<http://ex.org/a> <http://ex.org/p> _:x .\n",
           {{"http://ex.org/a", "p", "_:x", "", ""}},
           0},
          {"a blank node described before it is referred to keeps its label",
           "_:x <http://ex.org/city> \"Oslo\" .\n<http://ex.org/a> <http://ex.org/addr> _:x .\n",
           {{"_:x", "city", "Oslo", "", ""}, {"http://ex.org/a", "addr", "_:x", "", ""}},
           0},
          {"lines that do not cut into a statement are skipped",
           "@prefix ex: <http://ex.org/> .\n\"lit\" <http://ex.org/p> <http://ex.org/o> .\n" + s +
               "ex:p <http://ex.org/o> .\n" + s + "<http://ex.org/p> .\n",
           {},
           4},
          {"mendable flaws are written all the same",
           s + "<http://ex.org/p> <http://ex.org/o>\n" + s + "<p> \"a\\qb\" .\n" + s +
               "<http://ex.org/p> \"x\" . extra\n" + s + "<http://ex.org/p> \"unclosed .\n",
           {{"http://ex.org/s", "p", "http://ex.org/o", "", ""},
            {"http://ex.org/s", "p", "a\\qb", "", ""},
            {"http://ex.org/s", "p", "x", "", ""},
            {"http://ex.org/s", "p", "unclosed .", "", ""}},
           4},
      });
}

TEST(NqLoader, LiteralsKeepTheirTextAndFlawsAreWarnings) {
  // Three lines, each testing a different case: a literal object followed by a graph IRI, an IRI
  // object followed by a literal in the graph position, and a statement with no object.
  const LoadedText loaded = LoadText<TNqLoader>(
      "t.nq", "<http://ex.org/s> <http://ex.org/p> \"<b>bold</b>\" <http://ex.org/g> .\n"
              "<http://ex.org/s> <http://ex.org/p> <http://ex.org/o> \"g\" .\n"
              "<http://ex.org/s> <http://ex.org/p> .\n");
  // The literal keeps its quotes and markup. The line with a literal as graph name still gives a
  // row, with an empty graph. The line with no object gives no row.
  EXPECT_EQ(
      loaded.rows,
      (TTriples{{"http://ex.org/s", "http://ex.org/p", "\"<b>bold</b>\"", "http://ex.org/g", ""},
                {"http://ex.org/s", "http://ex.org/p", "http://ex.org/o", "", ""}}));
  // One warning each for the literal graph name and the missing object.
  EXPECT_EQ(loaded.warnings, 2);
}

// Bytes that are no N-Triples or N-Quads give warnings, not rows.
TEST(TextLoaders, RandomBytesGiveWarningsNotRows) {
  // A fixed seed gives the same 64 KiB of bytes on every run, so the warning counts are
  // repeatable.
  std::mt19937 random(13);
  std::string bytes(64 * 1024, '\0');
  for (char& c : bytes)
    c = static_cast<char>(random());
  // The same bytes are loaded once as N-Triples and once as N-Quads, and neither loader may
  // produce a row.
  for (const LoadedText& loaded :
       {LoadText<TNtLoader>("random.nt", bytes), LoadText<TNqLoader>("random.nq", bytes)}) {
    EXPECT_EQ(loaded.rows, TTriples{});
    EXPECT_GT(loaded.warnings, 100);
  }
  // Turtle is freer: what it still reads of them comes with warnings.
  EXPECT_GT(LoadText<TTurtleLoader>("random.ttl", bytes).warnings, 100);
}

// A stray byte spoils neither its own line's valid characters nor any
// other line: each line is decided on its own, with a warning.
TEST(NtLoader, AStrayByteIsReadAsWindows1252WhereItStands) {
  // A thousand lines in valid UTF-8, then one line that also holds a lone 0xE9 byte.
  std::string text;
  for (int i = 0; i < 1000; ++i)
    text += "<http://ex.org/s> <http://ex.org/p> \"Gr\xC3\xBC\xC3\x9F"
            "e\" .\n";
  text += "<http://ex.org/s> <http://ex.org/p> \"caf\xE9 Gr\xC3\xBC\xC3\x9F"
          "e\" .\n";
  const LoadedText loaded = LoadText<TNtLoader>("latin.nt", text);
  // All 1001 lines give rows, so the stray byte costs no line its row.
  ASSERT_EQ(loaded.rows.size(), 1001u);
  EXPECT_EQ(loaded.rows.front()[2], "Gr\xC3\xBC\xC3\x9F"
                                    "e");
  // The lone 0xE9 comes out as the UTF-8 for é, its Windows-1252 reading, while the valid UTF-8
  // beside it on the same line is left as it is.
  EXPECT_EQ(loaded.rows.back()[2], "caf\xC3\xA9 Gr\xC3\xBC\xC3\x9F"
                                   "e");
  // Only the line with the stray byte is warned about, and it is warned about once.
  EXPECT_EQ(loaded.warnings, 1);
}

// A line of 8 MiB whose literal never closes, with no line break at all.
TEST(TextLoaders, AHugeUnclosedLineIsOneRowWithAWarning) {
  // The file has no closing quote, no final dot and no line feed at all.
  const std::string value(8 * 1024 * 1024, 'v');
  const std::string text = "<http://ex.org/s> <http://ex.org/p> \"" + value;
  for (const LoadedText& loaded :
       {LoadText<TNtLoader>("huge.nt", text), LoadText<TTurtleLoader>("huge.ttl", text)}) {
    ASSERT_EQ(loaded.rows.size(), 1u);
    // The whole 8 MiB value comes back, not a truncated prefix.
    EXPECT_EQ(loaded.rows[0][2], value);
    EXPECT_EQ(loaded.warnings, 1);
  }
}

// Where the values of a folded node are no longer held, a later referrer
// cannot reach them: it names the node's label, and the node keeps rows of
// its own from there on.
TEST(BlankNodeFolder, ALaterReferrerOfANodeWhoseValuesAreNotHeldLinksToItsLabel) {
  // The budget covers the node, both references, Oslo's value and two bytes more. The zip value is
  // 205 characters, and the assertion below checks that its cost exceeds what is left once b's
  // reference is taken, so zip cannot be held.
  TRdfToken oslo;
  oslo.Kind = TRdfTokenKind::Literal;
  oslo.Text = "Oslo";
  TRdfToken zip = oslo;
  zip.Text = "0150 " + std::string(200, 'x');
  // Room for the node, its two references and "Oslo", not for the zip.
  TBlankNodeFolder folder(TBlankNodeFolder::NodeCost("_:x") +
                          TBlankNodeFolder::ReferenceCost("a", "addr", "_:x") +
                          TBlankNodeFolder::ReferenceCost("b", "addr", "_:x") +
                          TBlankNodeFolder::ValueCost(oslo) + 2);
  ASSERT_GT(TBlankNodeFolder::ValueCost(zip), TBlankNodeFolder::ReferenceCost("b", "addr", "_:x") + 2);
  // The order is a refers to _:x before _:x is described, so the reference waits for values.
  EXPECT_EQ(folder.Refer("a", "addr", "_:x"), TBlankNodeFolder::TReferral::Waits);
  EXPECT_FALSE(folder.Describe("_:x", oslo).OwnRow);
  // Zip is not held, yet it still gets no row of its own, since it is folded into a's rows as they
  // are written.
  EXPECT_FALSE(folder.Describe("_:x", zip).OwnRow); // beyond what is held
  // b arrives after zip was dropped, so it cannot get all of _:x's values, and the referral is
  // marked Incomplete.
  ASSERT_EQ(folder.Refer("b", "addr", "_:x"), TBlankNodeFolder::TReferral::Incomplete);
  const TBlankNodeFolder::TDescription later = folder.Describe("_:x", oslo);
  EXPECT_TRUE(later.OwnRow);
  // From here on _:x keeps rows of its own, while its values are still folded into a, the single
  // complete referrer.
  ASSERT_EQ(later.References->size(), 1u); // a still folds it in
  // A node with room for its values hands them to a late referrer.
  TBlankNodeFolder roomy;
  roomy.Refer("a", "addr", "_:x");
  roomy.Describe("_:x", oslo);
  // b refers after _:x was described, so Values hands over the held Oslo for b's row at once.
  ASSERT_EQ(roomy.Refer("b", "addr", "_:x"), TBlankNodeFolder::TReferral::Folded);
  ASSERT_EQ(roomy.Values().size(), 1u);
  EXPECT_EQ(roomy.Values()[0]->Text, "Oslo");
  // A repeated identical reference is still reported Folded but yields no values, so it produces
  // no duplicate rows.
  EXPECT_EQ(roomy.Refer("b", "addr", "_:x"), TBlankNodeFolder::TReferral::Folded);
  EXPECT_TRUE(roomy.Values().empty()); // the same reference again adds nothing
}

// Memory stays bounded whatever the number of blank nodes: once the folder
// is full, a node met for the first time is not folded; its statements
// keep rows of their own and references to it name its label. Nodes held
// before go on folding.
TEST(BlankNodeFolder, ANodeFirstMetWhenTheFolderIsFullKeepsRowsOfItsOwn) {
  TRdfToken value;
  value.Kind = TRdfTokenKind::Literal;
  value.Text = "v";
  // The budget covers exactly one node, one reference and one value, plus one byte.
  TBlankNodeFolder folder(TBlankNodeFolder::NodeCost("_:a") +
                          TBlankNodeFolder::ReferenceCost("s", "p", "_:a") +
                          TBlankNodeFolder::ValueCost(value) + 1);
  EXPECT_EQ(folder.Refer("s", "p", "_:a"), TBlankNodeFolder::TReferral::Waits);
  EXPECT_FALSE(folder.Describe("_:a", value).OwnRow);
  EXPECT_FALSE(folder.Full());
  // No room for a second node.
  EXPECT_EQ(folder.Refer("s", "p", "_:c"), TBlankNodeFolder::TReferral::Untracked);
  EXPECT_TRUE(folder.Full());
  EXPECT_TRUE(folder.Describe("_:c", value).OwnRow);
  // An untracked node has no referrers to fold into, so its References is null rather than empty.
  EXPECT_EQ(folder.Describe("_:c", value).References, nullptr);
  // The node held goes on folding into the referrers it has; a new one
  // names its label, and the node keeps rows of its own from there on.
  EXPECT_EQ(folder.Refer("s", "p", "_:a"), TBlankNodeFolder::TReferral::Folded);
  // t is a new referrer of _:a, and there is no room to record it, so it is Untracked.
  EXPECT_EQ(folder.Refer("t", "p", "_:a"), TBlankNodeFolder::TReferral::Untracked);
  const TBlankNodeFolder::TDescription later = folder.Describe("_:a", value);
  EXPECT_TRUE(later.OwnRow);
  ASSERT_NE(later.References, nullptr);
  // Only s is listed, because the refused referrer t was never added.
  EXPECT_EQ(later.References->size(), 1u);
}
