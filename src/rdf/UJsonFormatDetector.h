// Decides from a JSON file's first lines how its objects are laid out: one
// object per line, several objects of several lines each, one array of
// objects, or one document.
#pragma once

#include <string>
#include <string_view>

#include "platform/Object.h"

class TJsonFormatDetector : public TObject {
public:
  // The detector the whole process uses.
  static TJsonFormatDetector& Instance();

  // Up to 5 non-comment lines each hold a whole object ("{...}" or
  // "{...},"), and their number is not exactly 1.
  bool IsOneObjectPerLine(const std::string& fileName) const;
  // Within the first 100 lines the first non-comment line is "{" and a
  // closing "}" (or "},") line is followed, after empty and comment lines,
  // by another "{" line.
  bool IsMultipleLineObjects(const std::string& fileName) const;
  // The file, after blanks and comment lines, is an array whose first
  // element is an object: "[" and then "{".
  bool IsArrayOfObjects(const std::string& fileName) const;

  // Trimmed, the line starts with "#" or "//", or starts with "/*" and
  // ends with "*/".
  static bool IsCommentLine(std::string_view line);
  // The line, right-trimmed, closes a multiple-line object: "}" or "},".
  static bool IsClosingLine(std::string_view line);

  static constexpr int kOneLineProbe = 5;
  static constexpr int kMultipleLineProbe = 100;
};
