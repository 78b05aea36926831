// JSON object reader base.
#include "rdf/UJsonObjectReader.h"

#include "platform/Exception.h"

void TJsonObjectReader::Reset() {
  FObjectsRead = 0;
  FObjectText.clear();
  FRecoded.clear();
}

void TJsonObjectReader::ParseObjectText(int firstLine) {
  if (!FDocument.Parse(FObjectText))
    throw Exception(ParseErrorMessage(firstLine));
}

std::string TJsonObjectReader::ParseErrorMessage(int firstLine) const {
  return "JSON error in " + FFileName + " at line " +
         std::to_string(firstLine + FDocument.ErrorLine() - 1) + ", column " +
         std::to_string(FDocument.ErrorColumn()) + ": " + FDocument.ErrorText();
}
