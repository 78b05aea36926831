// The tokenizer's places and IRIs, with the characters and line breaks at
// every offset of the eight-byte steps its counting takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rdf/URdfTokenizer.h"

namespace {

// Runs a fresh tokenizer over the text and collects every token until Next returns false.
std::vector<TRdfToken> Tokens(const std::string& text) {
  TRdfTokenizer tokenizer;
  tokenizer.SetText(text);
  std::vector<TRdfToken> tokens;
  TRdfToken token;
  while (tokenizer.Next(token))
    tokens.push_back(token);
  return tokens;
}

} // namespace

TEST(RdfTokenizer, PlacesCountCharactersAndLineBreaksAtAnyOffset) {
  const char* const fillers[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
  const char* const breaks[] = {"", "\n", "\r\n", "\r"};
  for (const std::string filler : fillers)
    for (const std::string lineBreak : breaks)
      for (int n = 0; n < 20; ++n) {
        std::string fill;
        for (int i = 0; i < n; ++i)
          fill += filler;
        // "<s> " then, after the break, n characters of filler before "<o>".
        const auto tokens = Tokens("<s> " + lineBreak + "\"" + fill + "\"<o> .");
        SCOPED_TRACE(filler + " break " + std::to_string(lineBreak.size()) + " n " +
                     std::to_string(n));
        ASSERT_EQ(tokens.size(), 4u);
        const int line = lineBreak.empty() ? 1 : 2;
        const int first = lineBreak.empty() ? 5 : 1; // the column of the literal
        EXPECT_EQ(tokens[1].Line, line);
        EXPECT_EQ(tokens[1].Column, first);
        EXPECT_EQ(tokens[1].Text, fill);
        EXPECT_EQ(tokens[2].Line, line);
        EXPECT_EQ(tokens[2].Column, first + n + 2);
        EXPECT_EQ(tokens[3].Column, first + n + 6);
      }
}

TEST(RdfTokenizer, IrisKeepTheirTextAndTellTheirFirstFault) {
  struct Case {
    std::string text;
    std::string iri;
    const char* fault;
  } cases[] = {
      {"<http://a.example/s>", "http://a.example/s", nullptr},
      {"<http://a.example/\xC3\xA9>", "http://a.example/\xC3\xA9", nullptr},
      {"<http://a.example/\\u00E9>", "http://a.example/\xC3\xA9", nullptr},
      {"<http://a.example/\\u0020>", "http://a.example/ ", "character not allowed in an IRI"},
      {"<http://a.example/a b>", "http://a.example/a b", "character not allowed in an IRI"},
      {"<http://a.example/{x}>", "http://a.example/{x}", "character not allowed in an IRI"},
      {"<http://a.example/\\n>", "http://a.example/\\n", "invalid escape"},
      {"<http://a.example/s x", "http://a.example/s", "IRI without its closing '>'"},
      {"<>", "", nullptr},
  };
  for (const Case& c : cases) {
    const auto tokens = Tokens(c.text);
    ASSERT_FALSE(tokens.empty()) << c.text;
    EXPECT_EQ(tokens[0].Kind, TRdfTokenKind::Iri) << c.text;
    EXPECT_EQ(tokens[0].Text, c.iri) << c.text;
    EXPECT_STREQ(tokens[0].Fault, c.fault) << c.text;
  }
}
