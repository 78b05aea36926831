// Conversions of texts to numbers as the platform's runtime makes them.
// Each accepts surrounding blanks and an optional sign, and fails on any
// other character.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// A 32-bit signed decimal integer.
std::optional<int32_t> TryStrToInt(std::string_view text);
// A 64-bit signed decimal integer.
std::optional<int64_t> TryStrToInt64(std::string_view text);

// A floating-point number: digits with an optional decimalSeparator part
// (".5" and "5." included) and an optional exponent ("e" or "E", signed).
std::optional<double> TryStrToFloat(std::string_view text, char decimalSeparator = '.');

// The decimal separator of the user's locale, as one character.
char LocaleDecimalChar();

} // namespace platform
