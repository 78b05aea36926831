// Classifies how a column writes its numbers (decimal comma, yes/no words,
// hexadecimal, dollar sign, document-database wrappers) and rewrites values
// into plain digits for the destination; plus two progress time helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Object.h"

enum TNumberFormat {
  nfUndefined,
  nfNethedland,
  nfBoolean,
  nfHex,
  nfDollar,
  nfNumberInt,
  nfNumberLong,
  nfNormal,
};

// "nfUndefined" … "nfNormal", as the log shows them.
std::string NumberFormatName(TNumberFormat format);

// The rewrite for values bound as statement parameters; every other mode
// ("SQL") writes literals into statement text.
inline constexpr std::string_view kNumberTargetDB = "DB";
inline constexpr std::string_view kNumberTargetSQL = "SQL";

class TNumberFormatParser : public TObject {
public:
  // Takes the decimal separator of the C library's current locale.
  TNumberFormatParser();
  explicit TNumberFormatParser(char decimalSeparator) : FDecimalSeparator(decimalSeparator) {}

  char DecimalSeparator() const { return FDecimalSeparator; }

  // The category of a value; never nfUndefined.
  TNumberFormat Classify(std::string_view text) const;
  // The value rewritten by its category for the target mode. A hexadecimal
  // value that is no 64-bit integer raises.
  std::string ConvertNumber(std::string_view text, TNumberFormat format,
                            std::string_view target) const;

  // "hh:mm:ss" of a duration in milliseconds.
  static std::string ElapsedText(double milliseconds);
  // The time still needed when done of total took elapsed; 0 when either
  // count is 0.
  static double RemainingTime(double done, double total, double elapsed);

private:
  char FDecimalSeparator;
};
