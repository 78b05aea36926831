// Loads a fixture file with a loader into a fresh t_spo and reads the rows back.
#pragma once

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "rdf/URdfLoader.h"
#include "rdf/UTripleTable.h"
#include "support/TempFolder.h"

namespace testsupport {

// subject, predicate, object, graph_name, object_datatype
using TTriple = std::array<std::string, 5>;
using TTriples = std::vector<TTriple>;

inline std::string Fixture(const std::string& name) {
  return std::string(KESTREL_FIXTURES) + "/" + name;
}

class LoadedFile {
public:
  explicit LoadedFile(std::unique_ptr<TRdfLoader> loader, bool loadAll = true)
      : FLoader(std::move(loader)) {
    FLoader->Prefixes = &prefixes;
    FLoader->Types = &types;
    FLoader->Table = &table;
    FLoader->LoadAll = loadAll;
    FLoader->Load();
  }

  TRdfLoader& Loader() { return *FLoader; }

  TTriples Rows() {
    TTriples rows;
    for (size_t i = 0; i < table.RowCount(); ++i) {
      const TTripleTable::TRow row = table.Row(i);
      rows.push_back({std::string(row[0]), std::string(row[1]), std::string(row[2]),
                      std::string(row[3]), std::string(row[4])});
    }
    return rows;
  }

  TTripleTable table;
  TNameValueList prefixes;
  THashedStringList types;

private:
  std::unique_ptr<TRdfLoader> FLoader;
};

// The rows and the number of warnings of a text loaded whole.
struct LoadedText {
  TTriples rows;
  int warnings = 0;
};

// Saves text as a file called name and loads it whole with Loader.
template <typename Loader>
LoadedText LoadText(const std::string& name, const std::string& text) {
  TempFolder folder;
  LoadedFile loaded(std::make_unique<Loader>(folder.WriteFile(name, text)));
  return {loaded.Rows(), loaded.Loader().WarningCount()};
}

// A text, and the rows and warnings it gives.
struct TextCase {
  const char* what;
  std::string text;
  TTriples rows;
  int warnings;
};

// Loads each case's text, saved as a file called name, with Loader.
template <typename Loader>
void ExpectTextCases(const std::string& name, const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    const LoadedText loaded = LoadText<Loader>(name, c.text);
    EXPECT_EQ(loaded.rows, c.rows) << c.what;
    EXPECT_EQ(loaded.warnings, c.warnings) << c.what;
  }
}

// Pages through a file of 450 subjects "s1" … "s450" (after prefix) of one
// row each that its loader reads in batches of 200.
inline void ExpectBatchesOf200(LoadedFile& loaded, const std::string& prefix = "") {
  EXPECT_EQ(loaded.Rows().size(), 200u);
  EXPECT_EQ(loaded.Loader().RowEstimate(), 450);
  ASSERT_TRUE(loaded.Loader().HasMore());
  loaded.Loader().LoadNextBatch();
  EXPECT_EQ(loaded.Rows().front()[0], prefix + "s201");
  loaded.Loader().LoadNextBatch();
  EXPECT_EQ(loaded.Rows().size(), 50u);
  EXPECT_FALSE(loaded.Loader().HasMore());
  loaded.Loader().Reload();
  EXPECT_EQ(loaded.Rows().front()[0], prefix + "s1");
}

} // namespace testsupport
