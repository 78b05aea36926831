// Wrapping reader.
#include "convert/UFilterDataReader.h"

// Nests the wrapped reader's info, so each layer of wrapping is shown.
std::string TFilterDataReader::GetInfo() {
  return "FilterDataReader class " + ClassName() + "\r\n" + " " + FSource.GetInfo();
}
