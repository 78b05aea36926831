// RDF/XML over small fixture files.
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "platform/Exception.h"
#include "rdf/URdfIri.h"
#include "rdf/UXmlDocCache.h"
#include "rdf/UXmlLoader.h"
#include "support/ErrorMessage.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// Namespace IRIs for building expected predicates: unlike the Turtle loader's prefixed column
// names, this loader keeps predicates as full IRIs.
const std::string kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
const std::string kFoaf = "http://xmlns.com/foaf/0.1/";
// Ends in '#', so ex:p in a document built by Document expands to this IRI followed by "p".
const std::string kEx = "http://ex.org/terms#";
const std::string Ann = "http://ex.org/ann";

// An RDF/XML document around the given descriptions.
std::string Document(const std::string& descriptions) {
  // Wraps the given descriptions in an XML declaration and an rdf:RDF root that declares the rdf
  // and ex namespaces, so each warning case has to supply only the markup under test.
  return "<?xml version=\"1.0\"?>\n<rdf:RDF xmlns:rdf=\"" + kRdf + "\" xmlns:ex=\"" + kEx +
         "\">\n" + descriptions + "\n</rdf:RDF>\n";
}

} // namespace

// A mixed fixture that checks the row shape end to end. Objects of one subject and predicate are
// joined with ','. rdf:ID becomes the file's IRI plus a fragment. An unnamed description gets a
// generated label like _:genid1, while rdf:nodeID keeps its own label, as in _:n1.
TEST(XmlLoader, DescriptionsBecomeRows) {
  const std::string file = Fixture("descriptions.rdf");
  // Reads the whole file, so every row is present before the checks below.
  LoadedFile loaded(std::make_unique<TXmlLoader>(file));
  const std::string foaf = "http://xmlns.com/foaf/0.1/";
  EXPECT_EQ(
      loaded.Rows(),
      (TTriples{
          {"http://ex.org/ann", foaf + "name", "Ann", "", ""},
          {"http://ex.org/ann", foaf + "knows", "http://ex.org/bob,http://ex.org/cy", "", ""},
          {"http://ex.org/ann", "http://www.w3.org/1999/02/22-rdf-syntax-ns#type", foaf + "Person",
           "", ""},
          {"http://ex.org/ann", "http://inner.org/nick", "annie", "", ""},
          // rdf:ID names a fragment of the document; xml:lang extends the predicate
          {FileIri(file) + "#x", "name_en", "Ex & co", "", "en"},
          {"_:genid1", "http://www.w3.org/1999/02/22-rdf-syntax-ns#type", foaf + "Person", "", ""},
          {"_:genid1", foaf + "name", "no attributes: a blank node", "", ""},
          {"_:n1", foaf + "age", "42", "", "http://www.w3.org/2001/XMLSchema#int"},
      }));
  // Two rdf:type rows name foaf:Person, yet it is listed once, so the collected types hold no
  // duplicates.
  EXPECT_EQ(loaded.types.Items(), (std::vector<std::string>{foaf + "Person"}));
  // Prefixes come from the document's xmlns declarations and map each name to its namespace IRI.
  EXPECT_EQ(loaded.prefixes.Value("foaf"), foaf);
  // The reference form of dynamic_cast throws std::bad_cast if the loader is of another class, so
  // this line also checks which loader LoadedFile holds.
  const auto& xml = dynamic_cast<TXmlLoader&>(loaded.Loader());
  EXPECT_EQ(xml.ElementsRead(), 4);
  EXPECT_EQ(loaded.Loader().WarningCount(), 0);
}

// One small file per construct, with its rows.
TEST(XmlLoader, Constructs) {
  // The namespace that the expected XMLLiteral for parse_type_literal.rdf declares on its copied
  // <p> element.
  const std::string xhtml = "http://www.w3.org/1999/xhtml";
  // Pairs a fixture with the rows it must give, in order.
  struct Case {
    const char* file;
    TTriples rows;
  } cases[] = {
      {"typed_node.rdf",
       {{Ann, kRdf + "type", kFoaf + "Person", "", ""}, {Ann, kFoaf + "name", "Ann", "", ""}}},
      {"property_attributes.rdf",
       {{Ann, kFoaf + "name", "Ann", "", ""},
        {Ann, kFoaf + "nick", "annie", "", ""},
        {Ann, kRdf + "type", kFoaf + "Person", "", ""}}},
      // A nested blank node is flattened; a nested named one is a subject.
      {"nested_description.rdf",
       {{Ann, "address_city", "Oslo", "", ""},
        {Ann, "address_street", "Main", "", ""},
        {"http://ex.org/bob", kRdf + "type", kFoaf + "Person", "", ""},
        {"http://ex.org/bob", kFoaf + "name", "Bob", "", ""},
        {Ann, kFoaf + "knows", "http://ex.org/bob", "", ""}}},
      // An empty resource is a blank node of its own.
      {"parse_type_resource.rdf",
       {{Ann, "address_city", "Oslo", "", ""},
        {Ann, "office_city", "Bergen", "", ""},
        {Ann, kEx + "pending", "_:genid1", "", ""}}},
      {"parse_type_literal.rdf",
       {{"http://ex.org/doc", kEx + "body",
         "<p xmlns=\"" + xhtml + "\" class=\"a\" id=\"b\">Hi &amp; <b>there</b><br></br></p>", "",
         kRdf + "XMLLiteral"},
        {"http://ex.org/doc", kEx + "note", "a <ex:em xmlns:ex=\"" + kEx + "\">b</ex:em>", "",
         kRdf + "XMLLiteral"}}},
      {"parse_type_collection.rdf",
       {{"http://ex.org/bob", kEx + "age", "7", "", ""},
        {"_:genid1", kEx + "name", "anonymous", "", ""},
        {"http://ex.org/course", kEx + "students", "http://ex.org/ann,http://ex.org/bob,_:genid1",
         "", ""},
        {"http://ex.org/course", kEx + "teachers", kRdf + "nil", "", ""}}},
      {"resources_and_node_ids.rdf",
       {{Ann, kFoaf + "knows", "http://ex.org/bob,_:friend", "", ""},
        {"_:friend", kFoaf + "name", "Cy", "", ""}}},
      {"container_items.rdf",
       {{"http://ex.org/steps", kRdf + "type", kRdf + "Seq", "", ""},
        {"http://ex.org/steps", kRdf + "_1", "one", "", ""},
        {"http://ex.org/steps", kRdf + "_2", "http://ex.org/two", "", ""},
        {"http://ex.org/steps", kRdf + "_5", "five", "", ""},
        {"http://ex.org/steps", kRdf + "_3", "three", "", ""}}},
      {"xml_base.rdf",
       {{"http://ex.org/dir/a", kEx + "link", "http://ex.org/b", "", ""},
        {"http://ex.org/dir/a", kEx + "self", "http://ex.org/dir/", "", ""},
        {"http://other.org/x#c", kEx + "link", "http://other.org/x#d", "", ""}}},
      // A language extends the predicate's short name and is the datatype.
      {"languages_and_datatypes.rdf",
       {{Ann, "label_en", "Ann,Annie", "", "en"},
        {Ann, "label_de", "Anna", "", "de"},
        {Ann, kEx + "label", "plain", "", ""},
        {Ann, kEx + "age", "42", "", "http://www.w3.org/2001/XMLSchema#integer"}}},
      {"inner_namespaces.rdf",
       {{Ann, kFoaf + "name", "Ann", "", ""}, {Ann, kEx + "nick", "annie", "", ""}}},
      {"reified_property.rdf",
       {{Ann, kEx + "age", "42", "", ""},
        {"http://ex.org/doc#claim", kRdf + "type", kRdf + "Statement", "", ""},
        {"http://ex.org/doc#claim", kRdf + "subject", Ann, "", ""},
        {"http://ex.org/doc#claim", kRdf + "predicate", kEx + "age", "", ""},
        {"http://ex.org/doc#claim", kRdf + "object", "42", "", ""}}},
      // A literal keeps its own text whole; blanks between elements are no text.
      {"literal_white_space.rdf",
       {{"http://ex.org/lang", kEx + "synonym", " Programming languages", "", ""},
        {"http://ex.org/lang", kEx + "definition", "A language\nfor programs.\n", "", ""},
        {"http://ex.org/lang", kEx + "blank", "   ", "", ""},
        {"http://ex.org/lang", kEx + "empty", "", "", ""},
        {"http://ex.org/lang", kEx + "typed", "  padded  ", "",
         "http://www.w3.org/2001/XMLSchema#string"},
        {"http://ex.org/lang", kEx + "link", "http://ex.org/other", "", ""}}},
      // Without rdf:RDF the root is the one description.
      {"root_is_a_description.rdf",
       {{"http://ex.org/book1", kRdf + "type", kEx + "Book", "", ""},
        {"http://ex.org/book1", kEx + "title", "Dogs in Hats", "", ""}}},
  };
  // Each construct gets a fresh loader, so blank-node labels start again at _:genid1 in every
  // file.
  for (const auto& c : cases) {
    LoadedFile loaded(std::make_unique<TXmlLoader>(Fixture(c.file)));
    EXPECT_EQ(loaded.Rows(), c.rows) << c.file;
    // A well-formed construct must load without a single warning; the warning cases follow in the
    // next test.
    EXPECT_EQ(loaded.Loader().WarningCount(), 0) << c.file;
  }
}

// Types are the objects of rdf:type rows, flattened ones too.
TEST(XmlLoader, TypesAndPrefixes) {
  // The foaf:Person type comes from a typed node element rather than an explicit rdf:type
  // property.
  LoadedFile typed(std::make_unique<TXmlLoader>(Fixture("typed_node.rdf")));
  EXPECT_EQ(typed.types.Items(), (std::vector<std::string>{kFoaf + "Person"}));
  // Here the type sits on a nested description, which must still be collected.
  LoadedFile nested(std::make_unique<TXmlLoader>(Fixture("nested_description.rdf")));
  EXPECT_EQ(nested.types.Items(), (std::vector<std::string>{kFoaf + "Person"}));
  LoadedFile based(std::make_unique<TXmlLoader>(Fixture("xml_base.rdf")));
  EXPECT_EQ(based.prefixes.Value("ex"), kEx);
  // The document's xml:base is kept among the prefixes under the key "xml:base", next to the
  // namespace names.
  EXPECT_EQ(based.prefixes.Value("xml:base"), "http://ex.org/dir/");
}

// What the grammar does not allow is read as far as it makes sense, and
// warned about; what cannot be read is left out with a warning.
TEST(XmlLoader, WhatIsNotReadIsWarnedAbout) {
  // The opening and closing tags of a description about S, reused by most cases below.
  const std::string s = "<rdf:Description rdf:about=\"http://ex.org/s\">";
  const std::string end = "</rdf:Description>";
  const std::string S = "http://ex.org/s";
  // Every case expects exactly one warning, and some still give rows. When a description has both
  // rdf:nodeID and rdf:about, the nodeID label _:a is the subject. rdf:aboutEach and an attribute
  // without a namespace give no rows.
  ExpectTextCases<TXmlLoader>(
      "case.rdf",
      {
          {"rdf:aboutEach",
           Document("<rdf:Description rdf:aboutEach=\"#x\"><ex:p>1</ex:p>" + end),
           {},
           1},
          {"rdf:bagID",
           Document("<rdf:Description rdf:about=\"http://ex.org/s\" rdf:bagID=\"b\">"
                    "<ex:p>1</ex:p>" +
                    end),
           {{S, kEx + "p", "1", "", ""}},
           1},
          {"a syntax name as a description",
           Document("<rdf:li/>" + s + "<ex:p>1</ex:p>" + end),
           {{S, kEx + "p", "1", "", ""}},
           1},
          {"rdf:Description as a property",
           Document(s + "<rdf:Description/><ex:p>1</ex:p>" + end),
           {{S, kEx + "p", "1", "", ""}},
           1},
          {"rdf:li as an attribute",
           Document("<ex:T rdf:about=\"http://ex.org/s\" rdf:li=\"1\"/>"),
           {{S, kRdf + "type", kEx + "T", "", ""}},
           1},
          {"an rdf:ID that is no XML name",
           Document("<rdf:Description rdf:ID=\"1a\" xml:base=\"http://ex.org/\"><ex:p>1</ex:p>" +
                    end),
           {{"http://ex.org/#1a", kEx + "p", "1", "", ""}},
           1},
          {"an rdf:ID used twice",
           Document("<rdf:Description rdf:ID=\"a\" xml:base=\"http://ex.org/\"/>"
                    "<rdf:Description rdf:ID=\"a\" xml:base=\"http://ex.org/\"><ex:p>1</ex:p>" +
                    end),
           {{"http://ex.org/#a", kEx + "p", "1", "", ""}},
           1},
          {"two names of one description",
           Document(
               "<rdf:Description rdf:nodeID=\"a\" rdf:about=\"http://ex.org/s\"><ex:p>1</ex:p>" +
               end),
           {{"_:a", kEx + "p", "1", "", ""}},
           1},
          {"rdf:resource beside rdf:parseType",
           Document(s + "<ex:p rdf:parseType=\"Literal\" rdf:resource=\"http://ex.org/o\"/>" + end),
           {{S, kEx + "p", "", "", kRdf + "XMLLiteral"}},
           1},
          {"rdf:resource beside rdf:nodeID",
           Document(s + "<ex:p rdf:resource=\"http://ex.org/o\" rdf:nodeID=\"n\"/>" + end),
           {{S, kEx + "p", "http://ex.org/o", "", ""}},
           1},
          {"text beside the properties",
           Document(s + "loose<ex:p>1</ex:p>" + end),
           {{S, kEx + "p", "1", "", ""}},
           1},
          {"an attribute without a namespace",
           Document("<rdf:Description rdf:about=\"http://ex.org/s\" p=\"1\" xmlns:q=\"x\"/>"),
           {},
           1},
          {"a property without a namespace",
           Document(s + "<p>1</p>" + end),
           {{S, "p", "1", "", ""}},
           1},
          {"two descriptions in one property",
           Document(s +
                    "<ex:p><rdf:Description rdf:about=\"http://ex.org/a\"/>"
                    "<rdf:Description rdf:about=\"http://ex.org/b\"/></ex:p>" +
                    end),
           {{S, kEx + "p", "http://ex.org/a", "", ""}},
           1},
          {"text between descriptions",
           Document("loose" + s + "<ex:p>1</ex:p>" + end),
           {{S, kEx + "p", "1", "", ""}},
           1},
      });
}

// Each of three inputs must throw: 300 nested property and description pairs, bytes that are not
// XML, and a description that is never closed.
TEST(XmlLoader, DeepNestingAndBrokenDocumentsEndWithAClearError) {
  std::string deep;
  for (int i = 0; i < 300; ++i)
    deep += "<ex:p><rdf:Description>";
  for (int i = 0; i < 300; ++i)
    deep += "</rdf:Description></ex:p>";
  TempFolder folder;
  for (const std::string& text :
       {Document("<rdf:Description>" + deep + "</rdf:Description>"),
        std::string("\x01\xFF\x7F<<>>&&\x00random"), Document("<rdf:Description>")}) {
    // Every input is written to the same path, overwriting the one before, so all the messages
    // name the same file.
    const std::string file = folder.WriteFile("bad.rdf", text);
    try {
      LoadedFile loaded(std::make_unique<TXmlLoader>(file));
      // Reached only when construction does not throw, which would make the case a failure.
      ADD_FAILURE() << text.substr(0, 40) << " loaded";
    } catch (const Exception& e) {
      // The message must begin with "XML error in ", the path and a colon, whatever went wrong.
      EXPECT_TRUE(e.Message().starts_with("XML error in " + file + ": ")) << e.Message();
    }
  }
}

// A fault after the first batch is raised when its batch is read.
// A file cut short fails the same way whether it is read whole or batch by
// batch: at its load, with the parser's message and line, before any of
// its rows is taken (a batch further on never fails on its own).
TEST(XmlLoader, AFaultAnywhereFailsTheFileTheSameAtEverySize) {
  // Enough descriptions to go past the first batch of 200, each on its own line.
  std::string descriptions;
  for (int i = 1; i <= 250; ++i)
    descriptions += "<rdf:Description rdf:about=\"http://ex.org/s" + std::to_string(i) +
                    "\"><ex:n>" + std::to_string(i) + "</ex:n></rdf:Description>\n";
  TempFolder folder;
  const std::string text = Document(descriptions);
  const std::string file =
      folder.WriteFile("broken.rdf", text.substr(0, text.size() - 60)); // cut in description 250
  std::string messages[2];
  // A bool index stores the message from reading batch by batch in slot 0 and the one from reading
  // the whole file in slot 1.
  for (const bool whole : {true, false}) {
    // The lambda only constructs the loader, so any failure must come at load time and not on a
    // later batch.
    messages[whole] = MessageOf([&] { LoadedFile loaded(std::make_unique<TXmlLoader>(file), whole); });
    EXPECT_TRUE(messages[whole].starts_with("XML error in " + file + ": ")) << messages[whole];
    // The parser's line number, 252, is the line of the cut description as worked out above.
    EXPECT_NE(messages[whole].find("(line 252)"), std::string::npos) << messages[whole];
  }
  // Both ways of reading must fail with the very same text.
  EXPECT_EQ(messages[0], messages[1]);
}

// Reload must restart the blank-node counter, so _:genid1 in the collection keeps its label and
// the rows compare equal.
TEST(XmlLoader, ReloadGivesBlankNodesTheSameLabels) {
  LoadedFile loaded(std::make_unique<TXmlLoader>(Fixture("parse_type_collection.rdf")));
  const TTriples first = loaded.Rows();
  loaded.Loader().Reload();
  EXPECT_EQ(loaded.Rows(), first);
}

// The entity's content must not appear in the value: the one row's object is "[]".
TEST(XmlLoader, NoExternalEntityIsRead) {
  LoadedFile loaded(std::make_unique<TXmlLoader>(Fixture("external_entity.rdf")));
  const TTriples rows = loaded.Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][2], "[]");
  // The existing comment below names why a warning is required, so at least one must be counted.
  EXPECT_GE(loaded.Loader().WarningCount(), 1); // the entity is not silently dropped
}

// The parser takes no text of more than 10,000,000 bytes: the run ends with
// an error that says so, not with a bare "parse error".
TEST(XmlLoader, ATextBeyondTheParsersLimitIsNamedInTheError) {
  TempFolder folder;
  const std::string file = folder.WriteFile(
      "huge.rdf", Document("<rdf:Description rdf:about=\"http://ex.org/s\"><ex:p>" +
                           std::string(10'000'001, 'x') + "</ex:p></rdf:Description>"));
  try {
    LoadedFile loaded(std::make_unique<TXmlLoader>(file));
    ADD_FAILURE() << "loaded";
  } catch (const Exception& e) {
    // The message must name the size limit right after the file prefix, not a general parse
    // failure.
    EXPECT_TRUE(
        e.Message().starts_with("XML error in " + file + ": a text of more than 10,000,000 bytes"))
        << e.Message();
  }
}

// Both fixtures must throw, and the message must contain "XML error in " somewhere.
TEST(XmlLoader, BadDocumentsRaiseTheParsersMessage) {
  for (const char* file : {"entity_bomb.rdf", "not_well_formed.rdf"}) {
    try {
      LoadedFile loaded(std::make_unique<TXmlLoader>(Fixture(file)));
      ADD_FAILURE() << file << " loaded";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find("XML error in "), std::string::npos) << e.Message();
    }
  }
}

// 450 descriptions in batches of 200 give 200, 200 and 50; ExpectBatchesOf200 receives the
// namespace that prefixes the subjects.
TEST(XmlLoader, BatchesOf200Descriptions) {
  TempFolder folder;
  // The text starts at the root element with no XML declaration, which must still be accepted.
  std::string text = "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                     "xmlns:ex=\"http://ex.org/\">\n";
  for (int i = 1; i <= 450; ++i)
    text += "<rdf:Description rdf:about=\"http://ex.org/s" + std::to_string(i) + "\"><ex:n>" +
            std::to_string(i) + "</ex:n></rdf:Description>\n";
  text += "</rdf:RDF>\n";
  LoadedFile loaded(std::make_unique<TXmlLoader>(folder.WriteFile("many.rdf", text)), false);
  ExpectBatchesOf200(loaded, "http://ex.org/");
}

// A root that is not rdf:RDF but holds descriptions (whichever of its
// children is the first to look like one) is streamed the same way, not
// read whole.
TEST(XmlLoader, ARootThatHoldsDescriptionsIsStreamedLikeRdfRdf) {
  TempFolder folder;
  // ex:note is a child with no attributes that still counts as a description, and it comes before
  // the items.
  std::string text = "<ex:Catalog xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                     "xmlns:ex=\"http://ex.org/\">\n<ex:note>no description</ex:note>\n";
  for (int i = 1; i <= 450; ++i)
    text += "<ex:Item rdf:about=\"http://ex.org/s" + std::to_string(i) + "\"><ex:n>" +
            std::to_string(i) + "</ex:n></ex:Item>\n";
  text += "</ex:Catalog>\n";
  LoadedFile loaded(std::make_unique<TXmlLoader>(folder.WriteFile("catalog.xml", text)), false);
  // The note is a blank node of its type; each item gives a type and a value.
  TTriples rows = loaded.Rows();
  // The first batch of 200 descriptions is the note, giving one row, plus items s1 to s199 at two
  // rows each: 1 + 398 = 399.
  ASSERT_EQ(rows.size(), 1u + 2 * 199);
  // Row 0 belongs to the note, so s1's type row is at index 1, with the element name as the type.
  EXPECT_EQ(rows[1], (TTriple{"http://ex.org/s1", kRdf + "type", "http://ex.org/Item", "", ""}));
  ASSERT_TRUE(loaded.Loader().HasMore());
  loaded.Loader().LoadNextBatch();
  // The second batch begins where the first stopped, at item s200.
  EXPECT_EQ(loaded.Rows().front()[0], "http://ex.org/s200");
  loaded.Loader().LoadNextBatch();
  // After the third batch, s400 to s450, the last row belongs to s450 and nothing remains.
  EXPECT_EQ(loaded.Rows().back()[0], "http://ex.org/s450");
  EXPECT_FALSE(loaded.Loader().HasMore());
}

// Reading 22 distinct files through the static cache drops the first one added and keeps the other
// 21.
TEST(XmlDocCache, HoldsAtMost21OutlinesAndDropsTheFirstAdded) {
  TempFolder folder;
  std::vector<std::string> files;
  // "<r/>" is the smallest well-formed document; an outline of it is enough to occupy a slot in
  // the cache.
  for (int i = 0; i < 22; ++i)
    files.push_back(folder.WriteFile("d" + std::to_string(i) + ".rdf", "<r/>"));
  for (const auto& file : files)
    TXmlDocCache::GetOutline(file);
  // files[0] was added first, so the 22nd file pushes it out.
  EXPECT_FALSE(TXmlDocCache::IsCached(files[0]));
  EXPECT_TRUE(TXmlDocCache::IsCached(files[1]));
  EXPECT_TRUE(TXmlDocCache::IsCached(files[21]));
}
