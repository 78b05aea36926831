// RDF file structure.
#include "rdf/URdfFileStruct.h"

#include <filesystem>

#include "log/ULog.h"
#include "platform/Exception.h"
#include "platform/Text.h"
#include "rdf/UBatchReadAhead.h"
#include "rdf/UFileLineCountCache.h"
#include "platform/UFileUtil.h"
#include "rdf/UFilePreview.h"
#include "rdf/UJsonLdLoader.h"
#include "rdf/UNqLoader.h"
#include "rdf/UNtLoader.h"
#include "rdf/URdfUtil.h"
#include "rdf/URelationalStrategy.h"
#include "rdf/USPOStrategy.h"
#include "rdf/UTripleStore.h"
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
  // An empty format means the file name gave none, so the message names the extension and the
  // choosable formats.
  if (format.empty())
    throw Exception("Not supported RDF format: the extension \"" +
                    std::filesystem::path(fileName).extension().string() +
                    "\" names no RDF syntax (RdfFormat chooses one: " + kRdfFormatNames + ")");
  throw Exception("Not supported RDF format: " + format);
}

// Both strategies and the triple store share the structure's lists; the S-P-O strategy of the
// batch store is the starting mode.
TRdfFileStruct::TRdfFileStruct()
    : FBatchStore(std::make_unique<TTripleStore>(
          TTripleStore::TLists{&FTypes, &FFieldNames, &FFieldTypes, &FPreviewRows})),
      FStrategy(&FBatchStore->SPO()) {}

TRdfFileStruct::~TRdfFileStruct() = default;

void TRdfFileStruct::LoadFile(const std::string& fileName, const std::string& format) {
  // The read-ahead stops first, so no batch loaded ahead writes into the table emptied below.
  StopReadAhead();
  FFileName = fileName;
  LogFileInfo(fileName, TFileLineCountCache::GetLineCount(fileName));
  // A file of at most 20,971,520 bytes sets LoadAll, so Load reads it whole.
  FSmallFile = GetFileSize(fileName) <= static_cast<uint64_t>(kSmallFileLimit);
  FPrefixes.Clear();
  FTypes.Clear();
  FLargeRelational.reset();
  // The mode returns to S-P-O and the rows of both strategies close before their triple table is
  // emptied.
  FStrategy = &FBatchStore->SPO();
  FBatchStore->SPO().CloseRows();
  FBatchStore->Relational().CloseRows();
  FBatchStore->Triples().Empty();
  // A given format is lowercased, which matches the names NewRdfLoader compares against.
  FFormat = format.empty() ? GetRdfFormat(fileName) : platform::LowerCase(format);
  FLoader = NewRdfLoader(FFormat, fileName);
  FLoader->SetPrefixes(&FPrefixes);
  FLoader->SetTypes(&FTypes);
  FLoader->SetTable(FBatchStore->Triples());
  FLoader->LoadAll = FSmallFile;
  FLoader->Load();
  // Load leaves the loader at its first batch, so MoveTo can go to the first row without calling
  // Reload.
  FAtFirstBatch = true;
}

void TRdfFileStruct::SetDataMode(const std::string& mode) {
  StopReadAhead();
  FDataMode = mode;
  FRelational = IsRelationalMode(mode);
  // Columns of the relational mode are prepared by SetTypeFilter, not here.
  if (FRelational) {
    // A large file is read whole (when its rows are wanted), so that every
    // subject has its row.
    if (!FSmallFile)
      MakeLargeRelational();
    FStrategy = &Relational();
    return;
  }
  FLargeRelational.reset();
  TSPOStrategy& spo = FBatchStore->SPO();
  FStrategy = &spo;
  spo.Format = FFormat;
  spo.KeepDatatype = FKeepDatatype;
  spo.PrepareFields();
  // In the S-P-O mode the display names are the field names unchanged.
  FDisplayNames = FFieldNames;
}

void TRdfFileStruct::SetTypeFilter(const std::string& type) {
  FTypeFilter = type;
  PrepareRelational();
  BuildDisplayNames();
}

TRelationalStrategy& TRdfFileStruct::Relational() const {
  // Once the large relational strategy exists it takes precedence over the batch store's.
  return FLargeRelational ? *FLargeRelational : FBatchStore->Relational();
}

void TRdfFileStruct::PrepareRelational() {
  TRelationalStrategy& relational = Relational();
  relational.TypeFilter = FTypeFilter;
  relational.Format = FFormat;
  relational.PrepareFields();
}

TRdfDataModeStrategy& TRdfFileStruct::Strategy() {
  // With no strategy set, the large relational strategy is made and prepared before being
  // returned.
  if (!FStrategy) {
    MakeLargeRelational();
    FStrategy = &Relational();
    PrepareRelational();
  }
  return *FStrategy;
}

void TRdfFileStruct::MakeLargeRelational() {
  // The large strategy is made once; later calls keep the existing one.
  if (FLargeRelational)
    return;
  StopReadAhead();
  // The reading below reloads the loader and overwrites the batch table, so the rows over it are
  // closed first.
  FBatchStore->SPO().CloseRows();
  FBatchStore->Relational().CloseRows();
  // The rows are made of the whole file whenever they are wanted for
  // another type: the batches are read again from the file's start.
  FLargeRelational = std::make_unique<TRelationalStrategy>(
      TTripleStore::TLists{&FTypes, &FFieldNames, &FFieldTypes, &FPreviewRows},
      [this](const std::function<void(const TTripleTable&)>& take) {
        StopReadAhead();
        // Each reading starts at the file's first batch and hands every batch, in file order, to
        // take.
        FLoader->Reload();
        FAtFirstBatch = false; // read to its end below
        take(FBatchStore->Triples());
        while (FLoader->HasMore()) {
          FLoader->LoadNextBatch();
          take(FBatchStore->Triples());
        }
      });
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
    // Example: fields that shorten to "name", "name" and "name" become "name", "name_1" and
    // "name_2"; a taken suffix moves on to the next number.
    for (int n = 1; FDisplayNames.Contains(name); ++n)
      name = base + "_" + std::to_string(n);
    FDisplayNames.Add(name);
  }
}

bool TRdfFileStruct::IsStreamed() const {
  return !FRelational && !FSmallFile;
}

int TRdfFileStruct::GetRowCount() {
  return IsStreamed() ? FLoader->RowEstimate() : Strategy().GetRowCount();
}

void TRdfFileStruct::LoadPreview(int limit) {
  Strategy().LoadPreview(limit);
}

void TRdfFileStruct::OpenRows() {
  Strategy().OpenRows();
}

void TRdfFileStruct::CloseRows() {
  StopReadAhead();
  if (FStrategy)
    FStrategy->CloseRows();

}

void TRdfFileStruct::MoveTo(int skip) {
  StopReadAhead();
  // Only a streamed file needs its loader moved back; the other modes reopen rows over data
  // already held.
  if (IsStreamed()) {
    FStrategy->CloseRows();
    // A large file is read again only when the rows have left its first
    // batch: a run's first reader would otherwise read it once more.
    if (!FAtFirstBatch)
      FLoader->Reload();
    FAtFirstBatch = true;
    FStrategy->OpenRows();
    // The first batch may be empty (a batch of statements without rows).
    if (Rows().Eof() && HasMoreBatches())
      NextBatch();
  } else {
    Rows().OpenRows();
  }
  // Example: MoveTo(2) stands on the third row; skipping stops early when the rows run out.
  for (int i = 0; i < skip && HasMoreRows(); ++i)
    NextRow();
}

bool TRdfFileStruct::HasMoreRows() {
  if (!FStrategy)
    return false;
  if (!Rows().Eof())
    return true;
  // Only the S-P-O mode walks into further batches.
  return IsStreamed() && HasMoreBatches();
}

void TRdfFileStruct::NextRow() {
  if (!FStrategy)
    return;
  // The rows are being read: the next batch is loaded meanwhile. A file
  // whose first batch is all of it stays at its first batch: no reader
  // after this one reads it again.
  if (IsStreamed() && !FAhead && FLoader->HasMore()) {
    FAtFirstBatch = false;
    FAhead = std::make_unique<TBatchReadAhead>(*FLoader, FBatchStore->Triples(), &FPrefixes,
                                               &FTypes);
  }
  Rows().Next();
  // Once the batch's rows are used up, NextBatch moves on to the next batch with rows, or leaves
  // the rows at Eof.
  if (Rows().Eof() && IsStreamed())
    NextBatch();
}

bool TRdfFileStruct::NextBatch() {
  // Batches whose statements yield no rows are skipped; false means the input ended with the rows
  // at Eof.
  while (HasMoreBatches()) {
    FStrategy->CloseRows();
    FAtFirstBatch = false;
    LoadNextBatch();
    FStrategy->OpenRows();
    if (!Rows().Eof())
      return true;
  }
  return false;
}

bool TRdfFileStruct::HasMoreBatches() {
  if (!FAhead)
    return FLoader->HasMore();
  try {
    return FAhead->HasMore();
  } catch (...) {
    // After a failure the read-ahead is dropped and the error rethrown; later calls go straight to
    // the loader.
    FAhead.reset(); // the loader stands where it failed, as if it had failed here
    throw;
  }
}

void TRdfFileStruct::LoadNextBatch() {
  if (!FAhead) {
    FLoader->LoadNextBatch();
    return;
  }
  try {
    FAhead->Take();
  } catch (...) {
    FAhead.reset();
    throw;
  }
}

void TRdfFileStruct::StopReadAhead() {
  FAhead.reset();
}

int TRdfFileStruct::WarningCount() const {
  return FLoader ? FLoader->WarningCount() : 0;
}

std::vector<std::string> TRdfFileStruct::LoggedWarnings() const {
  return FLoader ? FLoader->Warnings().Logged() : std::vector<std::string>();
}

std::vector<std::string> TRdfFileStruct::FirstWarnings() const {
  return FLoader ? FLoader->Warnings().First() : std::vector<std::string>();
}

void TRdfFileStruct::ReadCurrentRow(std::vector<std::string>& values) const {
  // values is emptied first, so it is left empty when there is no strategy.
  values.clear();
  if (!FStrategy)
    return;
  for (int i = 0; i < FStrategy->FieldCount(); ++i)
    values.emplace_back(FStrategy->Field(i));
}

std::string_view TRdfFileStruct::CurrentValue(int index) const {
  // An index outside the current row's fields gives an empty view, not an error.
  if (!FStrategy || index < 0 || index >= FStrategy->FieldCount())
    return {};
  return FStrategy->Field(index);
}
