// Text-to-number conversions.
#include "platform/NumberText.h"

#include <charconv>
#include <clocale>
#include <string>

#include "platform/UserLocale.h"

namespace platform {
namespace {

// Only the space character counts as a blank here; tabs and line breaks make the conversion fail.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

template <typename T>
std::optional<T> TryInteger(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars takes no plus sign, so one is dropped here; a second one, as in "++5", is refused
  // by the next check.
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  if (text.empty() || text.front() == '+')
    return std::nullopt;
  T value{};
  // A value outside the type's range and trailing characters, as in "12a", both give nullopt.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

} // namespace

std::optional<int32_t> TryStrToInt(std::string_view text) {
  return TryInteger<int32_t>(text);
}

std::optional<int64_t> TryStrToInt64(std::string_view text) {
  return TryInteger<int64_t>(text);
}

std::optional<double> TryStrToFloat(std::string_view text, char decimalSeparator) {
  text = TrimBlanks(text);
  // Check the shape first: from_chars alone would take "inf", "nan" and hex.
  std::string normalized;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    normalized += text[i++];
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    normalized += text[i++];
    ++digits;
  }
  // The given separator becomes '.', which from_chars expects: with ',' the text "1,5e3" becomes
  // "1.5e3", that is 1500.
  if (i < text.size() && text[i] == decimalSeparator) {
    normalized += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      normalized += text[i++];
      ++digits;
    }
  }
  // A sign or separator with no digit at all, such as "-" or ".", is refused here.
  if (digits == 0)
    return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    normalized += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      normalized += text[i++];
    size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
      normalized += text[i++];
      ++exponentDigits;
    }
    if (exponentDigits == 0)
      return std::nullopt;
  }
  if (i != text.size())
    return std::nullopt;
  double value = 0;
  const char* begin = normalized.data();
  // The sign was copied into normalized, and from_chars refuses a leading plus.
  if (*begin == '+')
    ++begin;
  const auto [end, error] = std::from_chars(begin, normalized.data() + normalized.size(), value);
  if (error != std::errc() || end != normalized.data() + normalized.size())
    return std::nullopt; // out of range
  return value;
}

char LocaleDecimalChar() {
  // A separator of more than one byte cannot stand in for a character here.
  const std::string separator = UserDecimalSeparator();
  // An empty separator also falls back to '.'.
  return separator.size() == 1 ? separator[0] : '.';
}

} // namespace platform
