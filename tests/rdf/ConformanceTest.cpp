// Robustness: every file of the W3C syntax suites, valid or not, loads
// without a crash, a hang or a sanitizer report, yielding rows or an error.
#include <filesystem>
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "rdf/UJsonLdLoader.h"
#include "rdf/UNqLoader.h"
#include "rdf/UNtLoader.h"
#include "rdf/URdfUtil.h"
#include "rdf/UTurtleLoader.h"
#include "rdf/UXmlLoader.h"

using namespace testsupport;

namespace {

std::unique_ptr<TRdfLoader> LoaderFor(const std::string& file) {
  const std::string format = GetRdfFormat(file);
  if (format == "turtle" || format == "n3")
    return std::make_unique<TTurtleLoader>(file);
  if (format == "ntriples")
    return std::make_unique<TNtLoader>(file);
  if (format == "nquads")
    return std::make_unique<TNqLoader>(file);
  if (format == "jsonld")
    return std::make_unique<TJsonLdLoader>(file);
  return std::make_unique<TXmlLoader>(file);
}

void LoadSuite(const std::string& suite, const std::vector<std::string>& extensions) {
  const std::filesystem::path folder = std::filesystem::path(KESTREL_CONFORMANCE) / suite;
  if (!std::filesystem::is_directory(folder))
    GTEST_SKIP() << "no conformance suite at " << folder;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
      continue;
    ++files;
    try {
      LoadedFile loaded(LoaderFor(entry.path().string()));
      (void)loaded.Rows();
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()), "") << entry.path(); // an error must say something
    }
  }
  EXPECT_GT(files, 0);
}

} // namespace

TEST(Conformance, NTriples) {
  LoadSuite("rdf-n-triples", {".nt"});
}
TEST(Conformance, NQuads) {
  LoadSuite("rdf-n-quads", {".nq"});
}
TEST(Conformance, Turtle) {
  LoadSuite("rdf-turtle", {".ttl", ".nt"});
}
TEST(Conformance, RdfXml) {
  LoadSuite("rdf-xml", {".rdf"});
}
TEST(Conformance, JsonLd) {
  LoadSuite("jsonld-toRdf", {".jsonld"});
}
