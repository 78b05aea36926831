// RDF/XML, streamed: the descriptions at the top of the document (the
// children of rdf:RDF) are read one at a time, 200 to a batch, so that a
// file of any size is read in the memory its largest description takes.
// Each description's rows are written together, the objects of a
// repeated property joined into one value with ","; how a description
// becomes rows is TXmlDescriptionReader's. The root's namespace
// declarations and attributes are the prefixes.
#pragma once

#include <memory>

#include "rdf/UJoinedRows.h"
#include "rdf/URdfLoader.h"
#include "rdf/UXmlDescriptionReader.h"

class TXmlDescriptionStream;

class TXmlLoader : public TRdfLoader {
public:
  static constexpr int kBatchElements = 200;

  explicit TXmlLoader(std::string fileName);
  ~TXmlLoader() override;

  // RowEstimate: the file's descriptions ÷ those read × rows written. A
  // file that is not well-formed XML raises the parser's message here,
  // however far into it the fault lies.
  void Load() override;
  bool HasMore() override;
  void LoadNextBatch() override;
  void Reload() override;

  int ElementsRead() const { return FElementsRead; }
  int TripleCount() const { return FTripleCount; }

private:
  // Starts reading the document from its beginning.
  void Open();
  void ReadNamespaces();
  // Reads descriptions until the document ends or, unless all, a batch is full.
  void ReadElements(bool all);
  void WriteRows();

  std::unique_ptr<TXmlDescriptionStream> FStream;
  TXmlDescriptionReader FReader;
  TJoinedRows FRows;
  TXmlScope FDocumentScope; // the document's own IRI as the base
  TXmlScope FRootScope;     // what the root hands down to its descriptions
  int FTripleCount = 0;
  int FElementsRead = 0;
};
