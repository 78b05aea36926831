// JSON files that are one array of objects ("[ {…}, {…} ]", over any
// number of lines): the elements are read one at a time, so that a file of
// any size is read in the memory its largest element takes. The first
// element is parsed.
#pragma once

#include <cstdint>

#include "rdf/UBlockTextReader.h"
#include "rdf/UJsonObjectReader.h"

class TArrayJsonObjectReader final : public TJsonObjectReader {
public:
  // Opens the file in the encoding of its byte-order mark and parses the
  // first element (raising the parser's message).
  explicit TArrayJsonObjectReader(std::string fileName);

  // The file's size divided by the size of the first element.
  int CountObjects() override;
  int LineNumber() const override { return FReader.LineNumber(); }
  bool IsMultipleLine() const override { return true; }
  void Reset() override;
  // The next element's text; false after the last one.
  bool ReadNextObject() override;

private:
  // The next character of the text, reading lines as needed (comment lines
  // before the array left out); false at the end of the file. Line breaks
  // read as "\n".
  bool NextChar(char& c);

  TBlockTextReader FReader;
  std::string FLine; // the line being scanned, with its break
  size_t FPos = 0;
  bool FInArray = false; // the opening "[" was read
  bool FEnded = false;   // the closing "]" or the end of the file was reached
  int64_t FFirstSize = 0;
};
