// RDF/XML, read as a flat list of descriptions: each child element of the
// root is a subject, each of its child elements a property. Repeated
// properties of a description are joined into one value with ",".
#pragma once

#include "rdf/URdfLoader.h"

class TXmlDocument;
#include <vector>

struct _xmlNode;

class TXmlLoader : public TRdfLoader {
public:
  static constexpr int kBatchElements = 200;

  using TRdfLoader::TRdfLoader;

  void Load() override;
  bool HasMore() override;
  void LoadNextBatch() override;
  void Reload() override;

  int ElementsRead() const { return FElementsRead; }
  int TripleCount() const { return FTripleCount; }

private:
  void ReadNamespaces();
  // Processes the root's children from ElementsRead on, all or a batch.
  void ReadElements(bool all);
  void ProcessDescription(_xmlNode* element);
  void AddXmlTriple(const std::string& subject, const std::string& name, const std::string& value);
  int ElementCount() const;

  TXmlDocument* FDocument = nullptr; // owned by the document cache
  // The root's children, listed once per Load: batches index into it.
  std::vector<_xmlNode*> FElements;
  int FTripleCount = 0;
  int FElementsRead = 0;
};
