// Case folding and code-point arithmetic on UTF-8 text.
#include "platform/Text.h"

#include "platform/Charset.h"

namespace platform {
bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80)
      return false;
  return true;
}

// Example: "'it''s'" with quote ' becomes it's, a doubled quote inside being kept once; text
// without the quote at both ends is left as it is.
void RemoveEnclosingQuotes(std::string& text, char quote) {
  if (text.size() < 2 || text.front() != quote || text.back() != quote)
    return;
  size_t out = 0;
  for (size_t in = 1; in + 1 < text.size(); ++in) {
    // Writing in place works because out always trails in.
    text[out++] = text[in];
    // A pair is undoubled only when its second quote is not the closing one, so "'a''" gives a'.
    if (text[in] == quote && in + 2 < text.size() && text[in + 1] == quote)
      ++in;
  }
  text.resize(out);
}

namespace {

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

template <typename F>
std::string MapChars(std::string_view text, F map) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    const char32_t c = DecodeUtf8(text, pos);
    // A one-byte step that yields the replacement character marks an invalid byte; a real U+FFFD
    // in the text takes three bytes and is mapped as usual.
    if (c == kReplacementChar && pos - start == 1)
      out += text[start]; // keep invalid bytes as they are
    else
      AppendUtf8(out, map(c));
  }
  return out;
}

bool IsBlank(char c) {
  // Every control byte counts as blank, while bytes of multi-byte characters, 0x80 and up, never
  // do.
  return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

char32_t ToLowerChar(char32_t c) {
  if (c < 0x80)
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
  // Latin-1 capitals À to Þ, leaving out the multiplication sign at 0xD7.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
    return c + 0x20;
  if (c >= 0x100 && c <= 0x17F) {
    // Dotted and dotless i have no partner of the same byte length; keep them.
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
      return c;
    if (c == 0x178)
      return 0xFF;
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // In Latin Extended-A a capital usually sits at an even code point with its small letter next;
    // in the two ranges above the capital is odd. For example 0x100 gives 0x101 and 0x139 gives
    // 0x13A.
    return oddUpper ? (c % 2 == 1 ? c + 1 : c) : (c % 2 == 0 ? c + 1 : c);
  }
  // Greek capitals, skipping the unassigned 0x3A2; the accented capitals from 0x386 to 0x38F
  // follow with offsets of their own.
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
    return c + 0x20;
  if (c == 0x386)
    return 0x3AC;
  if (c >= 0x388 && c <= 0x38A)
    return c + 0x25;
  if (c == 0x38C)
    return 0x3CC;
  if (c == 0x38E || c == 0x38F)
    return c + 0x3F;
  if (c >= 0x410 && c <= 0x42F)
    return c + 0x20;
  // Cyrillic capitals whose small letters lie 0x50 higher.
  if (c >= 0x400 && c <= 0x40F)
    return c + 0x50;
  return c;
}

char32_t ToUpperChar(char32_t c) {
  if (c < 0x80)
    return c >= 'a' && c <= 'z' ? c - 32 : c;
  // Mirrors ToLowerChar; ß at 0xDF and the division sign at 0xF7 stay as they are.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
    return c - 0x20;
  if (c == 0xFF)
    return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
      return c;
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    return oddUpper ? (c % 2 == 0 ? c - 1 : c) : (c % 2 == 1 ? c - 1 : c);
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
    return c - 0x20;
  if (c == 0x3AC)
    return 0x386;
  if (c >= 0x3AD && c <= 0x3AF)
    return c - 0x25;
  if (c == 0x3CC)
    return 0x38C;
  if (c == 0x3CD || c == 0x3CE)
    return c - 0x3F;
  if (c >= 0x430 && c <= 0x44F)
    return c - 0x20;
  if (c >= 0x450 && c <= 0x45F)
    return c - 0x50;
  return c;
}

std::string LowerCase(std::string_view text) {
  return MapChars(text, ToLowerChar);
}
std::string UpperCase(std::string_view text) {
  return MapChars(text, ToUpperChar);
}

int CompareText(std::string_view a, std::string_view b) {
  size_t i = 0;
  size_t j = 0;
  // The order is that of lowered code points, not any locale's collation.
  while (i < a.size() && j < b.size()) {
    const char32_t ca = ToLowerChar(DecodeUtf8(a, i));
    const char32_t cb = ToLowerChar(DecodeUtf8(b, j));
    if (ca != cb)
      return ca < cb ? -1 : 1;
  }
  // When one text is a prefix of the other, the shorter sorts first.
  if (i < a.size())
    return 1;
  return j < b.size() ? -1 : 0;
}

bool SameText(std::string_view a, std::string_view b) {
  if (IsAscii(a) && IsAscii(b)) {
    // In ASCII a change of case never changes length, so differing sizes settle it without
    // decoding.
    if (a.size() != b.size())
      return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (AsciiLower(a[i]) != AsciiLower(b[i]))
        return false;
    return true;
  }
  return CompareText(a, b) == 0;
}

size_t FindText(std::string_view text, std::string_view needle) {
  // An empty needle is found at position 0, even in an empty text.
  if (needle.empty())
    return 0;
  const std::string lowerText = LowerCase(text);
  const std::string lowerNeedle = LowerCase(needle);
  // Every case pair maps within the same UTF-8 length, so byte positions
  // in the lower-cased text are positions in the original.
  return lowerText.find(lowerNeedle);
}

bool ContainsText(std::string_view text, std::string_view needle) {
  return FindText(text, needle) != std::string::npos;
}

bool StartsText(std::string_view prefix, std::string_view text) {
  // The prefix comes before the text here; sizes are compared in bytes.
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

bool EndsText(std::string_view suffix, std::string_view text) {
  return text.size() >= suffix.size() && SameText(text.substr(text.size() - suffix.size()), suffix);
}

size_t CaseInsensitiveHash::operator()(std::string_view text) const {
  // FNV-1a over the lower-cased code points.
  size_t hash = 14695981039346656037ull;
  size_t pos = 0;
  while (pos < text.size()) {
    // Texts that differ only in the case ToLowerChar maps hash alike, as a case-insensitive key
    // needs.
    const char32_t c = ToLowerChar(DecodeUtf8(text, pos));
    hash = (hash ^ static_cast<size_t>(c)) * 1099511628211ull;
  }
  return hash;
}

size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  // Valid text is counted from its character starts; otherwise each DecodeUtf8 step counts as one
  // character.
  if (IsValidUtf8(text))
    return CountCharacterStarts(text);
  size_t pos = 0;
  while (pos < text.size()) {
    DecodeUtf8(text, pos);
    ++count;
  }
  return count;
}

size_t Utf8ByteOffset(std::string_view text, size_t index) {
  size_t pos = 0;
  // An index past the last character stops at text.size().
  while (index > 0 && pos < text.size()) {
    DecodeUtf8(text, pos);
    --index;
  }
  return pos;
}

std::string Utf8Copy(std::string_view text, size_t start, size_t count) {
  // Positions are 1-based and a start of 0 is taken as 1; Utf8Copy("héllo", 2, 3) gives "éll".
  if (start < 1)
    start = 1;
  const size_t from = Utf8ByteOffset(text, start - 1);
  const std::string_view rest = text.substr(from);
  return std::string(rest.substr(0, Utf8ByteOffset(rest, count)));
}

std::string Utf8Left(std::string_view text, size_t count) {
  return std::string(text.substr(0, Utf8ByteOffset(text, count)));
}

std::string Utf8Right(std::string_view text, size_t count) {
  const size_t length = Utf8Length(text);
  // A count as long as the text or longer returns all of it; Utf8Right("héllo", 2) gives "lo".
  if (count >= length)
    return std::string(text);
  return std::string(text.substr(Utf8ByteOffset(text, length - count)));
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  // -1 for any character that is not a hex digit.
  return -1;
}

std::string HexText(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // High nibble first, with upper-case digits: byte 0x0A gives "0A".
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

std::string_view TrimView(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

std::string TrimLeft(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i]))
    ++i;
  return std::string(text.substr(i));
}

std::string TrimRight(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && IsBlank(text[n - 1]))
    --n;
  return std::string(text.substr(0, n));
}

// TrimRight runs first, then TrimLeft on its result.
std::string Trim(std::string_view text) {
  return TrimLeft(TrimRight(text));
}

} // namespace platform
