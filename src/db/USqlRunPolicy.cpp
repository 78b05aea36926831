// The SQL window's rules for a text.
#include "db/USqlRunPolicy.h"

#include <array>
#include <cctype>

#include "platform/Text.h"

namespace {

// Spaces, tabs, CR, LF and every other control byte count as blanks. Bytes of non-ASCII characters
// are above ' ' as unsigned values, so they do not.
bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

// Where the first token of the text starts, past blanks and comments.
size_t SkipBlanksAndComments(std::string_view text) {
  size_t at = 0;
  while (at < text.size()) {
    if (IsBlank(text[at])) {
      ++at;
    } else if (text.compare(at, 2, "--") == 0) {
      const size_t end = text.find('\n', at);
      at = end == std::string_view::npos ? text.size() : end + 1;
    } else if (text.compare(at, 2, "/*") == 0) {
      const size_t end = text.find("*/", at + 2);
      at = end == std::string_view::npos ? text.size() : end + 2;
    } else {
      break;
    }
  }
  return at;
}

} // namespace

// Every line keeps its newline, so the output has as many lines as the script. For example, "
// DEFINE x = 1\n" becomes "--   DEFINE x = 1\n". The match is case-sensitive, so a line starting
// "define" stays as it is.
std::string TSqlRunPolicy::WithoutDefineLines(const std::string& script) {
  std::string sent;
  sent.reserve(script.size());
  size_t start = 0;
  while (start < script.size()) {
    size_t end = script.find('\n', start);
    end = end == std::string::npos ? script.size() : end + 1;
    const std::string_view line(script.data() + start, end - start);
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first]) && line[first] != '\n')
      ++first;
    if (line.substr(first).starts_with("DEFINE"))
      sent += "-- ";
    sent += line;
    start = end;
  }
  return sent;
}

size_t TSqlRunPolicy::LeadingLength(std::string_view statement) {
  return SkipBlanksAndComments(statement);
}

std::string TSqlRunPolicy::FirstWord(std::string_view statement) {
  const size_t start = SkipBlanksAndComments(statement);
  size_t end = start;
  while (end < statement.size() &&
         (std::isalnum(static_cast<unsigned char>(statement[end])) || statement[end] == '_'))
    ++end;
  return platform::LowerCase(statement.substr(start, end - start));
}

bool TSqlRunPolicy::CountsRecords(std::string_view statement) {
  // The whole text is lowered before the search, so " PIVOT" also matches. A "pivot" with no space
  // before it does not.
  return FirstWord(statement) != "pragma" &&
         platform::LowerCase(statement).find(" pivot") == std::string::npos;
}

bool TSqlRunPolicy::Nestable(std::string_view statement) {
  const std::string word = FirstWord(statement);
  return word == "select" || word == "with" || word == "values";
}

bool TSqlRunPolicy::ControlsTransaction(std::string_view statement) {
  static constexpr std::array<std::string_view, 6> kWords = {"begin",   "commit",    "end",
                                                             "rollback", "savepoint", "release"};
  const std::string word = FirstWord(statement);
  for (const std::string_view control : kWords)
    if (word == control)
      return true;
  return false;
}

// Trailing blanks go first, then any run of semicolons and blanks mixed together: "select 1; ;  "
// becomes "select 1".
std::string TSqlRunPolicy::Bare(std::string_view statement) {
  std::string bare = platform::TrimRight(statement);
  while (!bare.empty() && (bare.back() == ';' || IsBlank(bare.back())))
    bare.pop_back();
  return bare;
}

// The statement goes on lines of its own: a comment on its last line
// would otherwise swallow the closing bracket.
std::string TSqlRunPolicy::CountSql(std::string_view statement) {
  return "select count(*) from (\n" + Bare(statement) + "\n)";
}

std::string TSqlRunPolicy::PageSql(std::string_view statement) {
  return "select * from (\n" + Bare(statement) + "\n) limit ?1 offset ?2";
}

// "select a\nfrom t" gives "select a …". A first line over 80 bytes is cut and ends in "…" with no
// space, whether or not more lines follow.
std::string TSqlRunPolicy::Headline(std::string_view statement) {
  const std::string_view text = statement.substr(SkipBlanksAndComments(statement));
  const size_t end = text.find_first_of("\r\n");
  std::string line = Bare(text.substr(0, end));
  const bool more = end != std::string_view::npos && !Bare(text.substr(end)).empty();
  if (line.size() > kHeadlineLength) {
    // Cut at a character's start, not inside one.
    size_t cut = kHeadlineLength;
    // Steps back while the byte at cut is a UTF-8 continuation byte (10xxxxxx), so the cut falls
    // just before a character's lead byte.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
      --cut;
    line = line.substr(0, cut) + "…";
  } else if (more) {
    line += " …";
  }
  return line;
}
