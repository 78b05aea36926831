// The date format parser of SQLite destinations: rewrites date values into
// the text SQLite's date functions read ("yyyy-mm-dd hh:mi:ss.f…").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "format/UDateFormatParser.h"

class TSqliteDateFormatParser : public TDateFormatParser {
public:
  TSqliteDateFormatParser();
  explicit TSqliteDateFormatParser(std::unique_ptr<TDateLocaleTranslator> translator);

protected:
  // slot 0: every format but the spreadsheet ones and "yyyymm".
  void InitConvertibleFormats() override;
  // slot 1: reads the value by its format's pattern (after translating
  // local AM/PM markers and month names) and writes its parts in order,
  // month, day, hour, minute and second with two digits.
  void ConvertByPattern() override;
  // slot 2: trims blanks, so a time without a date loses its leading blank.
  void AfterConvert() override;

  // slot 3 is inherited: SQLite shows the format names as they are.

private:
  // Per table entry: the format has an AM/PM marker, a month name.
  std::vector<bool> FHasAmPm;
  std::vector<bool> FHasMonthName;
};
