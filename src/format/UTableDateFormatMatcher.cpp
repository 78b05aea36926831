// The table destination's date format matcher.
#include "format/UTableDateFormatMatcher.h"

TTableDateFormatMatcher::TTableDateFormatMatcher(TParserOfTable parserOfTable,
                                                 TDateTimeFieldTest isDateTimeField)
    : FParserOfTable(std::move(parserOfTable)), FIsDateTimeField(std::move(isDateTimeField)) {}

TDateFormatParser* TTableDateFormatMatcher::GetParser() {
  // Without a parser callback there is no parser.
  return FParserOfTable ? FParserOfTable() : nullptr;
}

bool TTableDateFormatMatcher::IsEnabled() {
  return true;
}

bool TTableDateFormatMatcher::IsDateField(const std::string& fieldName) {
  // Without a field test, no field is a date field.
  return FIsDateTimeField && FIsDateTimeField(fieldName);
}
