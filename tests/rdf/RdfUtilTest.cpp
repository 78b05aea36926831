/*
 * Tests the free RDF helpers. They cover picking a format by file extension, short names from IRIs
 * and prefixed names, the file name inside an IRI, stripping brackets and comments, prefix
 * expansion through a loader, relative IRI resolution and file IRIs. Most checks run over case
 * tables and stream the input on failure, so a failing line names its case.
 */
#include "rdf/URdfUtil.h"

#include <gtest/gtest.h>

#include "rdf/URdfIri.h"
#include "rdf/URdfLoader.h"

// Matching ignores case ("TTL"). Several extensions share one format (json and jsonld, rdf and
// owl, html and svg). A missing or unknown extension yields an empty format.
TEST(RdfUtil, FormatsByExtension) {
  struct Case {
    const char* file;
    const char* format;
  } cases[] = {
      {"data.TTL", "turtle"},  {"data.n3", "n3"},
      {"data.nt", "ntriples"}, {"a.ntriples", "ntriples"},
      {"a.nq", "nquads"},      {"data.json", "jsonld"},
      {"a.jsonld", "jsonld"},  {"a.rdf", "xml"},
      {"a.owl", "xml"},        {"data", ""},
      {"data.txt", ""},     {"a.trix", "trix"},
      {"a.html", "rdfa"},      {"a.svg", "rdfa"},
      {"a.trig", "trig"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetRdfFormat(c.file), c.format) << c.file;
}

// The cases cover a bracketed IRI and one ending in "#type". A prefixed name turns its ':' into
// '_', while an empty prefix just loses the colon. A language tag drops its '@'. A host with a
// port turns that colon into '_' and keeps its path. Empty text stays empty.
TEST(RdfUtil, ShortNames) {
  struct Case {
    const char* text;
    const char* name;
  } cases[] = {
      {"<http://xmlns.com/foaf/0.1/name>", "name"},
      {"http://www.w3.org/1999/02/22-rdf-syntax-ns#type", "type"},
      {"rdf:type", "rdf_type"},
      {"http://h:8080/x", "h_8080/x"},
      {":name", "name"},
      {"@en", "en"},
      {"https://ex.org/a/b", "b"},
      {"a", "a"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetShortName(c.text), c.name) << c.text;
}

TEST(RdfUtil, IriFileNamesBracketsAndComments) {
  // GetIriFileName takes the part after '#' or the last '/', without an ".owl" extension, and
  // returns plain text unchanged.
  EXPECT_EQ(GetIriFileName("http://ex.org/vocab#Person"), "Person");
  EXPECT_EQ(GetIriFileName("http://ex.org/types/Bird.owl"), "Bird");
  EXPECT_EQ(GetIriFileName("Plain"), "Plain");
  EXPECT_EQ(StripAngleBrackets("<http://x/y>"), "http://x/y");
  EXPECT_EQ(StripAngleBrackets("ex:b"), "ex:b");
  // StripAngleBrackets returns only the first bracketed IRI and leaves unbracketed text alone.
  EXPECT_EQ(StripAngleBrackets("<a> <b>"), "a");
  // RemoveLineComment drops a '#' comment after a statement together with the space before it. It
  // keeps a '#' inside an IRI, and a line that is only a comment.
  EXPECT_EQ(RemoveLineComment("ex:a ex:b ex:c . # note"), "ex:a ex:b ex:c .");
  EXPECT_EQ(RemoveLineComment("<http://x/y#z> ex:b ex:c ."), "<http://x/y#z> ex:b ex:c .");
  EXPECT_EQ(RemoveLineComment("# whole line"), "# whole line");
}

namespace {

// A loader whose loading steps do nothing, so that only the prefix handling inherited from
// TRdfLoader is exercised.
class TNoLoader : public TRdfLoader {
public:
  TNoLoader() : TRdfLoader("none") {}
  void Load() override {}
  bool HasMore() override { return false; }
  void LoadNextBatch() override {}
  void Reload() override {}
};

} // namespace

TEST(RdfLoader, ExpandPrefixExpandsOnlyAPrefixedName) {
  TNameValueList prefixes;
  prefixes.SetValue("ex", "http://ex.org/");
  prefixes.SetValue("foaf", "http://xmlns.com/foaf/0.1/");
  // Maps "p" so that the "p:" inside "http:" would expand if prefixes were matched anywhere in the
  // text.
  prefixes.SetValue("p", "http://ex.org/prop/"); // "p:" occurs in "http:"
  TNoLoader loader;
  loader.SetPrefixes(&prefixes);
  EXPECT_EQ(loader.ExpandPrefix("ex:a"), "http://ex.org/a");
  EXPECT_EQ(loader.ExpandPrefix("foaf:name"), "http://xmlns.com/foaf/0.1/name");
  // Only a prefixed name is expanded, never a prefix inside another text.
  EXPECT_EQ(loader.ExpandPrefix("rex:a"), "rex:a");
  EXPECT_EQ(loader.ExpandPrefix("http://ex.org/item/1"), "http://ex.org/item/1");
  EXPECT_EQ(loader.ExpandPrefix("<http://other.org/x>"), "<http://other.org/x>");
  // An unknown prefix returns the name unchanged.
  EXPECT_EQ(loader.ExpandPrefix("zz:a"), "zz:a");
}

// Against a base with path parameters and a query: "?y" replaces only the query, "#s" adds a
// fragment and keeps the query, and an empty reference gives the base. "//g" replaces the
// authority, "g:h" has its own scheme and stays, and dot segments are removed even after a ";x=1"
// segment.
TEST(RdfIri, ResolutionFollowsRfc3986) {
  const std::string base = "http://a/b/c/d;p?q";
  const std::pair<std::string, std::string> cases[] = {{"g", "http://a/b/c/g"},
                                                       {"./g", "http://a/b/c/g"},
                                                       {"../g", "http://a/b/g"},
                                                       {"../../../g", "http://a/g"},
                                                       {"?y", "http://a/b/c/d;p?y"},
                                                       {"#s", "http://a/b/c/d;p?q#s"},
                                                       {"", "http://a/b/c/d;p?q"},
                                                       {"//g", "http://g"},
                                                       {"g:h", "g:h"},
                                                       {"/./g", "http://a/g"},
                                                       {"g;x=1/../y", "http://a/b/c/y"}};
  for (const auto& [reference, expected] : cases)
    EXPECT_EQ(ResolveIri(base, reference), expected) << reference;
}

TEST(RdfIri, AFileIsNamedByItsAbsolutePath) {
  // A space becomes %20 and '#' becomes %23, while the UTF-8 bytes of "Grüße" stay as they are.
  EXPECT_EQ(FileIri("/data/my file#1.rdf"), "file:///data/my%20file%231.rdf");
  EXPECT_EQ(FileIri("/data/Gr\xC3\xBC\xC3\x9F"
                    "e.rdf"),
            "file:///data/Gr\xC3\xBC\xC3\x9F"
            "e.rdf");
  EXPECT_TRUE(FileIri("relative.rdf").starts_with("file:///"));
  EXPECT_TRUE(FileIri("relative.rdf").ends_with("/relative.rdf"));
}
