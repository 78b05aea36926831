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
}

bool TRdfReader::HasNext() {
  return FFileStruct && FFileStruct->HasMoreRows();
}

void TRdfReader::Next() {
  ++FRecordIndex;
  FFileStruct->NextRow();
}

bool TRdfReader::IsTotalEstimated() {
  return FFileStruct && FFileStruct->IsStreamed();
}

int TRdfReader::GetWarningCount() {
  return FFileStruct ? FFileStruct->WarningCount() : 0;
}

std::string_view TRdfReader::GetRawValue(int index) {
  // Read from the row where it stands, not copied: a large literal is held
  // once only while it is written.
  return FFileStruct ? FFileStruct->CurrentValue(index) : std::string_view();
}
