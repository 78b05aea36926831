// What every loader does alike: it honours a byte-order mark, and it keeps
// a literal's text whole.
#include <gtest/gtest.h>

#include "ConformanceSuite.h"
#include "platform/Charset.h"

using namespace testsupport;

namespace {

const char* const kExtensions[] = {"nt", "nq", "ttl", "jsonld", "rdf"};

std::string XmlEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text)
    escaped += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
  return escaped;
}

// One statement in the syntax of extension whose object is the literal value.
std::string OneStatement(const std::string& extension, const std::string& value) {
  if (extension == "ttl")
    return "@prefix ex: <http://ex.org/> .\nex:s ex:p \"\"\"" + value + "\"\"\" .\n";
  if (extension == "jsonld")
    return "{\n  \"@id\": \"http://ex.org/s\",\n  \"p\": \"" + value + "\"\n}\n";
  if (extension == "rdf")
    return "<?xml version=\"1.0\"?>\n<rdf:RDF "
           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
           "xmlns:ex=\"http://ex.org/\">\n<rdf:Description rdf:about=\"http://ex.org/s\"><ex:p>" +
           XmlEscaped(value) + "</ex:p></rdf:Description>\n</rdf:RDF>\n";
  return "<http://ex.org/s> <http://ex.org/p> \"" + value + "\"@en .\n"; // N-Triples, N-Quads
}

} // namespace

// The same statement saved as UTF-8, UTF-16 little-endian or UTF-16
// big-endian, each with its mark, gives the same row.
TEST(AllLoaders, HonourAByteOrderMark) {
  const std::string name = "Gr\xC3\xBC\xC3\x9F"
                           "e";
  TempFolder folder;
  for (const std::string extension : kExtensions) {
    const std::string text = OneStatement(extension, name);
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
  TempFolder folder;
  for (const std::string extension : kExtensions) {
    const LoadOutcome loaded =
        LoadWhole(folder.WriteFile("html." + extension, OneStatement(extension, html)));
    ASSERT_EQ(loaded.rows.size(), 1u) << extension;
    EXPECT_EQ(loaded.rows[0][2], html) << extension;
  }
}

// A literal larger than a block of the reader (256 KiB) between two short
// statements: the large line is handed on rather than copied and let go
// once read, and neither it nor the statements around it lose a character.
TEST(AllLoaders, KeepALiteralOfMegabytesWholeBetweenOtherStatements) {
  const std::string large = std::string(5 * 1024 * 1024, 'x') + "\xC3\xA9nd";
  const std::string values[] = {"a", large, "c"};
  TempFolder folder;
  for (const std::string extension : kExtensions) {
    std::string text;
    for (int i = 0; i < 3; ++i) {
      const std::string s = "http://ex.org/s" + std::to_string(i);
      const std::string& v = values[i];
      if (extension == "ttl")
        text += (i == 0 ? "@prefix ex: <http://ex.org/> .\n" : "") +
                ("<" + s + "> ex:p \"" + v + "\" .\n");
      else if (extension == "jsonld")
        text += "{\"@id\": \"" + s + "\", \"http://ex.org/p\": \"" + v + "\"}\n";
      else if (extension == "rdf")
        text +=
            "<rdf:Description rdf:about=\"" + s + "\"><ex:p>" + v + "</ex:p></rdf:Description>\n";
      else
        text += "<" + s + "> <http://ex.org/p> \"" + v + "\" .\n";
    }
    if (extension == "rdf")
      text = "<?xml version=\"1.0\"?>\n<rdf:RDF "
             "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
             "xmlns:ex=\"http://ex.org/\">\n" +
             text + "</rdf:RDF>\n";
    const LoadOutcome loaded = LoadWhole(folder.WriteFile("large." + extension, text));
    ASSERT_EQ(loaded.error, "") << extension;
    EXPECT_EQ(loaded.warnings, 0) << extension;
    ASSERT_EQ(loaded.rows.size(), 3u) << extension;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(loaded.rows[static_cast<size_t>(i)][0], "http://ex.org/s" + std::to_string(i))
          << extension;
      // N-Quads keeps a plain literal as written, in its quotation marks.
      const std::string expected = extension == "nq" ? "\"" + values[i] + "\"" : values[i];
      EXPECT_TRUE(loaded.rows[static_cast<size_t>(i)][2] == expected) << extension << " row " << i;
    }
  }
}
