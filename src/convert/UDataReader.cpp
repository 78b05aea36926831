// Row source base behaviour.
#include "convert/UDataReader.h"

int TDataReader::GetRecordIndex() {
  return FRecordIndex;
}

std::string TDataReader::GetPositionText() {
  // A record index of 12 gives " Row 12"; the leading space lets it be appended to a message.
  return " Row " + std::to_string(FRecordIndex);
}

bool TDataReader::GetHasHeader() {
  return FHasHeader;
}

std::string TDataReader::GetInfo() {
  return "DataReader class " + ClassName() + "\r\n" + " Desc: " + Desc();
}

void TDataReader::OpenAll() {
  Open();
}

// The base ignores the limit and opens everything.
void TDataReader::OpenFirst(int /*rowCount*/) {
  Open();
}

std::string TDataReader::FilteredValue(int index) {
  return GetValue(index);
}

std::string_view TDataReader::FilteredValueView(int index, std::string& buffer) {
  // The base copies the value into the caller's buffer, so the view lasts as long as that buffer.
  buffer = FilteredValue(index);
  return buffer;
}

bool TDataReader::IsTotalEstimated() {
  // By default the total is exact.
  return false;
}
