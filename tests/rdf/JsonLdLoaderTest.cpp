// JSON-LD over small fixture files: the walk of node objects, contexts and
// aliases, graphs, nested and compound members, and bad input.
#include <functional>
#include <gtest/gtest.h>
#include <pthread.h>

#include "LoaderFixture.h"
#include "platform/Exception.h"
#include "rdf/UJsonLdLoader.h"
#include "rdf/UJsonNodeCache.h"
#include "support/ErrorMessage.h"
#include "support/FuzzRegression.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

const std::string Ann = "http://ex.org/ann";
const std::string Bob = "http://ex.org/bob";
const std::string Course = "http://ex.org/course";
const std::string Blog = "http://ex.org/blog";
const std::string kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
const std::string kRdfJson = kRdf + "JSON";

TTriples LoadJsonLd(const std::string& file) {
  LoadedFile loaded(std::make_unique<TJsonLdLoader>(file));
  return loaded.Rows();
}

} // namespace

TEST(JsonLdLoader, Fixtures) {
  struct Case {
    const char* file;
    TTriples rows;
  } cases[] = {
      {"context_names_a_term.jsonld", {{Ann, "name", "Ann", "", ""}}},
      {"nodes_without_id.jsonld",
       {{"_:b0", "name", "first", "", ""}, {"_:b1", "name", "second", "", ""}}},
      {"types_by_last_segment.jsonld",
       {{Ann, "type", "Person", "", ""},
        {Ann, "type", "Agent", "", ""},
        {Ann, "type", "Person", "", ""}}},
      {"nested_node.jsonld",
       {{Bob, "name", "Bob", "", ""},
        {Ann, "knows", Bob, "", ""}, // the child's rows come before the link
        {"_:b0", "name", "Cy", "", ""},
        {Ann, "friend", "_:b0", "", ""},
        {Ann, "name", "Ann", "", ""}}},
      // No row for the container, which took the label _:b0.
      {"top_level_graph.jsonld",
       {{Ann, "knows", Bob, "", ""},
        {Ann, "name", "Ann", "", ""}, // the nested node does not take over the subject
        {Bob, "name", "Bob", "", ""},
        {"_:b1", "name", "anonymous", "", ""}}},
      {"one_object_per_line.jsonld",
       {{"http://ex.org/a", "name", "A", "", ""},
        {"http://ex.org/b", "name", "B", "", ""},
        {"http://ex.org/c", "name", "C", "", ""}}},
      {"object_of_objects.jsonld",
       {{"_:b0", "city", "Oslo", "", ""},
        {Ann, "address_home", "_:b0", "", ""},
        {"http://ex.org/office", "city", "Bergen", "", ""},
        {Ann, "address_work", "http://ex.org/office", "", ""}}},
      // The aliases of the outer node do not reach the nested one.
      {"context_aliases.jsonld",
       {{Ann, "kind", "Person", "", ""},
        {Ann, "name", "Ann", "", ""},
        {"_:b0", "key", Bob, "", ""},
        {Ann, "knows", "_:b0", "", ""}}},
      // A value object's language extends the predicate; "@reverse" points
      // from the node it holds.
      {"immediate_values.jsonld",
       {{Ann, "label_en", "Ann", "", "en"},
        {Ann, "tags", "a", "", ""},
        {Ann, "tags", "b", "", ""},
        {Ann, "age", "42", "", ""},
        {Ann, "big", "123456789012345678901234567890", "", ""},
        {Ann, "ratio", "1.50", "", ""},
        {Ann, "alive", "true", "", ""},
        {Ann, "spouse", "null", "", ""},
        {Ann, "escaped", "tab\tquote\" \xC3\xA9", "", ""},
        {Ann, "quoted", "\"Hi\" she said", "", ""}, // a leading quote is text
        {"http://ex.org/cy", "parent", Ann, "", ""}}},
      // The only member holds one node: the link goes to that node.
      {"nested_id.jsonld",
       {{Bob, "name", "Bob", "", ""},
        {"_:b0", "knows", Bob, "", ""},
        {Ann, "member", Bob, "", ""}}},
      // Values without a member name write nothing.
      {"scalars_at_top.jsonld", {}},
      // A value gives no row of its own: no subject made of it, no type.
      {"value_objects.jsonld",
       {{Ann, "label_en", "Ann", "", "en"},
        {Ann, "label_de", "Anna", "", "de"},
        {Ann, "born", "2020-01-01", "", "xsd:date"},
        {Ann, "note", "plain", "", "http://ex.org/v#Text"},
        {Ann, "data", "{\"a\":[1,\"1\",true]}", "", kRdfJson}}},
      // A list's members are joined, nested lists in parentheses.
      {"lists_and_sets.jsonld",
       {{Bob, "name", "Bob", "", ""},
        {Course, "students", "ann," + Bob + ",cy", "", ""},
        {Course, "grid", "(1,2),(3)", "", ""},
        {Course, "teachers", kRdf + "nil", "", ""},
        {Course, "rooms", "a1", "", ""},
        {Course, "rooms", "b2", "", ""}}},
      {"named_graph.jsonld",
       {{Ann, "name", "Ann", "http://ex.org/graph1", ""},
        {Ann, "knows", Bob, "http://ex.org/graph1", ""},
        {"http://ex.org/graph1", "created", "2024", "", ""}}},
      {"reverse_members.jsonld",
       {{Bob, "name", "Bob", "", ""},
        {Bob, "knows", Ann, "", ""},
        {"http://ex.org/cy", "knows", Ann, "", ""},
        {"http://ex.org/dan", "children", Ann, "", ""}}},
      {"local_context.jsonld",
       {{Ann, "name", "Ann", "", ""},
        {Ann, "tags", "x,y", "", ""},
        {Ann, "label_en", "Ann", "", "en"},
        {Ann, "label_de", "Anna", "", "de"},
        {Ann, "label_de", "Anni", "", "de"},
        {Ann, "extra", "{\"b\":2}", "", kRdfJson}}},
      {"nest_and_included.jsonld",
       {{Ann, "name", "Ann", "", ""}, {Ann, "age", "42", "", ""}, {Bob, "name", "Bob", "", ""}}},
      // An index property takes the key as its value.
      {"index_maps.jsonld",
       {{Blog, "post", "Hello", "", ""},
        {Blog, "post", "Hallo", "", ""},
        {Blog, "author", Ann, "", ""},
        {Ann, "http://ex.org/v#role", "lead", "", ""},
        {Blog, "author", Bob, "", ""}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LoadJsonLd(Fixture(c.file)), c.rows) << c.file;
}

// Constructs read as their Turtle and N-Triples counterparts are, each with
// its rows and the warnings it gives.
TEST(JsonLdLoader, FaithfulFixtures) {
  const std::string doc = "http://ex.org/doc";
  const std::string job = "http://ex.org/job";
  const std::string s = "http://ex.org/s";
  struct Case {
    const char* file;
    TTriples rows;
    int warnings;
  } cases[] = {
      // "{}" is a blank node of its own, as "[]" is in Turtle.
      {"empty_object.jsonld",
       {{doc, "license", "_:b0", "", ""},
        {doc, "parts", "_:b1", "", ""},
        {doc, "parts", "http://ex.org/p1", "", ""},
        {doc, "name", "Doc", "", ""}},
       0},
      // A vocabulary maps "value" and "id": two equal amounts stay two nodes.
      {"vocabulary_makes_value_and_id_properties.jsonld",
       {{"_:b0", "type", "MonetaryAmount", "", ""},
        {"_:b0", "value", "8000", "", ""},
        {"_:b0", "currency", "USD", "", ""},
        {job, "salary", "_:b0", "", ""},
        {"_:b1", "type", "MonetaryAmount", "", ""},
        {"_:b1", "value", "8000", "", ""},
        {"_:b1", "currency", "USD", "", ""},
        {job, "bonus", "_:b1", "", ""},
        {"_:b2", "id", "J-17", "", ""},
        {"_:b2", "url", "http://ex.org/j17", "", ""},
        {job, "posting", "_:b2", "", ""}},
       0},
      // Without one they name nodes and values, as in plain JSON.
      {"plain_json_value_and_id.json",
       {{"http://ex.org/ann", "name", "Ann", "", ""},
        {"http://ex.org/ann", "height", "1.70", "", "xsd:decimal"},
        {"http://ex.org/bob", "name", "Bob", "", ""},
        {"http://ex.org/ann", "friend", "http://ex.org/bob", "", ""}},
       0},
      // Each value of a graph container is a graph of its own: linked by its
      // name, its rows in it.
      {"graph_containers.jsonld",
       {{s, "claim", "_:b0", "", ""},
        {"http://ex.org/a", "value", "x", "_:b0", ""},
        {s, "claim", "_:b1", "", ""},
        {"_:b2", "value", "y", "_:b1", ""},
        {s, "byIndex", "_:b3", "", ""},
        {"_:b3", "source", "wiki", "", ""},
        {"_:b4", "value", "z", "_:b3", ""},
        {s, "byName", "http://ex.org/g1", "", ""},
        {"_:b5", "value", "w", "http://ex.org/g1", ""}},
       0},
      // Terms that only look like keywords are properties; a keyword's form
      // is no term.
      {"keyword_like_terms.jsonld",
       {{s, "at", "at", "", ""}, {s, "foo.bar", "dotted", "", ""}},
       1},
  };
  for (const auto& c : cases) {
    LoadedFile loaded(std::make_unique<TJsonLdLoader>(Fixture(c.file)));
    EXPECT_EQ(loaded.Rows(), c.rows) << c.file;
    EXPECT_EQ(loaded.Loader().WarningCount(), c.warnings) << c.file;
  }
}

TEST(JsonLdLoader, ValuesAreNoTypes) {
  LoadedFile loaded(std::make_unique<TJsonLdLoader>(Fixture("value_objects.jsonld")));
  EXPECT_EQ(loaded.types.Items(), std::vector<std::string>{});
  EXPECT_EQ(loaded.Loader().WarningCount(), 0);
}

// What is not read is warned about, at the line of its member.
TEST(JsonLdLoader, WhatIsNotReadIsWarnedAbout) {
  const std::string head = "{\n\"@id\": \"s\",\n";
  ExpectTextCases<TJsonLdLoader>(
      "case.jsonld",
      {
          {"a remote context",
           "{\n\"@context\": \"http://ex.org/c.jsonld\",\n\"@id\": \"s\", \"p\": 1\n}\n",
           {{"s", "p", "1", "", ""}},
           1},
          {"a default language",
           "{\n\"@context\": {\"@language\": \"en\"},\n\"@id\": \"s\", \"p\": \"x\"\n}\n",
           {{"s", "p", "x", "", ""}},
           1},
          {"a direction",
           head + "\"p\": {\"@value\": \"x\", \"@direction\": \"rtl\"}\n}\n",
           {{"s", "p", "x", "", ""}},
           1},
          {"an unknown keyword",
           head + "\"@annotation\": {\"@id\": \"n\", \"q\": 1}\n}\n",
           {{"n", "q", "1", "", ""}},
           1},
          {"a value outside a property", "[{\"@value\": \"x\"}]\n", {}, 1},
      });
  RecordingLog log;
  TempFolder folder;
  const std::string file =
      folder.WriteFile("lines.jsonld", head + "\"p\": 1,\n\"@annotation\": 2\n}\n");
  LoadJsonLd(file);
  EXPECT_TRUE(
      log.Has("[warn]\t" + file + ", line 4, column 1: the member '@annotation' is not read"));
}

TEST(JsonLdLoader, PrefixesTypesAndEstimate) {
  LoadedFile term(std::make_unique<TJsonLdLoader>(Fixture("context_names_a_term.jsonld")));
  EXPECT_EQ(term.prefixes.Text(), "name=http://xmlns.com/foaf/0.1/name\r\n");
  EXPECT_EQ(term.Loader().RowEstimate(), 1);
  EXPECT_FALSE(term.Loader().HasMore());

  LoadedFile aliases(std::make_unique<TJsonLdLoader>(Fixture("context_aliases.jsonld")));
  // Expanded term definitions are skipped.
  EXPECT_EQ(aliases.prefixes.Text(),
            "key=@id\r\nkind=@type\r\nname=http://xmlns.com/foaf/0.1/name\r\n");
  EXPECT_EQ(aliases.types.Items(), (std::vector<std::string>{"Person"}));

  LoadedFile types(std::make_unique<TJsonLdLoader>(Fixture("types_by_last_segment.jsonld")));
  EXPECT_EQ(types.types.Items(), (std::vector<std::string>{"Person", "Agent"}));
  EXPECT_EQ(types.Loader().RowEstimate(), 3);
}

// A file of several documents: every one is walked, whatever the layout,
// and one that does not parse is left out with a warning.
TEST(JsonLdLoader, ReadsEveryDocumentOfTheFile) {
  const TTriples abc = {{"a", "n", "1", "", ""}, {"b", "n", "2", "", ""}, {"c", "n", "3", "", ""}};
  ExpectTextCases<TJsonLdLoader>(
      "docs.json",
      {
          {"one per line, a comment between",
           "{\"@id\": \"a\", \"n\": 1}\n# note\n{\"@id\": \"b\", \"n\": 2}\n{\"@id\": \"c\", "
           "\"n\": 3}\n",
           abc, 0},
          {"several lines each",
           "{\n\"@id\": \"a\", \"n\": 1\n}\n{\n\"@id\": \"b\", \"n\": 2\n}\n{\n"
           "\"@id\": \"c\", \"n\": 3\n}\n",
           abc, 0},
          {"one after another",
           "{\"@id\": \"a\",\n \"n\": 1} {\"@id\": \"b\", \"n\": 2}\n"
           "{\"@id\": \"c\",\n \"n\": 3}\n",
           abc, 0},
          {"a line that does not parse",
           "{\"@id\": \"a\", \"n\": 1}\n{\"@id\": }\n{\"@id\": \"c\", \"n\": 3}\n",
           {abc[0], abc[2]},
           1},
          {"a document that does not parse after the first",
           "{\"@id\": \"a\",\n \"n\": 1} {\"@id\" \"b\"}\n",
           {abc[0]},
           1},
      });
}

TEST(JsonLdLoader, ALargeFileIsWalkedInBatchesOfDocuments) {
  TempFolder folder;
  std::string text;
  for (int i = 1; i <= 450; ++i)
    text += "{\"@id\": \"s" + std::to_string(i) + "\", \"n\": " + std::to_string(i) + "}\n";
  LoadedFile loaded(std::make_unique<TJsonLdLoader>(folder.WriteFile("lines.json", text)), false);
  // The estimate: 200 rows of 200 documents, 450 documents in all.
  ExpectBatchesOf200(loaded);
}

// One array is read element after element, as one object per line is.
TEST(JsonLdLoader, ALargeArrayIsWalkedInBatchesOfElements) {
  TempFolder folder;
  std::string text = "[\n";
  for (int i = 1; i <= 450; ++i) {
    const std::string n = std::to_string(i);
    // Elements of one size, so that the estimate from the first one holds.
    text += std::string(i > 1 ? ",\n" : "") + "{\"@id\": \"s" + n + "\", \"n\": " + n +
            std::string(6 - 2 * n.size(), ' ') + "}";
  }
  LoadedFile loaded(std::make_unique<TJsonLdLoader>(folder.WriteFile("array.json", text + "\n]\n")),
                    false);
  EXPECT_EQ(loaded.Rows().size(), 200u);
  EXPECT_NEAR(loaded.Loader().RowEstimate(), 450, 30); // from the first element's size
  loaded.Loader().LoadNextBatch();
  EXPECT_EQ(loaded.Rows().front(), (TTriple{"s201", "n", "201", "", ""}));
  loaded.Loader().LoadNextBatch();
  EXPECT_EQ(loaded.Rows().size(), 50u);
  EXPECT_FALSE(loaded.Loader().HasMore());
  EXPECT_EQ(loaded.Loader().WarningCount(), 0);
}

TEST(JsonLdLoader, ReloadGivesBlankNodesNewLabels) {
  LoadedFile loaded(std::make_unique<TJsonLdLoader>(Fixture("nodes_without_id.jsonld")));
  loaded.Loader().Reload();
  EXPECT_EQ(loaded.Rows(),
            (TTriples{{"_:b2", "name", "first", "", ""}, {"_:b3", "name", "second", "", ""}}));
  EXPECT_EQ(loaded.Loader().RowEstimate(), 2);
  loaded.Loader().Load(); // a new load starts the labels again
  EXPECT_EQ(loaded.Rows().back()[0], "_:b1");
}

TEST(JsonLdLoader, KeepsItsDocumentWhenTheCacheDropsIt) {
  TempFolder folder;
  const std::string file = folder.WriteFile("kept.jsonld", "{\n\"@id\": \"s\",\n\"p\": \"o\"\n}\n");
  LoadedFile loaded(std::make_unique<TJsonLdLoader>(file));
  for (int i = 0; i < 21; ++i)
    TJsonNodeCache::GetObjectReader(folder.WriteFile("other" + std::to_string(i) + ".json", "{}"));
  ASSERT_FALSE(TJsonNodeCache::IsCached(file));
  loaded.Loader().Reload();
  EXPECT_EQ(loaded.Rows(), (TTriples{{"s", "p", "o", "", ""}}));
}

// Text the other loaders warn about is warned about here the same way, at
// its line and column, and kept as written; what cannot be read at all is
// an error that names the file and the place.
TEST(JsonLdLoader, BadInputGivesRowsOrAClearError) {
  struct Case {
    const char* name;
    std::string text;
    TTriples rows;
    std::string error;                // empty: none
    std::vector<std::string> warnings; // the log's lines after the file's name
  } cases[] = {
      {"bytes that are not UTF-8",
       "{\n\"@id\": \"s\",\n\"p\": \"caf\xE9\", \"q\": \"\xFF\"\n}\n",
       {{"s", "p", "caf\xC3\xA9", "", ""}, {"s", "q", "\xC3\xBF", "", ""}},
       "",
       {", line 3, column 10: bytes that are not UTF-8 read as Windows-1252"}},
      {"an empty file", "", {}, "The document is empty.", {}},
      {"a value at the top", "42\n", {}, "maybe not a valid JSON file.", {}},
      {"numbers beyond any double are kept as written",
       "{\n\"p\": 1" + std::string(400, '0') + ",\n \"q\": [-2.5e400, 1e-400]\n}\n",
       {{"_:b0", "p", "1" + std::string(400, '0'), "", ""},
        {"_:b0", "q", "-2.5e400", "", ""},
        {"_:b0", "q", "1e-400", "", ""}},
       "",
       {", line 2, column 6: a number beyond the range of a double is kept as written",
        ", line 3, column 8: a number beyond the range of a double is kept as written"}},
      {"lone surrogate halves stay as written",
       "{\n\"p\": \"a\\uD800b\", \"q\": \"\\udc00\\uD83D\\uDE00\"\n}\n",
       {{"_:b0", "p", "a\\uD800b", "", ""}, {"_:b0", "q", "\\udc00\xF0\x9F\x98\x80", "", ""}},
       "",
       {", line 2, column 8: escape of a code point that is no character",
        ", line 2, column 24: escape of a code point that is no character"}},
      {"NUL is no character of a text",
       "{\n\"p\": \"a\\u0000b\",\n\"q\\u0000\": 1\n}\n",
       {{"_:b0", "p", "a\\u0000b", "", ""}, {"_:b0", "q\\u0000", "1", "", ""}},
       "",
       {", line 2, column 8: the escape of the character NUL is kept as written",
        ", line 3, column 3: the escape of the character NUL is kept as written"}},
      {"an object where the subject belongs",
       "{\n\"@id\": {\"a\": 1},\n\"p\": 1\n}\n",
       {{"_:b1", "a", "1", "", ""}, {"_:b0", "p", "1", "", ""}}, // the object is a node too
       "",
       {", line 2, column 1: a node's name must be a text, not an object or array; the node is "
        "read as a blank node"}},
      // Found by the fuzzer (RapidJSON's empty parse stack under clang's
      // checks): a node without properties gives no row, whatever its id.
      {"a boolean where the subject belongs, and nothing else",
       testsupport::FuzzRegression("jsonld/id-true-rapidjson-stack.jsonld"),
       {},
       "",
       {}},
  };
  TempFolder folder;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const std::string file = folder.WriteFile("bad" + std::to_string(i) + ".jsonld", c.text);
    RecordingLog log;
    TTriples rows;
    const std::string error = MessageOf([&] { rows = LoadJsonLd(file); });
    EXPECT_EQ(rows, c.rows) << c.name;
    if (c.error.empty())
      EXPECT_EQ(error, "(no error)") << c.name;
    else
      EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(log.Count("[warn]\t"), static_cast<int>(c.warnings.size())) << c.name;
    for (const std::string& warning : c.warnings)
      EXPECT_TRUE(log.Has("[warn]\t" + file + warning)) << c.name << ": " << warning;
  }
}

TEST(JsonLdLoader, DeepNestingRaisesAnErrorInsteadOfExhaustingTheStack) {
  TempFolder folder;
  const auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
      text += "{\"a\":";
    return text + "\"x\"" + std::string(static_cast<size_t>(depth), '}');
  };
  // Objects of objects down to the limit: the innermost node's row, and
  // its link from the document's node under a compound predicate.
  const TTriples rows =
      LoadJsonLd(folder.WriteFile("deepest.jsonld", nested(TJsonLdLoader::kMaxDepth - 1)));
  std::string compound = "a";
  for (int i = 0; i < TJsonLdLoader::kMaxDepth - 3; ++i)
    compound += "_a";
  EXPECT_EQ(rows, (TTriples{{"_:b1", "a", "x", "", ""}, {"_:b0", compound, "_:b1", "", ""}}));

  // Deeper, the document does not parse: the error names the file and the
  // place where the limit is passed.
  const auto expected = [](const std::string& file, int column) {
    return "JSON error in " + file + " at line 1, column " + std::to_string(column) +
           ": Values nested deeper than 1000 levels.";
  };
  const std::string tooDeep = folder.WriteFile("too_deep.jsonld", nested(TJsonLdLoader::kMaxDepth));
  EXPECT_EQ(MessageOf([&] { LoadJsonLd(tooDeep); }), expected(tooDeep, 4996));
  // Far deeper: the parser does not recurse either.
  const std::string arrays = folder.WriteFile(
      "arrays.jsonld", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
  EXPECT_EQ(MessageOf([&] { LoadJsonLd(arrays); }), expected(arrays, 1004));

  // Keywords that nest without a member of their own are counted too.
  const auto repeated = [](const std::string& open, const std::string& inner,
                           const std::string& close) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
      text += open;
    text += inner;
    for (int i = 0; i < 5000; ++i)
      text += close;
    return text;
  };
  for (const std::string& text : {
           repeated("{\"@reverse\": {\"p\": ", "\"x\"", "}}"),
           repeated("{\"@nest\": ", "{\"p\": 1}", "}"),
           "{\"@id\": \"s\", \"p\": {\"@list\": " + repeated("[", "1", "]") + "}}",
           "{\"@id\": \"s\", \"p\": {\"@type\": \"@json\", \"@value\": " + repeated("[", "1", "]") +
               "}}",
       }) {
    const std::string file = folder.WriteFile("keywords.jsonld", text);
    const std::string message = MessageOf([&] { LoadJsonLd(file); });
    EXPECT_TRUE(message.starts_with("JSON error in " + file + " at line 1, column ")) << message;
    EXPECT_TRUE(message.ends_with(": Values nested deeper than 1000 levels.")) << message;
  }
}

namespace {

// text, then count times open, inner, count times close.
std::string Nest(const std::string& text, const std::string& open, const std::string& inner,
                 const std::string& close, int count, const std::string& after = "") {
  std::string nested = text;
  for (int i = 0; i < count; ++i)
    nested += open;
  nested += inner;
  for (int i = 0; i < count; ++i)
    nested += close;
  return nested + after;
}

// Every way a JSON-LD document nests, depth levels deep (more or less).
std::vector<std::pair<std::string, std::string>> NestingsOf(int depth) {
  const std::string node = "{\"@id\": \"s\", \"p\": ";
  return {
      {"objects", Nest("", "{\"a\":", "\"x\"", "}", depth)},
      {"arrays", Nest(node, "[", "1", "]", depth, "}")},
      {"reverse", Nest("", "{\"@reverse\": {\"p\": ", "\"x\"", "}}", depth / 2)},
      {"nest", Nest("", "{\"@nest\": ", "{\"p\": 1}", "}", depth)},
      {"included", Nest("", "{\"@included\": ", "{\"p\": 1}", "}", depth)},
      {"graph", Nest("", "{\"@graph\": ", "{\"p\": 1}", "}", depth)},
      {"list", Nest(node + "{\"@list\": ", "[", "1", "]", depth - 3, "}}")},
      {"lists of lists", Nest(node + "{\"@list\": [", "{\"@list\": [", "1", "]}", depth / 2 - 2, "]}}")},
      {"json", Nest(node + "{\"@type\": \"@json\", \"@value\": ", "[", "1", "]", depth - 3, "}}")},
      {"sets", Nest(node, "{\"@set\": [", "1", "]}", depth / 2 - 1, "}")},
      {"context @type", Nest("{\"@context\": {\"t\": {\"@type\": ", "[", "\"@id\"", "]", depth - 4,
                             "}}, \"t\": 1}")},
      {"context @container", Nest("{\"@context\": {\"t\": {\"@container\": ", "[", "\"@list\"", "]",
                                  depth - 4, "}}, \"t\": [1]}")},
      {"nested contexts", Nest("", "{\"@context\": ", "{}", "}", depth, "")},
  };
}

// Runs work on a thread of its own with the given stack.
void OnThread(size_t stack, const std::function<void()>& work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, stack);
  pthread_t thread;
  auto* task = new std::function<void()>(work);
  ASSERT_EQ(pthread_create(
                &thread, &attributes,
                [](void* argument) -> void* {
                  std::unique_ptr<std::function<void()>> run(
                      static_cast<std::function<void()>*>(argument));
                  (*run)();
                  return nullptr;
                },
                task),
            0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

} // namespace

// The parser refuses what nests deeper than the limit, in whatever member:
// no walk of a document (contexts included) goes deeper, and one as deep
// as allowed is walked on a thread with the least stack a thread gets by
// default (2 MiB), as the batch loaded ahead is.
TEST(JsonLdLoader, EveryNestingIsGuardedOnEveryThread) {
  TempFolder folder;
  for (const auto& [what, text] : NestingsOf(TJsonLdLoader::kMaxDepth - 2)) {
    const std::string file = folder.WriteFile("deepest.jsonld", text);
    std::string error = "(not run)";
    OnThread(2 * 1024 * 1024, [&] { error = MessageOf([&] { LoadJsonLd(file); }); });
    EXPECT_EQ(error, "(no error)") << what;
  }
  for (const auto& [what, text] : NestingsOf(200'000)) {
    const std::string file = folder.WriteFile("too_deep.jsonld", text);
    std::string error;
    OnThread(2 * 1024 * 1024, [&] { error = MessageOf([&] { LoadJsonLd(file); }); });
    EXPECT_TRUE(error.ends_with(": Values nested deeper than 1000 levels.")) << what << ": "
                                                                              << error;
  }
  // Found by a hostile user: 200,000 arrays in a term definition crashed
  // the run (and the thread of a batch loaded ahead).
  for (const char* name : {"jsonld/deep-type-array-in-a-context.jsonld",
                           "jsonld/deep-container-array-in-a-context.jsonld"}) {
    const std::string file = folder.WriteFile("regression.jsonld", FuzzRegression(name));
    EXPECT_NE(MessageOf([&] { LoadJsonLd(file); }).find("Values nested deeper than 1000 levels."),
              std::string::npos)
        << name;
  }
}

// A document of a file that holds several that cannot be read is left out
// with a warning at its place; the documents after it are read, whether the
// file is read whole or batch by batch.
TEST(JsonLdLoader, ADocumentTooDeepIsLeftOutAndTheRestIsRead) {
  TempFolder folder;
  const std::string file =
      folder.WriteFile("lines.jsonld", FuzzRegression("jsonld/deep-element-between-others.jsonld"));
  const TTriples expected = {{"http://ex.org/a", "http://ex.org/p", "1", "", ""},
                             {"http://ex.org/c", "http://ex.org/p", "3", "", ""}};
  for (const bool whole : {true, false}) {
    RecordingLog log;
    LoadedFile loaded(std::make_unique<TJsonLdLoader>(file), whole);
    TTriples rows = loaded.Rows();
    while (loaded.Loader().HasMore()) {
      loaded.Loader().LoadNextBatch();
      const TTriples more = loaded.Rows();
      rows.insert(rows.end(), more.begin(), more.end());
    }
    EXPECT_EQ(rows, expected) << whole;
    EXPECT_EQ(loaded.Loader().WarningCount(), 1) << whole;
    EXPECT_EQ(log.Count("[warn]\t" + file + ", line 2, column 1026: JSON error: Values nested "
                        "deeper than 1000 levels. The rest of the object is left out."),
              1)
        << whole << ": " << (log.lines.empty() ? "" : log.lines.back());
  }
}

