// Database writer base.
#include "db/UDBWriter.h"

#include "db/UDBTableStruct.h"
#include "db/USqlCreator.h"
#include "platform/Exception.h"

TDBWriter::TDBWriter() : FSqlCreator(std::make_unique<TSqlCreator>()) {}

TDBWriter::~TDBWriter() = default;

const std::vector<std::string>& TDBWriter::FieldNames() {
  // Without a structure this returns an empty member vector, so the returned reference stays
  // valid.
  return FTableStruct ? FTableStruct->FieldNames.Items() : FNoFields;
}

bool TDBWriter::NeedReadSourceSample() {
  // Without a structure no sample is read.
  return FTableStruct && FTableStruct->HasAutoDetectDateFormat();
}

void TDBWriter::ReadSourceSample(const TSampleRows& samples) {
  // Raises when no structure is set.
  CheckedTableStruct().ReadSourceSample(samples);
}

void TDBWriter::SetTableStruct(TDBTableStruct* tableStruct) {
  FTableStruct = tableStruct;
  // The SQL creator is kept on the same structure as the writer; neither owns it.
  FSqlCreator->SetTableStruct(tableStruct);
}

std::string TDBWriter::GetLoadType() const {
  // Without a structure the load type is empty.
  return FTableStruct ? FTableStruct->WriteMode : std::string();
}

TDBTableStruct& TDBWriter::CheckedTableStruct() const {
  if (!FTableStruct)
    throw Exception(ClassName() + ": the table structure is not set.");
  return *FTableStruct;
}
