// Row sink helpers.
#include "convert/UDataWriter.h"

std::string GetWriterInfo(TDataWriter& writer) {
  return "DataWriter class " + writer.ClassName() + "\r\n" + " Desc: " + writer.Desc();
}

// The count of the writer's FieldNames, the columns SetValue is called for in each record.
int GetWriteColumnCount(TDataWriter& writer) {
  return static_cast<int>(writer.FieldNames().size());
}
