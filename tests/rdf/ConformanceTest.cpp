// The W3C syntax suites: every file, valid or not, loads without a crash, a
// hang or a sanitizer report; valid files load without a warning; at least
// nine in ten invalid files are flagged with a warning or an error.
#include <gtest/gtest.h>

#include <iostream>

#include "ConformanceSuite.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

void LoadSuite(const std::string& suite, const std::vector<std::string>& extensions) {
  const std::filesystem::path folder = SuiteFolder(suite);
  if (!std::filesystem::is_directory(folder))
    GTEST_SKIP() << "no conformance suite at " << folder;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
      continue;
    ++files;
    const LoadOutcome outcome = LoadWhole(entry.path().string());
    EXPECT_NE(outcome.error, "an error without a message") << entry.path();
  }
  EXPECT_GT(files, 0);
}

const char* const kValidSuites[] = {"rdf-n-triples", "rdf-n-quads", "rdf-turtle", "rdf-xml"};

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

// Positive syntax and evaluation inputs, and the expected results (which
// are N-Triples or N-Quads files themselves). A text of the table holds no
// NUL: a file that writes one is warned about (the NUL kept as the text
// of its escape), and only such a file.
TEST(Conformance, ValidFilesLoadWithoutAWarning) {
  std::vector<std::string> flagged;
  std::vector<std::string> withNul;
  int files = 0;
  for (const char* suite : kValidSuites)
    for (const SuiteCase& c : SuiteCases(suite)) {
      if (!c.type.starts_with("positive"))
        continue;
      for (const std::string& file : {c.input, c.expected}) {
        if (file.empty())
          continue;
        ++files;
        const std::string path = SuiteFolder(suite) + "/" + file;
        const LoadOutcome outcome = LoadWhole(path);
        if (outcome.Flagged())
          flagged.push_back(std::string(suite) + "/" + file);
        const std::string text = ReadFile(path);
        if (text.find('\0') != std::string::npos || text.find("\\u0000") != std::string::npos ||
            text.find("\\U00000000") != std::string::npos)
          withNul.push_back(std::string(suite) + "/" + file);
      }
    }
  if (files == 0)
    GTEST_SKIP() << "no conformance suites at " << KESTREL_CONFORMANCE;
  std::cout << "valid files loaded without a warning: " << static_cast<size_t>(files) - flagged.size() << " of " << files
            << "\n";
  EXPECT_EQ(flagged, withNul);
}

TEST(Conformance, NineInTenInvalidFilesAreFlagged) {
  int files = 0;
  int flaggedFiles = 0;
  std::vector<std::string> unflagged;
  for (const char* suite : {"rdf-n-triples", "rdf-n-quads", "rdf-turtle", "rdf-xml"}) {
    int suiteFiles = 0;
    int suiteFlagged = 0;
    for (const SuiteCase& c : SuiteCases(suite)) {
      if (c.type != "negative syntax")
        continue;
      ++suiteFiles;
      if (LoadWhole(SuiteFolder(suite) + "/" + c.input).Flagged())
        ++suiteFlagged;
      else
        unflagged.push_back(std::string(suite) + "/" + c.input);
    }
    std::cout << suite << ": " << suiteFlagged << " of " << suiteFiles
              << " invalid files flagged\n";
    files += suiteFiles;
    flaggedFiles += suiteFlagged;
  }
  if (files == 0)
    GTEST_SKIP() << "no conformance suites at " << KESTREL_CONFORMANCE;
  for (const std::string& file : unflagged)
    std::cout << "not flagged: " << file << "\n";
  EXPECT_GE(flaggedFiles * 10, files * 9) << flaggedFiles << " of " << files;
}
