// JSON files read and parsed whole: one document, repaired once when it
// does not parse (a JSONP wrapper, leading "#" lines, text before the "{").
#pragma once

#include <string>
#include <string_view>

#include "rdf/UJsonObjectReader.h"

class TWholeJsonObjectReader final : public TJsonObjectReader {
public:
  // Reads and parses the file. A value that ends on the file's first line
  // while the text does not end with "}" raises
  // File "<name>" maybe not a valid JSON file.
  // A failed parse is tried again on CleanJsonText; when that fails too,
  // its message is raised.
  explicit TWholeJsonObjectReader(std::string fileName);

  int CountObjects() override { return 1; }
  int LineNumber() const override { return 1; }
  // The text stays: the file is read (and repaired) once, at construction.
  void Reset() override { FObjectsRead = 0; }
  // The whole file, once after each Reset.
  bool ReadNextObject() override;

  // The file's text, trimmed and cut to what may parse: "data(...)" loses
  // its wrapper, leading "#" lines are dropped, text before the first "{"
  // goes; "{ [...] }" becomes the array.
  static std::string CleanJsonText(std::string_view fileText);

private:
  void ParseWholeFile();
};
