/*
 * Tests the platform string helpers: cutting text around separators, stripping quotes, splitting
 * and recognizing e-mail addresses. Each covers missing separators and empty input.
 */
#include "platform/UStringUtil.h"

#include <gtest/gtest.h>

// TextBefore and TextAfter cut at the first separator and give empty text when it is absent.
// TextAfterLast gives the whole text when the separator is absent, and empty text when the text
// ends with it, even for a multi-byte separator.
TEST(StringUtil, Cutting) {
  EXPECT_EQ(TextBefore("ex:name", ":"), "ex");
  EXPECT_EQ(TextBefore("name", ":"), "");
  EXPECT_EQ(TextAfter("ex:a:b", ":"), "a:b");
  EXPECT_EQ(TextAfter("name", ":"), "");
  EXPECT_EQ(TextAfter("a::", "::"), "");
  EXPECT_EQ(TextBetween("<http://x/y> .", "<", ">"), "http://x/y");
  EXPECT_EQ(TextBetween("no brackets", "<", ">"), "");
  EXPECT_EQ(TextAfterLast("http://x/y#name", "#"), "name");
  EXPECT_EQ(TextAfterLast("plain", "#"), "plain");
  EXPECT_EQ(TextAfterLast("a/b\xC3\xA9/c\xC3\xA9", "\xC3\xA9"), "");
  EXPECT_EQ(RemoveTrailingChar("a.", '.'), "a");
  EXPECT_EQ(RemoveTrailingChar("a", '.'), "a");
  EXPECT_EQ(RemoveTrailingChar("", '.'), "");
}

// Text neither starting nor ending with the quote character is returned unchanged. A lone quote
// character also stays.
TEST(StringUtil, StripQuotes) {
  struct Case {
    const char* in;
    char q;
    const char* out;
  } cases[] = {
      {R"("hello"@en)", '"', "hello"}, // what follows the closing quote is dropped
      {R"("42"^^xsd:int)", '"', "42"},
      {R"("say ""hi"" now")", '"', R"(say "hi" now)"}, // doubled quotes stand for one
      {R"("say ""hi""")", '"', R"(say "hi)"},          // a result ending in Q alone loses it
      {R"("unclosed)", '"', "unclosed"},               // a lone opening mark is dropped
      {R"(trailing")", '"', "trailing"},
      {R"("")", '"', ""},
      {"<http://x/y>", '"', "<http://x/y>"}, // an IRI stays
      {"plain", '"', "plain"},
      {"'single'", '\'', "single"},
      {"\"", '"', "\""},
      {"", '"', ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StripQuotes(c.in, c.q), c.out) << c.in;
}

// The list is cleared first ("stale" goes). Only the whole text is trimmed, so " b " keeps its
// spaces. Empty text gives one empty item, and trailing separators give empty items.
TEST(StringUtil, SplitText) {
  std::vector<std::string> list{"stale"};
  SplitText("  a| b |c  ", '|', list);
  EXPECT_EQ(list, (std::vector<std::string>{"a", " b ", "c"}));
  SplitText("", '|', list);
  EXPECT_EQ(list, (std::vector<std::string>{""}));
  SplitText("a||", '|', list);
  EXPECT_EQ(list, (std::vector<std::string>{"a", "", ""}));
}

// A "mailto:" prefix is accepted, a host without a dot is refused, and invalid UTF-8 just yields
// false.
TEST(StringUtil, EmailAddresses) {
  EXPECT_TRUE(IsEmailAddress("mailto:ann.lee@example.org"));
  EXPECT_TRUE(IsEmailAddress("o'neil+tag@mail.example.co.uk"));
  EXPECT_FALSE(IsEmailAddress("ann@localhost"));
  EXPECT_FALSE(IsEmailAddress("not an address"));
  EXPECT_FALSE(IsEmailAddress("bad\xFF@x.org\xFE")); // invalid UTF-8 is no crash
}
