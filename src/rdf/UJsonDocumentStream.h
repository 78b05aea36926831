// The JSON documents of a file one after another, whatever its layout: the
// object reader finds the texts (a line, an object of several lines, an
// element of an array, the whole file), and one text may hold several
// documents written one after another. A document that does not parse is
// reported with its place and left out with the rest of its text.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "rdf/UJsonDocument.h"

class TJsonObjectReader;

class TJsonDocumentStream {
public:
  using TWarn = std::function<void(int line, int column, const std::string& reason)>;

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
  // Where the document last handed out starts in its text.
  size_t DocumentStart() const { return FDocumentStart; }
  // The line of the file where member is written in the current text,
  // searched for as a quoted name from offset from on (and then from the
  // document's start); from moves past the place found.
  int LineOfMember(std::string_view member, size_t& from) const;

private:
  // Blanks and commas between the documents of a text.
  void SkipSeparators();

  // Shared with the cache, so that the document outlives its eviction.
  std::shared_ptr<TJsonObjectReader> FReader;
  int FTexts = 0;                     // texts read so far
  size_t FOffset = std::string::npos; // where the next document may start; npos: none
  TJsonDocument FParsed;              // the document last parsed from a text
  size_t FDocumentStart = 0;
};
