// Text helpers over UTF-8: case-insensitive comparison (ASCII, Latin,
// Greek and Cyrillic letters) and cutting by code points, so that a text is
// never cut inside a UTF-8 sequence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

char32_t ToLowerChar(char32_t c);
char32_t ToUpperChar(char32_t c);
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

// <0, 0 or >0 as a sorts before, equal to or after b, ignoring case.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
bool StartsText(std::string_view prefix, std::string_view text);
bool EndsText(std::string_view suffix, std::string_view text);
// Position (bytes) of needle in text ignoring case, npos when absent.
size_t FindText(std::string_view text, std::string_view needle);
bool ContainsText(std::string_view text, std::string_view needle);

// For hashed and ordered containers keyed by case-insensitive text.
struct CaseInsensitiveHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const;
};
struct CaseInsensitiveEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};
struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};

// Number of code points (an invalid byte counts as one).
size_t Utf8Length(std::string_view text);
// Byte offset of the code point at index (0-based); text.size() beyond.
size_t Utf8ByteOffset(std::string_view text, size_t index);
// count code points from the 1-based code point start (as Copy does).
std::string Utf8Copy(std::string_view text, size_t start, size_t count);
std::string Utf8Left(std::string_view text, size_t count);
std::string Utf8Right(std::string_view text, size_t count);

// True when every byte is below 0x80.
bool IsAscii(std::string_view text);

// Removes one pair of enclosing quotes; a doubled quote inside becomes one.
// A text that is not enclosed stays as it is.
void RemoveEnclosingQuotes(std::string& text, char quote);

// The value of a hexadecimal digit, -1 for any other character.
int HexDigitValue(char c);
// Bytes as upper-case hexadecimal, two digits each, no separators.
std::string HexText(std::string_view bytes);

// The text without the characters up to the blank at either end (a view).
std::string_view TrimView(std::string_view text);

// Remove characters up to the blank (control characters and blanks).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

} // namespace platform
