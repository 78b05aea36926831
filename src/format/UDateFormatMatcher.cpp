// The generic date format matcher.
#include "format/UDateFormatMatcher.h"

#include "format/UDateFormatParser.h"

TDateFormatParser* TDateFormatMatcher::GetParser() {
  return FParser;
}

// Uses the parser's column detection, which falls back to the default format, so only a missing
// parser gives an empty result.
std::string TDateFormatMatcher::DetectFieldFormat(int column, const TSampleRows& samples) {
  TDateFormatParser* parser = GetParser();
  return parser != nullptr ? parser->DetectColumnFormat(samples, column) : std::string();
}

bool TDateFormatMatcher::IsEnabled() {
  return false;
}

bool TDateFormatMatcher::IsDateField([[maybe_unused]] const std::string& fieldName) {
  return false;
}

std::string TDateFormatMatcher::Match(const std::string& fieldName, int column,
                                      const TSampleRows& samples) {
  // The checks stop at the first that fails. Slots 2 and 3 answer false in this class, so the
  // generic matcher always returns empty unless a subclass overrides both.
  if (!IsEnabled() || !IsDateField(fieldName) || GetParser() == nullptr)
    return {};
  // Never empty: the column detection falls back to the default format.
  return DetectFieldFormat(column, samples);
}

std::vector<std::string> TDateFormatMatcher::GetFormatChoices() {
  TDateFormatParser* parser = GetParser();
  return parser != nullptr ? parser->GetFormatChoices() : std::vector<std::string>();
}
