// RDF reader.
#include "rdf/URdfReader.h"

#include "platform/Exception.h"
#include "rdf/URdfFileStruct.h"
#include "rdf/URdfFileStructCache.h"

TRdfReader::TRdfReader() {
  FHasHeader = true;
}

void TRdfReader::Open() {
  Close();
  LogFileInfo();
  FFileStruct = TRdfFileStructCache::GetFileStruct(FFileName, Format);
  FFileStruct->SetKeepDatatype(KeepDatatype);
  FFileStruct->SetDataMode(DataMode);
  if (IsRelationalMode(DataMode)) {
    FFileStruct->SetTypeFilter(TypeFilter);
    FFieldNames = FFileStruct->DisplayNames().Items();
  } else {
    FFieldNames = FFileStruct->FieldNames().Items();
  }
  FRowCount = FFileStruct->GetRowCount();
  // A streamed file starts over from its first batch: the cached structure
  // may stand in a later one.
  if (FFileStruct->IsStreamed())
    FFileStruct->MoveTo(0);
  else
    FFileStruct->OpenRows();
  FFileStruct->ReadCurrentRow(FCurrentValues);
  FRecordIndex = 1;
}

void TRdfReader::Close() {
  if (FFileStruct)
    FFileStruct->CloseRows();
}

void TRdfReader::GotoIndex(int index) {
  if (!FFileStruct->IsStreamed() && index > FRowCount)
    throw Exception("Index out range. Index: " + std::to_string(index) +
                    ", Total: " + std::to_string(FRowCount));
  FRecordIndex = index;
  FFileStruct->MoveTo(index - 1);
  FFileStruct->ReadCurrentRow(FCurrentValues);
}

bool TRdfReader::HasNext() {
  return FFileStruct && FFileStruct->HasMoreRows();
}

void TRdfReader::Next() {
  ++FRecordIndex;
  FFileStruct->NextRow();
  FFileStruct->ReadCurrentRow(FCurrentValues);
}

bool TRdfReader::IsTotalEstimated() {
  return FFileStruct && FFileStruct->IsStreamed();
}

int TRdfReader::GetWarningCount() {
  return FFileStruct ? FFileStruct->WarningCount() : 0;
}

std::string TRdfReader::GetRawValue(int index) {
  return static_cast<size_t>(index) < FCurrentValues.size()
             ? FCurrentValues[static_cast<size_t>(index)]
             : std::string();
}
