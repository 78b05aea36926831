// Splits N-Triples, N-Quads and Turtle text into terms. Quoting decides
// where a term ends: nothing inside a quoted literal or an <IRI> acts as a
// separator, comment, language tag, datatype, statement end or bracket.
// Escapes are decoded: \t \b \n \r \f \" \' \\ and \uXXXX, \UXXXXXXXX in
// literals, \u escapes in IRIs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class TRdfTokenKind {
  Iri,     // <...>: Text holds the IRI, Written "<IRI>"
  Word,    // a prefixed name, blank node label, keyword, number or boolean
  Literal, // Text holds the decoded text; Lang or Datatype may follow
  Punct,   // one of . ; , [ ] ( ) { }
};

struct TRdfToken {
  TRdfTokenKind Kind = TRdfTokenKind::Word;
  std::string Text;
  std::string Lang;     // a literal's language tag, without "@"
  std::string Datatype; // a literal's datatype as written: "<IRI>" or a prefixed name

  // The term as written (IRIs in angle brackets, literals their text).
  std::string Written() const;
  bool IsPunct(char c) const {
    return Kind == TRdfTokenKind::Punct && Text.size() == 1 && Text[0] == c;
  }
  bool IsWord(std::string_view word) const { return Kind == TRdfTokenKind::Word && Text == word; }
};

// An object term as the triple table stores it.
struct TObjectTerm {
  std::string Value;    // a literal's text, any other term as written
  std::string Datatype; // the datatype as written, else the language tag
  std::string Lang;     // the language tag, if any
  bool IsLiteral = false;
  bool IsPlain = true; // neither datatype nor language tag
};
TObjectTerm ObjectTerm(const TRdfToken& token);

class TRdfTokenizer {
public:
  // Supplies the next line of input; false at the end. Without a source
  // the tokenizer reads only the text given to SetText.
  using TLineSource = std::function<bool(std::string& line)>;

  explicit TRdfTokenizer(TLineSource source = {}) : FSource(std::move(source)) {}

  // Starts over on this text (the source is asked once it is used up).
  void SetText(std::string_view text);
  // The next token; nothing at the end of the input.
  std::optional<TRdfToken> Next();
  // Hands a token back: the next call to Next returns it again.
  void PutBack(TRdfToken token) { FPutBack = std::move(token); }

private:
  // Makes more input available; false at the end.
  bool MoreInput();
  bool SkipBlanksAndComments();
  std::string ReadIri();
  TRdfToken ReadLiteral(char quote);
  std::string ReadWord();
  char Peek(size_t ahead = 0) const;

  TLineSource FSource;
  std::string FText;
  size_t FPos = 0;
  std::optional<TRdfToken> FPutBack;
};

// Decodes \u and \U escapes (and, in literals, the character escapes).
// Invalid escapes stay as written.
std::string DecodeEscapes(std::string_view text, bool characterEscapes);
