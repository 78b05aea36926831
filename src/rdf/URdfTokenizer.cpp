// Term scanner for the line-based RDF syntaxes.
#include "rdf/URdfTokenizer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "platform/ByteWords.h"
#include "platform/Charset.h"
#include "platform/Text.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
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

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr const char* kNulEscapeKept = "the escape of the character NUL is kept as written";
constexpr const char* kNulKept = "the character NUL is kept as the text \\u0000";

bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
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

void SetFault(const char*& fault, const char* reason) {
  if (!fault)
    fault = reason;
}

// The character a literal escape stands for; 0 when it is none.
char CharacterEscape(char e) {
  switch (e) {
  case 't':
    return '\t';
  case 'b':
    return '\b';
  case 'n':
    return '\n';
  case 'r':
    return '\r';
  case 'f':
    return '\f';
  case '"':
  case '\'':
  case '\\':
    return e;
  default:
    return 0;
  }
}

// Every character an IRI may not hold is ASCII: the bytes of other
// characters never match.
bool HasForbiddenIriCharacter(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x80 && IsForbiddenInIri(static_cast<unsigned char>(c)))
      return true;
  return false;
}

// What a byte means to the scan of an <IRI>: its end (">" or a line
// break), a byte taken as it is, or one that needs a closer look (an
// escape or a character an IRI may not hold).
enum class TIriByte : unsigned char { Plain, End, Special };

constexpr std::array<TIriByte, 256> kIriBytes = [] {
  std::array<TIriByte, 256> bytes{};
  for (unsigned c = 0; c < 0x80; ++c)
    if (IsForbiddenInIri(c))
      bytes[c] = TIriByte::Special;
  bytes['>'] = bytes['\r'] = bytes['\n'] = TIriByte::End;
  return bytes;
}();

// "\~" and its kind in a local name stand for the character itself.
void AppendLocalName(std::string& out, std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '\\' && i + 1 < word.size())
      ++i;
    out += word[i];
  }
}

} // namespace

void AppendDecoded(std::string& out, std::string_view text, bool characterEscapes,
                   const char*& fault) {
  if (text.find('\\') == std::string_view::npos) {
    out += text;
    return;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\')
      out += text[i];
    else if (i + 1 == text.size()) {
      SetFault(fault, "invalid escape");
      out += text[i];
    } else if (const char e = text[i + 1]; e == 'u' || e == 'U') {
      const size_t digits = e == 'u' ? 4 : 8;
      auto cp = HexCodePoint(text, i + 2, digits);
      size_t written = 2 + digits;
      // A UTF-16 surrogate pair written as two \u escapes.
      if (cp && *cp >= 0xD800 && *cp <= 0xDBFF && text.substr(i + written, 2) == "\\u") {
        const auto low = HexCodePoint(text, i + written + 2, 4);
        if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
          cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
          written += 6;
        }
      }
      if (!cp || IsSurrogate(*cp) || *cp > 0x10FFFF || *cp == 0) {
        SetFault(fault, !cp        ? "invalid escape"
                        : *cp == 0 ? kNulEscapeKept
                                   : "escape of a code point that is no character");
        out += text[i]; // kept as written
        continue;
      }
      platform::AppendUtf8(out, *cp);
      i += written - 1;
    } else if (const char decoded = characterEscapes ? CharacterEscape(e) : 0; decoded) {
      out += decoded;
      ++i;
    } else {
      SetFault(fault, "invalid escape");
      out += text[i]; // not an escape: the backslash stays
    }
  }
}

TObjectTerm ObjectTerm(const TRdfToken& token) {
  TObjectTerm term;
  term.Value = token.Text;
  term.IsLiteral = token.Kind == TRdfTokenKind::Literal;
  if (!term.IsLiteral)
    return term;
  term.Lang = token.Lang;
  term.Datatype = token.Datatype.empty() ? std::string_view(token.Lang) : token.Datatype;
  term.IsPlain = term.Datatype.empty();
  return term;
}

void TRdfTokenizer::SetText(std::string_view text, int lineNumber) {
  FText.assign(text);
  Rewind(lineNumber);
}

void TRdfTokenizer::SwapText(std::string& text, int lineNumber) {
  FText.swap(text);
  Rewind(lineNumber);
}

void TRdfTokenizer::ReleaseText() {
  std::string().swap(FText);
  Rewind(FLine);
}

void TRdfTokenizer::Rewind(int lineNumber) {
  FPos = 0;
  FPutBack.reset();
  FCounted = 0;
  FLine = lineNumber;
  FColumn = 1;
}

char TRdfTokenizer::Peek(size_t ahead) const {
  return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0';
}

void TRdfTokenizer::CountTo(size_t offset) {
  const char* const text = FText.data();
  const auto countByte = [&](size_t i) {
    const char c = text[i];
    if (c == '\n' || (c == '\r' && (i + 1 == FText.size() || text[i + 1] != '\n'))) {
      ++FLine;
      FColumn = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\r') {
      ++FColumn;
    }
  };
  size_t i = FCounted;
  // Eight bytes at a time while they hold no line break (nearly always):
  // then only their characters count.
  for (; i + sizeof(uint64_t) <= offset; i += sizeof(uint64_t)) {
    const uint64_t word = platform::LoadWord(text + i);
    if (platform::CountByte(word, '\n') + platform::CountByte(word, '\r') > 0) {
      for (size_t k = i; k < i + sizeof(uint64_t); ++k)
        countByte(k);
    } else {
      FColumn += static_cast<int>(sizeof(uint64_t) - platform::CountContinuationBytes(word));
    }
  }
  for (; i < offset; ++i)
    countByte(i);
  FCounted = std::max(FCounted, offset);
}

void TRdfTokenizer::Compact() {
  CountTo(FPos);
  // What is left of a long line is moved to a string of its own size, so
  // that the memory of the line is not held on.
  if (FText.capacity() > kReleasedCapacity && FText.size() - FPos < FText.capacity() / 8) {
    std::string rest(FText, FPos); // swapped, not assigned: assigned, a short rest would be
    FText.swap(rest);              // copied into the old memory, which would stay
  } else {
    FText.erase(0, FPos);
  }
  FCounted = 0;
  FPos = 0;
}

bool TRdfTokenizer::MoreInput() {
  if (!FSource)
    return false;
  Compact(); // keeps what is unread: a long literal may go on
  return FSource(FText);
}

bool TRdfTokenizer::SkipBlanksAndComments() {
  while (true) {
    while (FPos < FText.size() && IsBlank(FText[FPos]))
      ++FPos;
    if (FPos < FText.size() && FText[FPos] == '#') {
      const size_t end = FText.find_first_of("\r\n", FPos);
      FPos = end == std::string::npos ? FText.size() : end;
      continue;
    }
    if (FPos < FText.size())
      return true;
    if (!MoreInput())
      return false;
  }
}

bool TRdfTokenizer::RestOfLineIsEmpty() const {
  size_t pos = FPos;
  while (pos < FText.size() && (FText[pos] == ' ' || FText[pos] == '\t'))
    ++pos;
  return pos == FText.size() || IsLineBreak(FText[pos]) || FText[pos] == '#';
}

std::optional<TRdfToken> TRdfTokenizer::Next() {
  if (FPutBack) {
    std::optional<TRdfToken> token = std::move(FPutBack);
    FPutBack.reset();
    return token;
  }
  TRdfToken token;
  if (!Next(token))
    return std::nullopt;
  return token;
}

bool TRdfTokenizer::Next(TRdfToken& token) {
  if (FPutBack) {
    token = std::move(*FPutBack);
    FPutBack.reset();
    return true;
  }
  if (!SkipBlanksAndComments())
    return false;
  token.Text.clear();
  token.Lang.clear();
  token.Datatype.clear();
  token.DatatypeIsIri = false;
  token.WordKind = TWordKind::Other;
  token.Quote = 0;
  token.Long = token.Unclosed = token.EndsLine = false;
  token.Fault = nullptr;
  CountTo(FPos);
  token.Line = FLine;
  token.Column = FColumn;
  const char c = FText[FPos];
  if (c == '<') {
    token.Kind = TRdfTokenKind::Iri;
    ReadIri(token.Text, token.Fault, token.Unclosed);
  } else if (c == '"' || c == '\'') {
    ReadLiteral(token, c);
  } else if (IsPunctChar(c)) {
    token.Kind = TRdfTokenKind::Punct;
    token.Text.assign(1, c);
    ++FPos;
  } else if (c == '.' && !IsDigit(Peek(1))) {
    token.Kind = TRdfTokenKind::Punct;
    token.Text = ".";
    ++FPos;
    token.EndsLine = RestOfLineIsEmpty();
  } else {
    token.Kind = TRdfTokenKind::Word;
    token.WordKind = ReadWord(token.Text);
  }
  // NUL is no character of a term: it is kept as the text of its escape.
  if (token.Text.find('\0') != std::string::npos) {
    std::string text;
    for (const char ch : token.Text)
      text += ch == '\0' ? std::string_view("\\u0000") : std::string_view(&ch, 1);
    token.Text = std::move(text);
    SetFault(token.Fault, kNulKept);
  }
  // Text from a source that is mostly read (the line of a long literal
  // once the literal is taken) is let go at once rather than at the next
  // line. Text given by SetText stays whole: its owner may read it.
  if (FSource && FPos > kReleasedCapacity && FText.size() - FPos < FText.capacity() / 8)
    Compact();
  return true;
}

bool TRdfTokenizer::NextIs(char c) {
  if (FPutBack) {
    if (!FPutBack->IsPunct(c))
      return false;
    FPutBack.reset();
    return true;
  }
  if (!SkipBlanksAndComments() || FText[FPos] != c || (c == '.' && IsDigit(Peek(1))))
    return false;
  ++FPos;
  return true;
}

void TRdfTokenizer::ReadIri(std::string& iri, const char*& fault, bool& unclosed) {
  const size_t start = ++FPos; // after "<"
  const char* const text = FText.data();
  size_t end = start;
  bool plain = true; // no escape and no character an IRI may not hold
  for (; end < FText.size(); ++end) {
    const TIriByte kind = kIriBytes[static_cast<unsigned char>(text[end])];
    if (kind == TIriByte::End)
      break;
    plain = plain && kind == TIriByte::Plain;
  }
  if (end < FText.size() && text[end] == '>') {
    FPos = end + 1;
  } else {
    // An IRI never spans lines and holds no blank: an unclosed one ends at
    // the first blank, so that the terms after it are still read.
    end = start;
    while (end < FText.size() && !IsBlank(text[end]))
      ++end;
    FPos = end;
    unclosed = true;
    plain = false;
    SetFault(fault, "IRI without its closing '>'");
  }
  if (plain) {
    iri.append(text + start, end - start);
    return;
  }
  const size_t written = iri.size();
  AppendDecoded(iri, std::string_view(FText).substr(start, end - start), false, fault);
  if (HasForbiddenIriCharacter(std::string_view(iri).substr(written)))
    SetFault(fault, "character not allowed in an IRI");
}

void TRdfTokenizer::ReadLiteral(TRdfToken& token, char quote) {
  token.Kind = TRdfTokenKind::Literal;
  token.Quote = quote;
  token.Long = Peek(1) == quote && Peek(2) == quote;
  FPos += token.Long ? 3 : 1; // FPos now stands on the first character of the text
  size_t length = 0;          // text scanned so far
  size_t closing = 0;         // quotes that close it
  bool escapes = false;
  while (true) {
    const size_t i = FPos + length;
    if (i >= FText.size()) {
      // A long literal goes on with the next line; anything else that is
      // still open ends here.
      if (token.Long && length <= kLongLiteralLimit && MoreInput())
        continue;
      break;
    }
    const char c = FText[i];
    if (c == '\\') {
      escapes = true;
      length += i + 1 < FText.size() ? 2u : 1u;
      continue;
    }
    if (!token.Long && IsLineBreak(c))
      break;
    if (c == quote) {
      size_t run = 1;
      while (i + run < FText.size() && FText[i + run] == quote)
        ++run;
      if (!token.Long) {
        closing = 1;
        break;
      }
      if (run >= 3) { // quotes before the closing three belong to the text
        if (run > 3)
          token.Fault = "quotation marks right before the closing quotes";
        length += run - 3;
        closing = 3;
        break;
      }
      length += run;
      continue;
    }
    ++length;
  }
  if (closing == 0) {
    // Unclosed: the literal ends with its first line, and whatever follows
    // that line is read as terms again.
    token.Unclosed = true;
    token.Fault = token.Long ? "long literal without its closing quotes"
                             : "literal without its closing quote";
    const size_t lineEnd = FText.find_first_of("\r\n", FPos);
    length = lineEnd == std::string::npos ? FText.size() - FPos : lineEnd - FPos;
  }
  const std::string_view text = std::string_view(FText).substr(FPos, length);
  if (escapes)
    AppendDecoded(token.Text, text, true, token.Fault);
  else
    token.Text.assign(text);
  FPos += length + closing;
  if (closing != 0)
    ReadLiteralSuffix(token);
}

void TRdfTokenizer::ReadLiteralSuffix(TRdfToken& token) {
  if (Peek() == '@') {
    size_t end = FPos + 1;
    while (end < FText.size() &&
           (std::isalnum(static_cast<unsigned char>(FText[end])) || FText[end] == '-'))
      ++end;
    token.Lang.assign(FText, FPos + 1, end - FPos - 1);
    FPos = end;
    if (!IsLanguageTag(token.Lang))
      SetFault(token.Fault, "invalid language tag");
  } else if (Peek() == '^' && Peek(1) == '^') {
    FPos += 2;
    if (Peek() == '<') {
      bool unclosed = false;
      ReadIri(token.Datatype, token.Fault, unclosed);
      token.DatatypeIsIri = true;
    } else if (FPos < FText.size() && !EndsWord(Peek())) {
      if (ReadWord(token.Datatype) != TWordKind::PrefixedName)
        SetFault(token.Fault, "invalid datatype");
    } else {
      SetFault(token.Fault, "datatype missing after '^^'");
    }
  }
}

TWordKind TRdfTokenizer::ReadWord(std::string& word) {
  const size_t start = FPos;
  bool escapes = false;
  while (FPos < FText.size()) {
    const char c = FText[FPos];
    if (c == '\\' && FPos + 1 < FText.size()) {
      escapes = true;
      FPos += 2; // an escaped character belongs to the name
      continue;
    }
    if (EndsWord(c))
      break;
    if (c == '.') {
      // Dots belong to the word only when more of the word follows them.
      size_t after = FPos;
      while (after < FText.size() && FText[after] == '.')
        ++after;
      if (after == FText.size() || EndsWord(FText[after]))
        break;
      FPos = after;
      continue;
    }
    ++FPos;
  }
  if (FPos == start) // never stand still
    ++FPos;
  const std::string_view written = std::string_view(FText).substr(start, FPos - start);
  const TWordKind kind = ClassifyWord(written);
  if (escapes && kind == TWordKind::PrefixedName)
    AppendLocalName(word, written);
  else
    word.append(written);
  return kind;
}
