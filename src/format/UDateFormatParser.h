// Reads date values by their format name and rewrites them for the
// destination, detects the format of a value or of a sample column, and
// offers the list of formats the user picks from. The generic parser
// converts nothing but spreadsheet serial numbers; destination parsers
// (TSqliteDateFormatParser) override the conversion steps.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "format/UDateFormatDetector.h"
#include "format/UDateLocaleTranslator.h"
#include "format/USampleRows.h"
#include "platform/Object.h"

// The format used when none can be detected.
inline constexpr std::string_view kDefaultDateFormat = "yyyy-mm-dd hh24:mi:ss";
// The first entry of the choice list: detect the format from the sample.
inline constexpr std::string_view kAutoDetect = "Auto Detect";
// A format name (any letter case) that detects every value by itself.
inline constexpr std::string_view kDetectPerRecord = "detect per record";
// DetectSampleFormat's result when the column's format cannot be detected.
inline constexpr std::string_view kCannotDetectSample = "CANNOT DETECT";

class TDateFormatParser : public TObject {
public:
  // Reads the user's locale for the translation of names.
  TDateFormatParser();
  explicit TDateFormatParser(std::unique_ptr<TDateLocaleTranslator> translator);
  ~TDateFormatParser() override;
  TDateFormatParser(const TDateFormatParser&) = delete;
  TDateFormatParser& operator=(const TDateFormatParser&) = delete;

  // Virtual operations, in slot order.
protected:
  // slot 0: fills FConvertibleFormats, the formats slot 1 rewrites; none here.
  virtual void InitConvertibleFormats();
  // slot 1: rewrites FValue by FEffectiveFormat; nothing here.
  virtual void ConvertByPattern();
  // slot 2: the last step of every conversion; nothing here.
  virtual void AfterConvert();

public:
  // slot 3: the name under which the user sees a format; unchanged here.
  virtual std::string TranslateFormatName(const std::string& formatName);
  // slot 4: the value's format, translated, or the default format when it
  // cannot be detected.
  virtual std::string DetectValueFormatOrDefault(const std::string& value);
  // slot 5: the format handed to a statement parameter of a field type
  // (the field data type's enumeration value); unchanged here.
  virtual std::string GetParamFormat(const std::string& formatName, int fieldType);

  // The value rewritten for the destination by the format (a display name,
  // a format name, or "detect per record"). A value that does not fit its
  // format is passed on unchanged.
  std::string ConvertValue(const std::string& value, const std::string& formatName);
  // The date-time serial of a value read by a format name; 1900-01-01 when
  // the value does not fit. Raises for impossible dates and times.
  double ParseDateTime(const std::string& value, const std::string& formatName);

  // Clears the translation memories, then detects the value's format.
  std::string DetectValueFormat(const std::string& value);
  // The format for converting an "Auto Detect" column: the last usable
  // sample decides; empty and "N/A" texts are skipped; the default format
  // when nothing is detected; translated by slot 3.
  std::string DetectColumnFormat(const TSampleRows& samples, int column);
  // The format for typing a column: like DetectColumnFormat, but only empty
  // texts are skipped, nothing is translated, and the result is
  // "CANNOT DETECT" when there is nothing to look at.
  std::string DetectSampleFormat(const TSampleRows& samples, int column);
  std::string GetDefaultFormat() const { return std::string(kDefaultDateFormat); }

  // "Auto Detect" followed by the display name of every format in table order.
  const std::vector<std::string>& GetFormatChoices() const { return FFormatChoices; }
  const std::vector<std::string>& ConvertibleFormats() const { return FConvertibleFormats; }

protected:
  // The parts of a date value, as texts; an empty one is absent.
  struct TDateParts {
    std::string Year;
    std::string Month;
    std::string Day;
    std::string Hour;
    std::string Minute;
    std::string Second;
    std::string Fraction;
  };

  // Runs slot 0 and builds the name table and the choice list. A
  // constructor reaches only its own class's overrides, so a subclass that
  // overrides slot 0 or 3 calls this again from its constructor.
  void BuildFormatTables();

  // Matches value against the pattern of the table entry and reads its
  // parts by the roles of the pattern's groups; false when it does not fit.
  bool ReadDateParts(int entryIndex, std::string_view value, TDateParts& parts);
  // The 12-hour clock: 1 PM to 11 PM add 12 and 12 AM is hour 0, when the
  // value holds the marker (any letter case).
  static int HourOfDay(int hour, std::string_view value);

  TDateFormatDetector FDetector;
  std::unique_ptr<TDateLocaleTranslator> FTranslator;
  std::vector<std::string> FConvertibleFormats;
  // Entries of the table for which AM/PM and month-name translation were
  // found necessary; cleared by DetectValueFormat.
  std::vector<bool> FAmPmMemory;
  std::vector<bool> FMonthMemory;

  // The conversion in progress.
  // The format name the value is read by; it points into the table or the
  // caller's name, so it is valid only during ConvertValue.
  std::string_view FEffectiveFormat;
  int FEffectiveIndex = -1; // its table entry, -1 when none
  std::string FValue;       // the working value

private:
  enum class TGroupRole {
    None,
    Century,
    YearLow,
    Year4,
    Year2,
    Month,
    MonthName,
    Day,
    Hour,
    Minute,
    Second,
    Fraction
  };

  void BuildGroupRoles();
  void ConvertSerialNumber();

  std::vector<std::vector<TGroupRole>> FGroupRoles; // per table entry
  std::vector<std::string_view> FCaptures;          // reused by ReadDateParts
  std::unordered_map<std::string, int> FNameTable;  // display name → entry of its format
  std::unordered_set<std::string> FConvertible;
  std::vector<bool> FConvertibleEntry; // FConvertible by table entry
  std::vector<std::string> FFormatChoices;
};
