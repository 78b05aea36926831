// What every loader does alike: it honours a byte-order mark, and it keeps
// a literal's text whole.
#include <gtest/gtest.h>

#include "ConformanceSuite.h"
#include "platform/Charset.h"

using namespace testsupport;

// The same statement saved as UTF-8, UTF-16 little-endian or UTF-16
// big-endian, each with its mark, gives the same row.
TEST(AllLoaders, HonourAByteOrderMark) {
  const std::string name = "Gr\xC3\xBC\xC3\x9F"
                           "e";
  const std::pair<std::string, std::string> files[] = {
      {"nt", "<http://ex.org/s> <http://ex.org/name> \"" + name + "\" .\n"},
      {"nq", "<http://ex.org/s> <http://ex.org/name> \"" + name + "\"@de <http://ex.org/g> .\n"},
      {"ttl", "@prefix ex: <http://ex.org/> .\nex:s ex:name \"" + name + "\" .\n"},
      {"jsonld", "{\n  \"@id\": \"http://ex.org/s\",\n  \"name\": \"" + name + "\"\n}\n"},
      {"rdf", "<?xml version=\"1.0\"?>\n<rdf:RDF "
              "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
              "xmlns:ex=\"http://ex.org/\">\n<rdf:Description rdf:about=\"http://ex.org/s\">"
              "<ex:name>" +
                  name + "</ex:name></rdf:Description>\n</rdf:RDF>\n"},
  };
  TempFolder folder;
  for (const auto& [extension, text] : files) {
    const std::string encoded[] = {"\xEF\xBB\xBF" + text,
                                   "\xFF\xFE" + platform::Utf8ToUtf16(text, false),
                                   "\xFE\xFF" + platform::Utf8ToUtf16(text, true)};
    for (size_t i = 0; i < std::size(encoded); ++i) {
      const std::string file = folder.WriteFile(std::to_string(i) + "." + extension, encoded[i]);
      const LoadOutcome loaded = LoadWhole(file);
      ASSERT_EQ(loaded.error, "") << file;
      ASSERT_EQ(loaded.rows.size(), 1u) << file;
      EXPECT_EQ(loaded.rows[0][2], name) << file;
      EXPECT_EQ(loaded.warnings, 0) << file;
    }
  }
}

// A literal that looks like markup keeps its angle brackets.
TEST(AllLoaders, KeepALiteralWhole) {
  const std::string html = "<p>Hello <b>world</b></p>";
  const std::pair<std::string, std::string> files[] = {
      {"nt", "<http://ex.org/s> <http://ex.org/p> \"" + html + "\"@en .\n"},
      {"nq", "<http://ex.org/s> <http://ex.org/p> \"" + html + "\"@en .\n"},
      {"ttl", "<http://ex.org/s> <http://ex.org/p> \"\"\"" + html + "\"\"\" .\n"},
      {"jsonld", "{\"@id\": \"http://ex.org/s\", \"p\": \"" + html + "\"}\n"},
      {"rdf", "<?xml version=\"1.0\"?>\n<rdf:RDF "
              "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
              "xmlns:ex=\"http://ex.org/\">\n<rdf:Description rdf:about=\"http://ex.org/s\">"
              "<ex:p>&lt;p&gt;Hello &lt;b&gt;world&lt;/b&gt;&lt;/p&gt;</ex:p>"
              "</rdf:Description>\n</rdf:RDF>\n"},
  };
  TempFolder folder;
  for (const auto& [extension, text] : files) {
    const LoadOutcome loaded = LoadWhole(folder.WriteFile("html." + extension, text));
    ASSERT_EQ(loaded.rows.size(), 1u) << extension;
    EXPECT_EQ(loaded.rows[0][2], html) << extension;
  }
}
