// RDF/XML over small fixture files.
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "platform/Exception.h"
#include "rdf/UXmlDocCache.h"
#include "rdf/UXmlLoader.h"
#include "support/TempFolder.h"

using namespace testsupport;

TEST(XmlLoader, DescriptionsBecomeRows) {
  LoadedFile loaded(std::make_unique<TXmlLoader>(Fixture("descriptions.rdf")));
  const std::string foaf = "http://xmlns.com/foaf/0.1/";
  EXPECT_EQ(loaded.Rows(),
            (TTriples{
                {"http://ex.org/ann", foaf + "name", "Ann", "", ""},
                {"http://ex.org/ann", foaf + "knows", "http://ex.org/bob,http://ex.org/cy", "", ""},
                {"http://ex.org/ann", "http://www.w3.org/1999/02/22-rdf-syntax-ns#type",
                 foaf + "Person", "", ""},
                {"http://ex.org/ann", "inner:nick", "annie", "", ""}, // inner prefixes stay
                {"x", foaf + "name", "Ex & co", "", ""},
                {"n1", foaf + "age", "42", "", ""},
            }));
  EXPECT_EQ(loaded.types.Items(), (std::vector<std::string>{foaf + "Person"}));
  EXPECT_EQ(loaded.prefixes.Value("foaf"), foaf);
  const auto& xml = dynamic_cast<TXmlLoader&>(loaded.Loader());
  EXPECT_EQ(xml.ElementsRead(), 4); // the element without attributes counts
}

TEST(XmlLoader, NoExternalEntityIsRead) {
  LoadedFile loaded(std::make_unique<TXmlLoader>(Fixture("external_entity.rdf")));
  const TTriples rows = loaded.Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][2], "[]");
}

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

TEST(XmlLoader, BatchesOf200Descriptions) {
  TempFolder folder;
  std::string text = "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                     "xmlns:ex=\"http://ex.org/\">\n";
  for (int i = 1; i <= 450; ++i)
    text += "<rdf:Description rdf:about=\"s" + std::to_string(i) + "\"><ex:n>" + std::to_string(i) +
            "</ex:n></rdf:Description>\n";
  text += "</rdf:RDF>\n";
  LoadedFile loaded(std::make_unique<TXmlLoader>(folder.WriteFile("many.rdf", text)), false);
  ExpectBatchesOf200(loaded);
}

TEST(XmlDocCache, HoldsAtMost21DocumentsAndDropsTheFirstAdded) {
  TempFolder folder;
  std::vector<std::string> files;
  for (int i = 0; i < 22; ++i)
    files.push_back(folder.WriteFile("d" + std::to_string(i) + ".rdf", "<r/>"));
  for (const auto& file : files)
    TXmlDocCache::GetDocument(file);
  EXPECT_FALSE(TXmlDocCache::IsCached(files[0]));
  EXPECT_TRUE(TXmlDocCache::IsCached(files[1]));
  EXPECT_TRUE(TXmlDocCache::IsCached(files[21]));
}
