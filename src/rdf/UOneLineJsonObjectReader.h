// JSON files with one object per line: the first line that is not a
// comment is the object parsed.
#pragma once

#include "rdf/UBlockTextReader.h"
#include "rdf/UJsonObjectReader.h"

class TOneLineJsonObjectReader final : public TJsonObjectReader {
public:
  // Opens the file in the encoding it seems to have, counts its objects
  // and parses the first one (raising the parser's message).
  explicit TOneLineJsonObjectReader(std::string fileName);

  // The file's lines without the comment lines at its start.
  int CountObjects() override;
  int LineNumber() const override { return FReader.LineNumber(); }
  void Reset() override;
  // The next line, trimmed; comment lines before the first object are skipped.
  bool ReadNextObject() override;

private:
  TBlockTextReader FReader;
};
