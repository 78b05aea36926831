// RDF/XML loader.
#include "rdf/UXmlLoader.h"

#include <cmath>

#include "platform/Exception.h"
#include "platform/NameValueList.h"
#include "rdf/UTripleTable.h"
#include "rdf/URdfIri.h"
#include "rdf/UXmlDescriptionStream.h"
#include "rdf/UXmlDocCache.h"

TXmlLoader::TXmlLoader(std::string fileName)
    : TRdfLoader(std::move(fileName)),
      FReader([this](int line, std::string_view reason) { Warn(line, 0, reason); },
              [this] { return NewBlankNodeLabel(); }) {}

TXmlLoader::~TXmlLoader() = default;

void TXmlLoader::Load() {
  FElementsRead = 0;
  FTripleCount = 0;
  FRowEstimate = 0;
  Open();
  ReadNamespaces();
  ReadElements(LoadAll);
  if (FElementsRead == 0)
    return;
  // A file read in part counts its descriptions in a pass of its own. A
  // fault further on fails the file now, as it fails one read whole: the
  // same file fails the same way at every size, before any row is taken.
  int total = FElementsRead;
  if (HasMore()) {
    const auto outline = TXmlDocCache::GetOutline(FFileName);
    if (!outline->Error.empty())
      throw Exception(outline->Error);
    total = outline->Descriptions;
  }
  FRowEstimate =
      static_cast<int>(std::lround(static_cast<double>(total) / FElementsRead * FTripleCount));
}

bool TXmlLoader::HasMore() {
  return FStream && FStream->HasNext();
}

void TXmlLoader::LoadNextBatch() {
  FTable->Empty();
  ReadElements(false);
}

void TXmlLoader::Reload() {
  FTripleCount = 0;
  FElementsRead = 0;
  FWarnings.Restart();
  FReader.Restart();
  FBlankNodes = 0; // every reading gives the blank nodes the same labels
  Open();
  LoadNextBatch();
}

void TXmlLoader::Open() {
  FStream.reset(); // one open file at a time
  FStream = std::make_unique<TXmlDescriptionStream>(
      FFileName, [this](int line, std::string_view reason) { Warn(line, 0, reason); });
  FDocumentScope = {FileIri(FFileName), ""};
  FRootScope = FStream->Root() ? TXmlDescriptionReader::ScopeOf(FStream->Root(), FDocumentScope)
                               : FDocumentScope;
}

void TXmlLoader::ReadNamespaces() {
  if (!FPrefixes)
    return;
  for (const auto& [name, value] : FStream->RootAttributes()) {
    const size_t at = name.find("xmlns:");
    FPrefixes->SetValue(at == std::string::npos ? name : std::string(name).erase(at, 6), value);
  }
}

void TXmlLoader::ReadElements(bool all) {
  for (int processed = 0; all || processed < kBatchElements; ++processed) {
    const xmlNode* description = FStream->Next();
    if (!description) {
      FWarnings.InputEnded();
      return;
    }
    FReader.Read(description, description == FStream->Root() ? FDocumentScope : FRootScope, FRows);
    WriteRows();
    ++FElementsRead;
  }
}

void TXmlLoader::WriteRows() {
  for (const TJoinedRow& row : FRows.Rows()) {
    if (row.IsType)
      AddType(row.Object);
    AddTriple(row.Subject, row.Predicate, row.Object, "", row.Datatype);
    ++FTripleCount;
  }
  FRows.Clear();
}
