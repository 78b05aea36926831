// The part of a JSON file that is parsed: a reader finds the file's objects
// one after the other and keeps the first of them parsed as its Document.
#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"
#include "rdf/UJsonDocument.h"

class TJsonObjectReader : public TObject {
public:
  explicit TJsonObjectReader(std::string fileName) : FFileName(std::move(fileName)) {}

  // slot 1: the estimated number of objects in the file.
  virtual int CountObjects() = 0;
  // slot 2: the line number of the text reader (1 when the file is read whole).
  virtual int LineNumber() const = 0;
  // slot 3: whether an object spans several lines.
  virtual bool IsMultipleLine() const { return false; }
  // slot 4: back to the start: no object read, ObjectText empty.
  virtual void Reset();
  // slot 5: reads the next object's text into ObjectText; false when none is left.
  virtual bool ReadNextObject() = 0;

  const std::string& FileName() const { return FFileName; }
  int ObjectCount() const { return FObjectCount; }
  int ObjectsRead() const { return FObjectsRead; }
  const std::string& ObjectText() const { return FObjectText; }
  // The line of the file where ObjectText starts.
  int ObjectFirstLine() const { return FObjectFirstLine; }
  // Line and column in the file (from 1, the column in characters).
  struct TPlace {
    int Line;
    int Column;
  };
  // The places in ObjectText's lines where bytes that are not UTF-8 were
  // read as Windows-1252: the first of each line.
  const std::vector<TPlace>& Recoded() const { return FRecoded; }
  // The parsed first object; it lives as long as the reader.
  const TJsonValue* Document() const { return FDocument.Root(); }
  const TJsonDocument& ParsedDocument() const { return FDocument; }

protected:
  // Parses ObjectText as the Document, raising the parser's message with
  // the place of the fault in the file (the text starts at firstLine).
  void ParseObjectText(int firstLine);
  // "JSON error in <file> at line L, column C: <parser's text>".
  std::string ParseErrorMessage(int firstLine) const;

  std::string FFileName;
  int FObjectCount = 0;
  int FObjectsRead = 0;
  std::string FObjectText;
  int FObjectFirstLine = 1;
  std::vector<TPlace> FRecoded;
  TJsonDocument FDocument;
};
