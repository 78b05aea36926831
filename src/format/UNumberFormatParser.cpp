// Number categories and rewrites.
#include "format/UNumberFormatParser.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace {

// This table is indexed by the TNumberFormat value, so its order must follow the enum declaration.
constexpr std::array kFormatNames = {"nfUndefined", "nfNethedland", "nfBoolean",    "nfHex",
                                     "nfDollar",    "nfNumberInt",  "nfNumberLong", "nfNormal"};

bool IsBooleanWord(const std::string& lower) {
  // The caller passes text that is already lower-cased, so only lower-case forms are listed.
  return lower == "true" || lower == "false" || lower == "y" || lower == "n" || lower == "yes" ||
         lower == "no" || lower == "\xE6\x98\xAF" /* 是 */ || lower == "\xE5\x90\xA6" /* 否 */;
}

// Only digits and A–F are allowed, and at least one letter is required. So "1F" is hex, while "10"
// and lower-case "1f" are not.
bool IsUpperHex(std::string_view text) {
  if (text.empty())
    return false;
  bool letter = false;
  for (const char c : text) {
    if (c >= 'A' && c <= 'F')
      letter = true;
    else if (c < '0' || c > '9')
      return false;
  }
  return letter;
}

// A hexadecimal integer that must fit a signed 64-bit value.
int64_t HexToInt64(std::string_view text) {
  const auto fail = [&] {
    return Exception("'$" + std::string(text) + "' is not a valid integer value");
  };
  if (text.empty())
    throw fail();
  uint64_t value = 0;
  for (const char c : text) {
    const int digit = platform::HexDigitValue(c);
    // A value above INT64_MAX >> 4 would leave the signed range after the next shift; for example,
    // sixteen digits starting with 8 raise.
    if (digit < 0 || value > (static_cast<uint64_t>(INT64_MAX) >> 4))
      throw fail();
    value = value << 4 | static_cast<uint64_t>(digit);
  }
  if (value > static_cast<uint64_t>(INT64_MAX))
    throw fail();
  return static_cast<int64_t>(value);
}

// The text after the first sep; empty when sep does not occur.
std::string_view After(std::string_view text, std::string_view sep) {
  const size_t pos = text.find(sep);
  return pos == std::string_view::npos ? std::string_view() : text.substr(pos + sep.size());
}

// No comma, no quote, no blank at either end: nothing to rewrite.
bool IsPlainText(std::string_view text) {
  // Any byte at or below a space at either end counts as a blank, which includes tabs and control
  // characters.
  if (text.empty() || static_cast<unsigned char>(text.front()) <= ' ' ||
      static_cast<unsigned char>(text.back()) <= ' ')
    return false;
  for (const char c : text)
    if (c == ',' || c == '\'' || c == '"')
      return false;
  return true;
}

void ReplaceChar(std::string& text, char from, char to) {
  for (char& c : text)
    if (c == from)
      c = to;
}

void RemoveChar(std::string& text, char c) {
  std::erase(text, c);
}

} // namespace

std::string NumberFormatName(TNumberFormat format) {
  const auto index = static_cast<size_t>(format);
  // An out-of-range value is shown as "nfUndefined".
  return index < kFormatNames.size() ? kFormatNames[index] : "nfUndefined";
}

TNumberFormatParser::TNumberFormatParser() : FDecimalSeparator(platform::LocaleDecimalChar()) {}

TNumberFormat TNumberFormatParser::Classify(std::string_view text) const {
  // A trailing minus such as "1.234,5-" marks the decimal-comma style.
  if (!text.empty() && text.back() == '-')
    return nfNethedland;
  // Traces with '.' as the separator: "1,234" has three digits after the comma and a "1" before
  // it, so it falls through to nfNormal as a thousands comma. "0,123" and "1,5" give nfNethedland.
  // "1,234,567" has more than three characters after the first comma, and that tail holds another
  // comma, so it falls through.
  if (const size_t comma = text.find(','); comma != std::string_view::npos) {
    const std::string_view before = text.substr(0, comma);
    const std::string_view after = text.substr(comma + 1);
    // A point after the comma is the decimal point of "1,234.5": reading
    // it as a thousands point would store 1.2345.
    if (!after.empty() && after.find('.') == std::string_view::npos) {
      // Length is counted in UTF-8 characters, not bytes.
      const bool three = platform::Utf8Length(after) == 3;
      if (three && (before == "0" || FDecimalSeparator == ','))
        return nfNethedland;
      if (!three && after.find(',') == std::string_view::npos)
        return nfNethedland;
    }
  }
  const std::string trimmed = platform::Trim(text);
  if (IsBooleanWord(platform::LowerCase(trimmed)))
    return nfBoolean;
  // The untrimmed text is tested here, so a value with surrounding blanks is not hexadecimal.
  if (IsUpperHex(text))
    return nfHex;
  if (trimmed.starts_with("$") || trimmed.starts_with("US$"))
    return nfDollar;
  if (trimmed.starts_with("NumberInt"))
    return nfNumberInt;
  if (trimmed.starts_with("NumberLong"))
    return nfNumberLong;
  return nfNormal;
}

std::string TNumberFormatParser::ConvertNumber(std::string_view text, TNumberFormat format,
                                               std::string_view target) const {
  const bool db = target == kNumberTargetDB;
  // The common case, a plain number, comes through every step unchanged.
  if (format == nfNormal && (!db || FDecimalSeparator == '.') && IsPlainText(text))
    return std::string(text);
  std::string result;
  switch (format) {
  case nfNethedland:
    result = text;
    // With a decimal comma and bound parameters, the value is kept as written, and only the quote
    // and blank cleanup below applies.
    if (db && FDecimalSeparator == ',')
      break;
    // Example: "1.234,5-" becomes "-1.234,5", then "-1234,5" once the points are removed, then
    // "-1234.5".
    if (!result.empty() && result.back() == '-')
      result = "-" + result.substr(0, result.find('-'));
    RemoveChar(result, '.');
    ReplaceChar(result, ',', '.');
    break;
  case nfBoolean: {
    const std::string lower = platform::LowerCase(platform::Trim(text));
    result =
        lower == "true" || lower == "y" || lower == "yes" || lower == "\xE6\x98\xAF" ? "1" : "0";
    break;
  }
  case nfHex:
    result = std::to_string(HexToInt64(text));
    break;
  case nfDollar:
    // This keeps the text after the first "$" as it is, so "US$12" gives "12".
    result = After(text, "$");
    break;
  case nfNumberInt:
  case nfNumberLong: {
    // Example: "NumberInt(42)" yields "42". A missing closing parenthesis is tolerated.
    std::string_view inner = After(text, format == nfNumberInt ? "NumberInt(" : "NumberLong(");
    if (!inner.empty() && inner.back() == ')')
      inner.remove_suffix(1);
    result = inner;
    break;
  }
  case nfUndefined:
  case nfNormal:
    result = text;
    // For bound parameters with a decimal comma, the point becomes a comma. Otherwise commas are
    // thousands marks and are removed, so "1,234.5" becomes "1234.5".
    if (db && FDecimalSeparator == ',')
      ReplaceChar(result, '.', ',');
    else
      RemoveChar(result, ',');
    break;
  }
  // This applies to bound parameters whose separator is some other character: every point becomes
  // that character.
  if (db && FDecimalSeparator != ',' && FDecimalSeparator != ' ' && FDecimalSeparator != '.')
    ReplaceChar(result, '.', FDecimalSeparator);
  // Quotes are stripped only after the rewrite, so the classification and the steps above see the
  // quoted text.
  platform::RemoveEnclosingQuotes(result, '\'');
  platform::RemoveEnclosingQuotes(result, '"');
  if (!result.empty() && (static_cast<unsigned char>(result.front()) <= ' ' ||
                          static_cast<unsigned char>(result.back()) <= ' '))
    result = platform::Trim(result);
  return result;
}

std::string TNumberFormatParser::ElapsedText(double milliseconds) {
  // Negative values and NaN are clamped to 0; NaN fails the comparison.
  if (!(milliseconds > 0))
    milliseconds = 0;
  auto hours = static_cast<long long>(std::floor(milliseconds / 3600000.0));
  double rest = milliseconds - static_cast<double>(hours) * 3600000.0;
  auto minutes = static_cast<long long>(std::floor(rest / 60000.0));
  rest -= static_cast<double>(minutes) * 60000.0;
  // Ties go to the even second; 59.5 s and more carry into the minute
  // rather than showing 60 seconds.
  auto seconds = static_cast<long long>(std::nearbyint(rest / 1000.0));
  if (seconds >= 60) {
    seconds -= 60;
    if (++minutes >= 60) {
      minutes -= 60;
      ++hours;
    }
  }
  char text[64];
  // The %.2lld format pads to at least two digits, so 100 or more hours print in full.
  std::snprintf(text, sizeof text, "%.2lld:%.2lld:%.2lld", hours, minutes, seconds);
  return text;
}

double TNumberFormatParser::RemainingTime(double done, double total, double elapsed) {
  if (done == 0 || total == 0)
    return 0;
  // elapsed divided by the fraction done estimates the total time. Example: 25 of 100 done in 10 s
  // gives 40 − 10 = 30.
  return elapsed / (done / total) - elapsed;
}
