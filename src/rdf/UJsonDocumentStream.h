// The JSON documents of a file one after another, whatever its layout: the
// object reader finds the texts (a line, an object of several lines, an
// element of an array, the whole file), and one text may hold several
// documents written one after another. A document that does not parse (or
// nests too deep) is reported with its place and left out with the rest of
// its text; the documents after it are read. What the text or the parser
// changed or kept as written (bytes read as Windows-1252, escapes of NUL)
// is reported with its place too.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rdf/UJsonDocument.h"

class TJsonObjectReader;

class TJsonDocumentStream {
public:
  using TWarn = std::function<void(int line, int column, const std::string& reason)>;

  // Line and column in the file, from 1 (the column in characters).
  struct TPlace {
    int Line = 0;
    int Column = 0;
  };

  // Reads the reader's file from its first document on.
  void Open(std::shared_ptr<TJsonObjectReader> reader);
  void Restart();
  // Lets go of the reader and the document last parsed (with the file's
  // text, unless the cache keeps it); Open starts again.
  void Close();
  bool IsOpen() const { return FReader != nullptr; }
  // The next document; null at the end of the file (or when closed). It
  // lives until the next call.
  const TJsonValue* Next(const TWarn& warn);

  // The objects the reader estimates the file to hold.
  int ObjectCount() const;
  // Where the document last handed out starts in the file.
  TPlace DocumentPlace() const { return FDocumentPlace; }
  // The places of values of the document last handed out, each that of the
  // name of the member that holds it (for an element of an array, the
  // member that holds the array); the document's own place for the
  // document and for a value not in it. Found in one pass over the
  // document and one over its text, whatever their number.
  std::vector<TPlace> PlacesOf(const std::vector<const TJsonValue*>& values);

private:
  // Blanks and commas between the documents of a text.
  void SkipSeparators();
  // The place in the file of an offset of the current text; offsets asked
  // for go forward.
  TPlace PlaceAt(size_t offset);
  // Reports the faults of the document parsed from the text at start.
  void WarnFaults(const TJsonDocument& document, size_t start, const TWarn& warn);

  // Shared with the cache, so that the document outlives its eviction.
  std::shared_ptr<TJsonObjectReader> FReader;
  int FTexts = 0;                     // texts read so far
  size_t FOffset = std::string::npos; // where the next document may start; npos: none
  TJsonDocument FParsed;              // the document last parsed from a text
  const TJsonValue* FDocument = nullptr; // the document last handed out
  size_t FDocumentStart = 0;
  size_t FDocumentEnd = 0;
  TPlace FDocumentPlace;
  // Over the current text: for the documents and their faults, and for the
  // names of members (each asked for forward only).
  TTextPlaces FPlaces;
  TTextPlaces FNamePlaces;
};
