// RDF file structure.
#include "rdf/URdfFileStruct.h"

#include "platform/Exception.h"
#include "platform/Text.h"
#include "rdf/UFileLineCountCache.h"
#include "rdf/UFileUtil.h"
#include "rdf/UJsonLdLoader.h"
#include "rdf/UMemQuery.h"
#include "rdf/UMemTable.h"
#include "rdf/UNqLoader.h"
#include "rdf/UNtLoader.h"
#include "rdf/URdfUtil.h"
#include "rdf/URelationalStrategy.h"
#include "rdf/USPOStrategy.h"
#include "rdf/UTurtleLoader.h"
#include "rdf/UXmlLoader.h"

bool IsRelationalMode(const std::string& mode) {
  return platform::SameText(mode, "Relational");
}

std::unique_ptr<TRdfLoader> NewRdfLoader(const std::string& format, const std::string& fileName) {
  if (format == "turtle" || format == "n3")
    return std::make_unique<TTurtleLoader>(fileName);
  if (format == "ntriples")
    return std::make_unique<TNtLoader>(fileName);
  if (format == "nquads")
    return std::make_unique<TNqLoader>(fileName);
  if (format == "xml")
    return std::make_unique<TXmlLoader>(fileName);
  if (format == "jsonld")
    return std::make_unique<TJsonLdLoader>(fileName);
  throw Exception("Not supported RDF format");
}

TRdfFileStruct::TRdfFileStruct()
    : FTable(std::make_unique<TMemTable>(
          FDatabase, "t_spo",
          std::vector<std::string>(std::begin(kTripleColumnNames), std::end(kTripleColumnNames)))),
      FRowQuery(std::make_unique<TMemQuery>(FDatabase)),
      FSPOStrategy(std::make_unique<TSPOStrategy>()),
      FRelationalStrategy(std::make_unique<TRelationalStrategy>(*FTable)),
      FStrategy(FSPOStrategy.get()) {
  for (TRdfDataModeStrategy* strategy :
       {static_cast<TRdfDataModeStrategy*>(FSPOStrategy.get()),
        static_cast<TRdfDataModeStrategy*>(FRelationalStrategy.get())}) {
    strategy->Types = &FTypes;
    strategy->FieldNames = &FFieldNames;
    strategy->FieldTypes = &FFieldTypes;
    strategy->PreviewRows = &FPreviewRows;
    strategy->Table = FTable.get();
    strategy->RowQuery = FRowQuery.get();
  }
}

TRdfFileStruct::~TRdfFileStruct() = default;

void TRdfFileStruct::LoadFile(const std::string& fileName) {
  FFileName = fileName;
  LogFileInfo(fileName, TFileLineCountCache::GetLineCount(fileName));
  FSmallFile = GetFileSize(fileName) <= static_cast<uint64_t>(kSmallFileLimit);
  FPrefixes.Clear();
  FTypes.Clear();
  FRowQuery->Close();
  FTable->Empty();
  FFormat = GetRdfFormat(fileName);
  FLoader = NewRdfLoader(FFormat, fileName);
  FLoader->Prefixes = &FPrefixes;
  FLoader->Types = &FTypes;
  FLoader->Table = FTable.get();
  FLoader->LoadAll = FSmallFile;
  FLoader->Load();
}

void TRdfFileStruct::SetDataMode(const std::string& mode) {
  FDataMode = mode;
  if (IsRelationalMode(mode)) {
    FStrategy = FRelationalStrategy.get();
    // The relational mode of a large file works on its first batch.
    if (!FSmallFile) {
      FRowQuery->Close();
      FLoader->Reload();
    }
    return;
  }
  FStrategy = FSPOStrategy.get();
  FSPOStrategy->Format = FFormat;
  FSPOStrategy->PrepareFields();
  FDisplayNames = FFieldNames;
}

void TRdfFileStruct::SetTypeFilter(const std::string& type) {
  FTypeFilter = type;
  FRelationalStrategy->TypeFilter = type;
  FRelationalStrategy->Format = FFormat;
  FRelationalStrategy->PrepareFields();
  BuildDisplayNames();
}

void TRdfFileStruct::BuildDisplayNames() {
  FDisplayNames.Clear();
  const bool turtle = FFormat == "turtle" || FFormat == "n3";
  for (const std::string& field : FFieldNames) {
    std::string name = field;
    if (turtle) {
      for (const auto& prefix : FPrefixes) {
        const size_t at = prefix.value.empty() ? std::string::npos : field.find(prefix.value);
        if (at != std::string::npos) {
          name = prefix.name + ":" + field.substr(at + prefix.value.size());
          break;
        }
      }
    } else {
      name = GetShortName(field);
    }
    // Column names must stay apart: "name", "name_1", "name_2", …
    const std::string base = name;
    for (int n = 1; FDisplayNames.Contains(name); ++n)
      name = base + "_" + std::to_string(n);
    FDisplayNames.Add(name);
  }
}

bool TRdfFileStruct::IsStreamed() const {
  return !IsRelationalMode(FDataMode) && !FSmallFile;
}

int TRdfFileStruct::GetRowCount() {
  return IsStreamed() ? FLoader->RowEstimate() : FStrategy->GetRowCount();
}

void TRdfFileStruct::LoadPreview(int limit) {
  FStrategy->LoadPreview(limit);
}

void TRdfFileStruct::OpenRows() {
  FStrategy->OpenRows();
}

void TRdfFileStruct::CloseRows() {
  FStrategy->CloseRows();
}

void TRdfFileStruct::MoveTo(int skip) {
  if (IsStreamed()) {
    FStrategy->CloseRows();
    FLoader->Reload();
    FStrategy->OpenRows();
    // The first batch may be empty (a batch of statements without rows).
    if (FRowQuery->Eof() && FLoader->HasMore())
      NextBatch();
  } else {
    FRowQuery->First();
  }
  for (int i = 0; i < skip && HasMoreRows(); ++i)
    NextRow();
}

bool TRdfFileStruct::HasMoreRows() {
  if (!FRowQuery->Eof())
    return true;
  // Only the S-P-O mode walks into further batches.
  return IsStreamed() && FLoader->HasMore();
}

void TRdfFileStruct::NextRow() {
  FRowQuery->Next();
  if (FRowQuery->Eof() && IsStreamed())
    NextBatch();
}

bool TRdfFileStruct::NextBatch() {
  while (FLoader->HasMore()) {
    FStrategy->CloseRows();
    FLoader->LoadNextBatch();
    FStrategy->OpenRows();
    if (!FRowQuery->Eof())
      return true;
  }
  return false;
}

int TRdfFileStruct::WarningCount() const {
  return FLoader ? FLoader->WarningCount() : 0;
}

void TRdfFileStruct::ReadCurrentRow(std::vector<std::string>& values) const {
  values.clear();
  for (int i = 0; i < FRowQuery->FieldCount(); ++i)
    values.push_back(FRowQuery->Field(i));
}
