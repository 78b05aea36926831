// Term scanner for the line-based RDF syntaxes.
#include "rdf/URdfTokenizer.h"

#include <cctype>

#include "platform/Charset.h"
#include "platform/Text.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsPunctChar(char c) {
  switch (c) {
  case ';':
  case ',':
  case '[':
  case ']':
  case '(':
  case ')':
  case '{':
  case '}':
    return true;
  default:
    return false;
  }
}

// Characters that end a word (besides "." before a non-name character).
bool EndsWord(char c) {
  return IsBlank(c) || IsPunctChar(c) || c == '<' || c == '"' || c == '\'' || c == '#';
}

// The code point of count hex digits at text[pos], or nothing.
std::optional<char32_t> HexCodePoint(std::string_view text, size_t pos, size_t count) {
  if (pos + count > text.size())
    return std::nullopt;
  char32_t value = 0;
  for (size_t i = 0; i < count; ++i) {
    const int digit = platform::HexDigitValue(text[pos + i]);
    if (digit < 0)
      return std::nullopt;
    value = value * 16 + static_cast<char32_t>(digit);
  }
  return value;
}

} // namespace

std::string DecodeEscapes(std::string_view text, bool characterEscapes) {
  if (text.find('\\') == std::string_view::npos)
    return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char e = text[i + 1];
    if (e == 'u' || e == 'U') {
      const size_t digits = e == 'u' ? 4 : 8;
      auto cp = HexCodePoint(text, i + 2, digits);
      if (!cp) {
        out += text[i];
        continue;
      }
      i += 1 + digits;
      // A UTF-16 surrogate pair written as two \u escapes.
      if (*cp >= 0xD800 && *cp <= 0xDBFF && i + 2 < text.size() && text[i + 1] == '\\' &&
          text[i + 2] == 'u') {
        const auto low = HexCodePoint(text, i + 3, 4);
        if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
          cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
          i += 6;
        }
      }
      platform::AppendUtf8(out, *cp);
      continue;
    }
    if (!characterEscapes) {
      out += text[i];
      continue;
    }
    char decoded = 0;
    switch (e) {
    case 't':
      decoded = '\t';
      break;
    case 'b':
      decoded = '\b';
      break;
    case 'n':
      decoded = '\n';
      break;
    case 'r':
      decoded = '\r';
      break;
    case 'f':
      decoded = '\f';
      break;
    case '"':
      decoded = '"';
      break;
    case '\'':
      decoded = '\'';
      break;
    case '\\':
      decoded = '\\';
      break;
    default:
      out += text[i]; // not an escape: keep the backslash
      continue;
    }
    out += decoded;
    ++i;
  }
  return out;
}

std::string TRdfToken::Written() const {
  return Kind == TRdfTokenKind::Iri ? "<" + Text + ">" : Text;
}

TObjectTerm ObjectTerm(const TRdfToken& token) {
  TObjectTerm term;
  term.Value = token.Written();
  term.IsLiteral = token.Kind == TRdfTokenKind::Literal;
  if (!term.IsLiteral)
    return term;
  term.Lang = token.Lang;
  term.Datatype = token.Datatype.empty() ? token.Lang : token.Datatype;
  term.IsPlain = term.Datatype.empty();
  return term;
}

void TRdfTokenizer::SetText(std::string_view text) {
  FText.assign(text);
  FPos = 0;
  FPutBack.reset();
}

char TRdfTokenizer::Peek(size_t ahead) const {
  return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0';
}

bool TRdfTokenizer::MoreInput() {
  if (!FSource)
    return false;
  std::string line;
  if (!FSource(line))
    return false;
  // Keep what is unread (a long literal may continue on this line).
  FText.erase(0, FPos);
  FPos = 0;
  if (!FText.empty())
    FText += '\n';
  FText += line;
  return true;
}

bool TRdfTokenizer::SkipBlanksAndComments() {
  while (true) {
    while (FPos < FText.size() && IsBlank(FText[FPos]))
      ++FPos;
    if (FPos < FText.size() && FText[FPos] == '#') {
      const size_t end = FText.find('\n', FPos);
      FPos = end == std::string::npos ? FText.size() : end;
      continue;
    }
    if (FPos < FText.size())
      return true;
    FText.clear();
    FPos = 0;
    if (!MoreInput())
      return false;
  }
}

std::optional<TRdfToken> TRdfTokenizer::Next() {
  if (FPutBack) {
    std::optional<TRdfToken> token = std::move(FPutBack);
    FPutBack.reset();
    return token;
  }
  if (!SkipBlanksAndComments())
    return std::nullopt;
  TRdfToken token;
  const char c = FText[FPos];
  if (c == '<') {
    token.Kind = TRdfTokenKind::Iri;
    token.Text = ReadIri();
  } else if (c == '"' || c == '\'') {
    token = ReadLiteral(c);
  } else if (IsPunctChar(c)) {
    token.Kind = TRdfTokenKind::Punct;
    token.Text = std::string(1, c);
    ++FPos;
  } else if (c == '.' && (FPos + 1 >= FText.size() || EndsWord(Peek(1)) || Peek(1) == '.')) {
    token.Kind = TRdfTokenKind::Punct;
    token.Text = ".";
    ++FPos;
  } else {
    token.Kind = TRdfTokenKind::Word;
    token.Text = ReadWord();
  }
  return token;
}

std::string TRdfTokenizer::ReadIri() {
  ++FPos; // "<"
  const size_t end = FText.find('>', FPos);
  // An IRI never spans lines; an unclosed one runs to the end of the line.
  const size_t lineEnd = FText.find('\n', FPos);
  const size_t stop = end == std::string::npos || (lineEnd != std::string::npos && lineEnd < end)
                          ? (lineEnd == std::string::npos ? FText.size() : lineEnd)
                          : end;
  std::string iri = DecodeEscapes(std::string_view(FText).substr(FPos, stop - FPos), false);
  FPos = stop < FText.size() && FText[stop] == '>' ? stop + 1 : stop;
  return iri;
}

TRdfToken TRdfTokenizer::ReadLiteral(char quote) {
  TRdfToken token;
  token.Kind = TRdfTokenKind::Literal;
  const bool isLong = Peek(1) == quote && Peek(2) == quote;
  FPos += isLong ? 3 : 1; // FPos now stands on the first character of the text
  size_t length = 0;      // text scanned so far
  size_t closing = 0;     // quotes that close it
  while (true) {
    const size_t i = FPos + length;
    if (i >= FText.size()) {
      // A long literal goes on with the next line; anything else that is
      // still open ends here.
      if (isLong && MoreInput())
        continue;
      break;
    }
    const char c = FText[i];
    if (c == '\\') {
      length += i + 1 < FText.size() ? 2 : 1;
      continue;
    }
    if (!isLong && c == '\n')
      break;
    if (c == quote) {
      size_t run = 1;
      while (i + run < FText.size() && FText[i + run] == quote)
        ++run;
      if (!isLong) {
        closing = 1;
        break;
      }
      if (run >= 3) { // quotes before the closing three belong to the text
        length += run - 3;
        closing = 3;
        break;
      }
      length += run;
      continue;
    }
    ++length;
  }
  token.Text = DecodeEscapes(std::string_view(FText).substr(FPos, length), true);
  FPos += length + closing;
  if (Peek() == '@') {
    size_t end = FPos + 1;
    while (end < FText.size() &&
           (std::isalnum(static_cast<unsigned char>(FText[end])) || FText[end] == '-'))
      ++end;
    token.Lang = FText.substr(FPos + 1, end - FPos - 1);
    FPos = end;
  } else if (Peek() == '^' && Peek(1) == '^') {
    FPos += 2;
    if (Peek() == '<')
      token.Datatype = "<" + ReadIri() + ">";
    else if (FPos < FText.size() && !EndsWord(Peek()))
      token.Datatype = ReadWord();
  }
  return token;
}

std::string TRdfTokenizer::ReadWord() {
  const size_t start = FPos;
  while (FPos < FText.size()) {
    const char c = FText[FPos];
    if (c == '\\' && FPos + 1 < FText.size()) {
      FPos += 2; // an escaped character belongs to the name
      continue;
    }
    if (EndsWord(c))
      break;
    // A "." belongs to the word only when more of the word follows.
    if (c == '.' &&
        (FPos + 1 >= FText.size() || EndsWord(FText[FPos + 1]) || FText[FPos + 1] == '.'))
      break;
    ++FPos;
  }
  if (FPos == start) // never stand still
    ++FPos;
  return FText.substr(start, FPos - start);
}
