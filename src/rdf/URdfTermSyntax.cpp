// Term grammar of Turtle, N-Triples and N-Quads.
#include "rdf/URdfTermSyntax.h"

#include "platform/Charset.h"

namespace {

bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The char is widened as unsigned, so a byte of 0x80 or above is never taken as a digit.
bool IsHexDigit(char c) {
  return IsDigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Underscore, digits, 0xD7 and 0xF7 are absent. IsNameStartOrUnderscore and IsNameChar add them
// where a grammar allows them.
bool IsNameStartChar(char32_t c) {
  return IsAsciiLetter(c) || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) ||
         (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
         (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameStartOrUnderscore(char32_t c) {
  return IsNameStartChar(c) || c == '_';
}

bool IsNameChar(char32_t c) {
  return IsNameStartOrUnderscore(c) || c == '-' || IsDigit(c) || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Walks the characters of a name; an invalid UTF-8 byte reads as U+FFFD.
class TNameCursor {
public:
  explicit TNameCursor(std::string_view text) : FText(text) {}
  bool AtEnd() const { return FPos >= FText.size(); }
  std::string_view Rest() const { return FText.substr(FPos); }
  // The next character, moving past it.
  char32_t Take() {
    const auto byte = static_cast<unsigned char>(FText[FPos]);
    if (byte < 0x80) {
      ++FPos;
      return byte;
    }
    // DecodeUtf8 advances FPos past every byte of the character.
    return platform::DecodeUtf8(FText, FPos);
  }
  void SkipBytes(size_t n) { FPos += n; }

private:
  std::string_view FText;
  size_t FPos = 0;
};

// A name whose first character passes first and whose others pass inner or
// are ".", never ending with "."; escapes and "%" codes count as characters
// where allowEscapes is set.
template <typename First, typename Inner>
bool IsDottedName(std::string_view text, First first, Inner inner, bool allowEscapes) {
  static constexpr std::string_view kEscapable = "_~.-!$&'()*+,;=/?#@%";
  TNameCursor cursor(text);
  bool start = true;
  bool lastWasDot = false;
  while (!cursor.AtEnd()) {
    const std::string_view rest = cursor.Rest();
    // With escapes on, "\-" takes two bytes and "%2E" takes three. Each counts as one non-dot
    // character, so "a\." does not end with a dot.
    if (allowEscapes && rest[0] == '\\') {
      if (rest.size() < 2 || kEscapable.find(rest[1]) == std::string_view::npos)
        return false;
      cursor.SkipBytes(2);
    } else if (allowEscapes && rest[0] == '%') {
      if (rest.size() < 3 || !IsHexDigit(rest[1]) || !IsHexDigit(rest[2]))
        return false;
      cursor.SkipBytes(3);
    } else {
      const char32_t c = cursor.Take();
      const bool dot = c == '.';
      // None of the first predicates accept ".", so a leading dot fails. After that, dots pass and
      // only the last one matters.
      if (start ? !first(c) : !(dot || inner(c)))
        return false;
      lastWasDot = dot;
      start = false;
      continue;
    }
    lastWasDot = false;
    start = false;
  }
  // Empty text passes. This lets "ex:" have an empty local name, and IsBlankNodeLabel checks for
  // empty itself.
  return !lastWasDot;
}

bool IsLocalName(std::string_view local) {
  // A local name may start with a digit or ":", so "ex:1a" and "ex::x" are prefixed names.
  return IsDottedName(
      local, [](char32_t c) { return IsNameStartOrUnderscore(c) || c == ':' || IsDigit(c); },
      [](char32_t c) { return IsNameChar(c) || c == ':'; }, true);
}

bool IsBlankNodeLabel(std::string_view label) {
  return !label.empty() &&
         IsDottedName(
             label, [](char32_t c) { return IsNameStartOrUnderscore(c) || IsDigit(c); }, IsNameChar,
             false);
}

// Digits from pos on; returns how many.
size_t Digits(std::string_view text, size_t& pos) {
  // This moves pos past the digits. For "12a" from 0, it returns 2 and leaves pos at 2.
  const size_t start = pos;
  while (pos < text.size() && IsDigit(static_cast<unsigned char>(text[pos])))
    ++pos;
  return pos - start;
}

// Worked cases: "-1.5e3" passes as sign, whole 1, dot, fraction 1, exponent 3. ".5" passes with no
// whole part, "+" fails with no digits, and "1e" fails on an empty exponent.
bool IsNumber(std::string_view text) {
  size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
    ++pos;
  const size_t whole = Digits(text, pos);
  size_t fraction = 0;
  const bool dot = pos < text.size() && text[pos] == '.';
  if (dot) {
    ++pos;
    fraction = Digits(text, pos);
  }
  if (whole == 0 && fraction == 0)
    return false;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
      ++pos;
    if (Digits(text, pos) == 0)
      return false;
  } else if (dot && fraction == 0) {
    return false; // "1." is an integer and a statement end
  }
  return pos == text.size();
}

} // namespace

bool IsPrefixName(std::string_view prefix) {
  return prefix.empty() || IsDottedName(prefix, IsNameStartChar, IsNameChar, false);
}

TWordKind ClassifyWord(std::string_view word) {
  if (word == "a")
    return TWordKind::A;
  if (word == "true" || word == "false")
    return TWordKind::Boolean;
  // Blank nodes are tested before numbers and prefixed names. "_:1" is a blank node, and "_:"
  // alone is Other because the label is empty.
  if (word.starts_with("_:"))
    return IsBlankNodeLabel(word.substr(2)) ? TWordKind::BlankNode : TWordKind::Other;
  if (IsNumber(word))
    return TWordKind::Number;
  // The split is at the first colon, so "ex:a:b" has prefix "ex" and local "a:b", which is
  // accepted because inner characters may be ":".
  const size_t colon = word.find(':');
  if (colon != std::string_view::npos && IsPrefixName(word.substr(0, colon)) &&
      IsLocalName(word.substr(colon + 1)))
    return TWordKind::PrefixedName;
  return TWordKind::Other;
}

bool IsLanguageTag(std::string_view tag) {
  size_t pos = 0;
  bool first = true;
  while (true) {
    const size_t start = pos;
    // The first subtag takes letters only, and later ones take letters or digits. "de-1996"
    // passes, "1en" fails, and "en-" fails on its empty last subtag, as does "".
    while (pos < tag.size() && (IsAsciiLetter(static_cast<unsigned char>(tag[pos])) ||
                                (!first && IsDigit(static_cast<unsigned char>(tag[pos])))))
      ++pos;
    if (pos == start)
      return false;
    if (pos == tag.size())
      return true;
    if (tag[pos] != '-')
      return false;
    ++pos;
    first = false;
  }
}

bool IsAbsoluteIri(std::string_view iri) {
  // The scheme must start with a letter and go on with letters, digits, "+", "-" or "." up to the
  // first ":". "urn:x" passes, "http" fails for lack of a colon, and "1a:b" fails.
  if (iri.empty() || !IsAsciiLetter(static_cast<unsigned char>(iri[0])))
    return false;
  for (size_t i = 1; i < iri.size(); ++i) {
    const auto c = static_cast<unsigned char>(iri[i]);
    if (c == ':')
      return true;
    if (!IsAsciiLetter(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.')
      return false;
  }
  // The text ran out without a colon, so there is no scheme.
  return false;
}

