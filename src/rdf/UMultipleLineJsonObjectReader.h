// JSON files of several objects written over several lines each: an
// object ends at a "}" (or "},") line that is followed, after empty and
// comment lines, by a "{" line. The first object is parsed.
#pragma once

#include "rdf/UBlockTextReader.h"
#include "rdf/UJsonObjectReader.h"

class TMultipleLineJsonObjectReader final : public TJsonObjectReader {
public:
  // Opens the file in the encoding of its byte-order mark, counts its
  // objects and parses the first one (raising the parser's message).
  explicit TMultipleLineJsonObjectReader(std::string fileName);

  // The file's lines divided by the lines of the first object.
  int CountObjects() override;
  int LineNumber() const override { return FReader.LineNumber(); }
  bool IsMultipleLine() const override { return true; }
  void Reset() override;
  // The object's lines, right-trimmed, each followed by CR LF.
  bool ReadNextObject() override;

  // Lines of the object last read.
  int ObjectLines() const { return FObjectLines; }

private:
  // The file's lines divided by objectLines; 0 without any.
  int ObjectCountFor(int objectLines) const;

  TBlockTextReader FReader;
  bool FHeldOpening = false; // the "{" line of the next object was read
  int FHeldLine = 0;
  int FObjectLines = 0;
};
