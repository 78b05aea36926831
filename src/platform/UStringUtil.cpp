// String cutting utilities.
#include "platform/UStringUtil.h"

// The code-unit width must be set before pcre2.h is included; 8 selects the byte-based functions
// used below.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "platform/Text.h"

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty())
    return;
  // The search resumes after the inserted text, so a To that contains From is not replaced again.
  // Replacing "a" by "aa" in "aa" gives "aaaa" and then stops.
  for (size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

std::string TextBefore(std::string_view s, std::string_view sep) {
  const size_t pos = s.find(sep);
  // An empty Sep is found at 0, so TextBefore gives empty and TextAfter gives the whole text.
  return pos == std::string_view::npos ? std::string() : std::string(s.substr(0, pos));
}

std::string TextAfter(std::string_view s, std::string_view sep) {
  const size_t pos = s.find(sep);
  return pos == std::string_view::npos ? std::string() : std::string(s.substr(pos + sep.size()));
}

std::string TextBetween(std::string_view s, std::string_view open, std::string_view close) {
  // When Open or Close is missing, the result is empty.
  return TextBefore(TextAfter(s, open), close);
}

std::string TextAfterLast(std::string_view s, std::string_view c) {
  // An empty C counts as not found, which gives the whole text.
  const size_t pos = c.empty() ? std::string_view::npos : s.rfind(c);
  return pos == std::string_view::npos ? std::string(s) : std::string(s.substr(pos + c.size()));
}

std::string RemoveTrailingChar(std::string_view s, char c) {
  if (!s.empty() && s.back() == c)
    s.remove_suffix(1);
  return std::string(s);
}

std::string StripQuotes(std::string_view s, char q) {
  std::string result(s);
  // With Q = ' the text 'it''s' x gives it's: the doubled quote becomes one, and what follows the
  // closing quote is dropped.
  if (!s.empty() && s.front() == q) {
    // Find the closing quote, reading QQ as an escaped quote.
    std::string inner;
    size_t i = 1;
    bool closed = false;
    while (i < s.size()) {
      if (s[i] == q) {
        if (i + 1 < s.size() && s[i + 1] == q) {
          inner += q;
          i += 2;
          continue;
        }
        closed = true;
        break;
      }
      inner += s[i++];
    }
    // Without a closing quote the text is kept as it was, and its lone leading quote is dropped
    // below.
    if (closed)
      result = inner;
  }
  // These checks look at the result of the unquoting above, not at S.
  const bool begins = !result.empty() && result.front() == q;
  const bool ends = !result.empty() && result.back() == q;
  if (result.size() == 2 && begins && ends)
    return {};
  if (begins && !ends)
    result.erase(0, 1);
  else if (ends && !begins)
    result.pop_back();
  return result;
}

void SplitText(std::string_view s, char sep, std::vector<std::string>& list) {
  list.clear();
  // Because the whole text is trimmed first, separators at either end still give empty pieces: "
  // a,,b," with ',' gives "a", "", "b" and "".
  const std::string text = platform::Trim(s);
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == sep) {
      list.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // The piece after the last separator is always added, so the list has at least one entry.
  list.push_back(text.substr(start));
}

namespace {

struct CodeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};

const pcre2_code* EmailPattern() {
  // A function-local static is compiled once, on first use, and its initialisation is thread-safe;
  // the deleter frees it at exit. If compiling fails, it stays null.
  static const std::unique_ptr<pcre2_code, CodeDeleter> code([] {
    const char* pattern = R"(\w+([-+.']\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)";
    int error = 0;
    PCRE2_SIZE offset = 0;
    return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED,
                         PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
  }());
  return code.get();
}

} // namespace

bool IsEmailAddress(const std::string& s) {
  const pcre2_code* code = EmailPattern();
  if (!code)
    return false;
  // Match data is made for each call, so concurrent calls share only the compiled pattern.
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
      pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
  // The pattern is not anchored, so an address anywhere in S matches. Any negative result, whether
  // no match or an error, gives false.
  return pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), 0, 0, match.get(),
                     nullptr) >= 0;
}
