// The W3C suites under KESTREL_CONFORMANCE: their cases (from each suite's
// cases.tsv) and the loading of one file whole with the loader its
// extension names.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "LoaderFixture.h"
#include "rdf/URdfFileStruct.h"
#include "rdf/URdfUtil.h"

namespace testsupport {

struct SuiteCase {
  std::string name;
  std::string type; // "positive syntax", "negative syntax", "positive eval", …
  std::string input;
  std::string expected;
  std::string options; // JSON-LD: the case's options as a compact JSON object
};

inline std::string SuiteFolder(const std::string& suite) {
  return (std::filesystem::path(KESTREL_CONFORMANCE) / suite).string();
}

// The suite's cases in manifest order; none when the suite is missing.
inline std::vector<SuiteCase> SuiteCases(const std::string& suite) {
  std::vector<SuiteCase> cases;
  std::ifstream in(SuiteFolder(suite) + "/cases.tsv");
  std::string line;
  std::getline(in, line); // the header
  while (std::getline(in, line)) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
      if (c == '\t')
        fields.emplace_back();
      else
        fields.back().push_back(c);
    }
    fields.resize(5);
    cases.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
  }
  return cases;
}

inline std::unique_ptr<TRdfLoader> LoaderFor(const std::string& file) {
  return NewRdfLoader(GetRdfFormat(file), file);
}

// What loading a file whole gave: its rows and warnings, or the error.
struct LoadOutcome {
  TTriples rows;
  int warnings = 0;
  std::string error;

  bool Flagged() const { return warnings > 0 || !error.empty(); }
};

inline LoadOutcome LoadWhole(const std::string& file) {
  LoadOutcome outcome;
  try {
    LoadedFile loaded(LoaderFor(file));
    outcome.rows = loaded.Rows();
    outcome.warnings = loaded.Loader().WarningCount();
  } catch (const std::exception& e) {
    outcome.error = e.what();
    if (outcome.error.empty())
      outcome.error = "an error without a message";
  }
  return outcome;
}

} // namespace testsupport
