// Splits N-Triples, N-Quads and Turtle text into terms. Quoting decides
// where a term ends: nothing inside a quoted literal or an <IRI> acts as a
// separator, comment, language tag, datatype, statement end or bracket.
// Escapes are decoded: \t \b \n \r \f \" \' \\ and \uXXXX, \UXXXXXXXX in
// literals, \u escapes in IRIs, \~ \. \- … in local names.
//
// Every token knows where it starts (line and column) and the first fault
// found in it. A faulty term is repaired rather than dropped: an invalid
// escape stays as written, an IRI without ">" ends at the first blank, a
// literal without its closing quotes ends with its line (a long one, too,
// once it has run to the end of the input or beyond kLongLiteralLimit,
// and the text after its first line is read again as terms).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "rdf/URdfTermSyntax.h"

enum class TRdfTokenKind {
  Iri,     // <...>: Text holds the IRI without its brackets
  Word,    // a prefixed name, blank node label, keyword, number or boolean
  Literal, // Text holds the decoded text; Lang or Datatype may follow
  Punct,   // one of . ; , [ ] ( ) { }
};

struct TRdfToken {
  TRdfTokenKind Kind = TRdfTokenKind::Word;
  std::string Text;
  std::string Lang;     // a literal's language tag, without "@"
  std::string Datatype; // a literal's datatype as written, without angle brackets
  bool DatatypeIsIri = false;
  TWordKind WordKind = TWordKind::Other; // for words, from the text as written
  char Quote = 0;                        // a literal's quotation mark
  bool Long = false;                     // a literal in triple quotes
  bool Unclosed = false;                 // a literal or IRI whose closing mark is missing
  bool EndsLine = false; // a "." with nothing but blanks or a comment after it on its line
  int Line = 0;
  int Column = 0;              // in characters, from 1
  const char* Fault = nullptr; // the first fault found in the term

  bool IsPunct(char c) const {
    return Kind == TRdfTokenKind::Punct && Text.size() == 1 && Text[0] == c;
  }
  bool IsWord(std::string_view word) const { return Kind == TRdfTokenKind::Word && Text == word; }
};

// An object term as the triple table stores it: views of the token's
// texts, valid as long as the token is.
struct TObjectTerm {
  // A literal's text, an IRI without brackets, a word as written: a view of
  // the token's text (a literal may be hundreds of megabytes).
  std::string_view Value;
  std::string_view Datatype; // the datatype as written, else the language tag
  std::string_view Lang;     // the language tag, if any
  bool IsLiteral = false;
  bool IsPlain = true; // neither datatype nor language tag
};
TObjectTerm ObjectTerm(const TRdfToken& token);

class TRdfTokenizer {
public:
  // Longer long literals are taken for unclosed ones.
  static constexpr size_t kLongLiteralLimit = 16 * 1024 * 1024;
  // A text of more memory than this is given back once it is mostly read.
  static constexpr size_t kReleasedCapacity = 1024 * 1024;

  // Appends the next line of input, with its line break, to text; false at
  // the end. Without a source the tokenizer reads only the text given to
  // SetText.
  using TLineSource = std::function<bool(std::string& text)>;

  explicit TRdfTokenizer(TLineSource source = {}) : FSource(std::move(source)) {}

  // Starts over on this text, whose first line has the given number (the
  // source is asked once the text is used up).
  void SetText(std::string_view text, int lineNumber = 1);
  // The same with text swapped in rather than copied (text is left with
  // the tokenizer's old text).
  void SwapText(std::string& text, int lineNumber = 1);
  // The text given (less what a source's reading dropped).
  std::string_view Text() const { return FText; }
  // SetText("") that gives the text's memory back.
  void ReleaseText();
  // The next token; nothing at the end of the input.
  std::optional<TRdfToken> Next();
  // The same into token, whose strings keep their capacity: reading a
  // file term after term into the same tokens allocates nothing.
  bool Next(TRdfToken& token);
  // Takes the next token when it is the punctuation c (without making a
  // token of it); false, taking nothing, otherwise.
  bool NextIs(char c);
  // Hands a token back: the next call to Next returns it again.
  void PutBack(TRdfToken token) { FPutBack = std::move(token); }

private:
  // Starts at the beginning of FText, at that line.
  void Rewind(int lineNumber);
  // Makes more input available; false at the end.
  bool MoreInput();
  // Drops the text before FPos.
  void Compact();
  bool SkipBlanksAndComments();
  // Moves the line and column count on to offset (never back).
  void CountTo(size_t offset);
  // The scanners append what they read to the given text.
  void ReadIri(std::string& iri, const char*& fault, bool& unclosed);
  void ReadLiteral(TRdfToken& token, char quote);
  void ReadLiteralSuffix(TRdfToken& token);
  TWordKind ReadWord(std::string& word);
  // Nothing but blanks or a comment from FPos to the end of the line.
  bool RestOfLineIsEmpty() const;
  char Peek(size_t ahead = 0) const;

  TLineSource FSource;
  std::string FText;
  size_t FPos = 0;
  std::optional<TRdfToken> FPutBack;
  // Line and column of the character at FCounted.
  size_t FCounted = 0;
  int FLine = 1;
  int FColumn = 1;
};

// Appends text to out with its \u and \U escapes (and, in literals, the
// character escapes) decoded. Invalid escapes stay as written and set fault.
void AppendDecoded(std::string& out, std::string_view text, bool characterEscapes,
                   const char*& fault);
