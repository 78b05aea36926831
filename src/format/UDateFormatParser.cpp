// The generic date format parser: column detection, serial numbers, and
// the reading of a value's parts by the groups of its format's pattern.
#include "format/UDateFormatParser.h"

#include <charconv>
#include <cmath>

#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

// Group text → role: how the patterns spell the part each group captures.
struct TRoleEntry {
  std::string_view GroupText;
  std::string_view Role;
};
// Groups are looked up by exact spelling, so a group written any other way gets no role and its
// capture is ignored. BuildGroupRoles reuses the two-digit text as a low year or a seconds
// fraction, depending on its position.
constexpr TRoleEntry kRoleTable[] = {
    {R"((\d{4}))", "YEAR_4_REG"},
    {R"((\d{2}))", "YEAR_2_REG"},
    {"(1[0-2]|0?[0-9])", "MONTH_D_REG"},
    {"(1[0-2]|0[0-9])", "MONTH_D_2_REG"},
    {R"(([^\d\s\-\\]*))", "MONTH_W_REG"},
    {"([1|2][0-9]|3[0-1]|0?[0-9])", "DAY_REG"},
    {"([1|2][0-9]|3[0-1]|0[0-9])", "DAY_2_REG"},
    {"(2[0-4]|1[0-9]|0?[0-9])", "HOUR_REG"},
    {"([0-5]?[0-9])", "MINUTE_REG"},
    {"(0?[0-9]|[1-5][0-9])", "SECOND_REG"},
    {R"((\d{3}))", "F3_REG"},
    {R"((\d{6}))", "F6_REG"},
    {R"((\d{7}))", "F7_REG"},
    {R"((\d{9}))", "F9_REG"},
};

std::string_view RoleOf(std::string_view groupText) {
  for (const TRoleEntry& entry : kRoleTable)
    if (entry.GroupText == groupText)
      return entry.Role;
  return {};
}

// Every parenthesised piece that holds no "(" of its own, in order; the
// i-th belongs to the i-th capture.
std::vector<std::string_view> GroupTexts(std::string_view pattern) {
  std::vector<std::string_view> groups;
  // Each "(" is paired with the next ")". When another "(" lies between them, the piece is an
  // outer group and is skipped. Example: in "(a(b))" the first "(" gives "(a(b)", which is
  // skipped, and the second gives "(b)".
  for (size_t open = pattern.find('('); open != std::string_view::npos;
       open = pattern.find('(', open + 1)) {
    const size_t close = pattern.find(')', open);
    if (close == std::string_view::npos)
      break;
    const std::string_view group = pattern.substr(open, close - open + 1);
    if (group.find('(', 1) == std::string_view::npos)
      groups.push_back(group);
  }
  return groups;
}

// The whole text as a decimal integer; fallback when it is not one.
int NumberOr(std::string_view text, int fallback) {
  int value = 0;
  // The whole text must be consumed. "07" gives 7, while "7a", "" or a number too large for int
  // give the fallback. A leading '-' is accepted, but a '+' or a blank is not.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value
                                                                                   : fallback;
}

// The text as a number with "." as decimal separator; 0 when it is not one.
// A serial number, or none for a text that is no number (which must not
// become midnight of the first day).
std::optional<double> SerialNumberOf(std::string_view text) {
  text = platform::TrimView(text);
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Partial parses, empty text, and the infinities or NaN that from_chars can read are all
  // refused.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// value with at least digits digits (the year 1 is "0001").
void AppendDigits(std::string& out, int value, int digits) {
  const std::string text = std::to_string(value);
  // This only pads and never cuts: 3 with 2 digits gives "03", and 12345 with 4 stays "12345".
  if (static_cast<int>(text.size()) < digits)
    out.append(static_cast<size_t>(digits) - text.size(), '0');
  out += text;
}

bool ContainsAsciiNoCase(std::string_view text, std::string_view upperNeedle) {
  if (text.size() < upperNeedle.size())
    return false;
  // Each start position is tried in turn, folding only a–z in the text. The needle must therefore
  // be upper-case ASCII, and a match inside any word counts.
  for (size_t i = 0; i + upperNeedle.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < upperNeedle.size()) {
      char c = text[i + k];
      if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
      if (c != upperNeedle[k])
        break;
      ++k;
    }
    if (k == upperNeedle.size())
      return true;
  }
  return false;
}

} // namespace

TDateFormatParser::TDateFormatParser()
    : TDateFormatParser(std::make_unique<TDateLocaleTranslator>()) {}

TDateFormatParser::TDateFormatParser(std::unique_ptr<TDateLocaleTranslator> translator)
    : FTranslator(translator ? std::move(translator) : std::make_unique<TDateLocaleTranslator>()) {
  // FDetector is declared before the other members, so Count is usable here. Both memories get one
  // flag per table entry.
  FAmPmMemory.assign(static_cast<size_t>(FDetector.Count()), false);
  FMonthMemory.assign(static_cast<size_t>(FDetector.Count()), false);
  BuildGroupRoles();
  BuildFormatTables();
}

TDateFormatParser::~TDateFormatParser() = default;

void TDateFormatParser::InitConvertibleFormats() {}

void TDateFormatParser::ConvertByPattern() {}

void TDateFormatParser::AfterConvert() {}

std::string TDateFormatParser::TranslateFormatName(const std::string& formatName) {
  return formatName;
}

std::string TDateFormatParser::DetectValueFormatOrDefault(const std::string& value) {
  // The detector's "Cannot Detect" passes through slot 3 and is compared, ignoring case, with
  // "CANNOT DETECT". An undetected value therefore gives the default format as long as slot 3
  // leaves that name alone.
  const std::string format = TranslateFormatName(FDetector.DetectFormat(value));
  return platform::SameText(format, kCannotDetectSample) ? GetDefaultFormat() : format;
}

std::string TDateFormatParser::GetParamFormat(const std::string& formatName,
                                              [[maybe_unused]] int fieldType) {
  return formatName;
}

void TDateFormatParser::BuildFormatTables() {
  // Clearing first lets a subclass constructor run this again without slot 0 adding its formats
  // twice. The set mirrors the list for lookup by name.
  FConvertibleFormats.clear();
  InitConvertibleFormats();
  FConvertible =
      std::unordered_set<std::string>(FConvertibleFormats.begin(), FConvertibleFormats.end());
  FNameTable.clear();
  FConvertibleEntry.assign(static_cast<size_t>(FDetector.Count()), false);
  // The list is reset to the single "Auto Detect" entry so a rerun rebuilds it; with 88 table
  // entries it ends with 89 choices.
  FFormatChoices.assign(1, std::string(kAutoDetect));
  for (int i = 0; i < FDetector.Count(); ++i) {
    const std::string& formatName = FDetector.FormatName(i);
    FConvertibleEntry[static_cast<size_t>(i)] = FConvertible.contains(formatName);
    std::string displayName = TranslateFormatName(formatName);
    // emplace keeps the first entry when two formats share a display name, while the choice list
    // still shows both.
    FNameTable.emplace(displayName, i);
    FFormatChoices.push_back(std::move(displayName));
  }
}

// The roles are fixed by the patterns, so they are worked out once here
// instead of for every value.
void TDateFormatParser::BuildGroupRoles() {
  FGroupRoles.resize(static_cast<size_t>(FDetector.Count()));
  for (int i = 0; i < FDetector.Count(); ++i) {
    std::vector<TGroupRole>& roles = FGroupRoles[static_cast<size_t>(i)];
    bool seenHour = false;
    bool seenMinute = false;
    bool seenSecond = false;
    bool afterCentury = false;
    for (const std::string_view group : GroupTexts(FDetector.Pattern(i))) {
      const std::string_view role = RoleOf(group);
      TGroupRole groupRole = TGroupRole::None;
      // This test comes first because "(19|20)" is not in kRoleTable. The order below decides a
      // two-digit group: right after the century it is the low year, after the seconds it is a
      // fraction, and otherwise it is a Year2.
      if (group == "(19|20)")
        groupRole = TGroupRole::Century;
      else if (role == "YEAR_2_REG" && afterCentury)
        groupRole = TGroupRole::YearLow;
      else if (role == "YEAR_2_REG" && seenSecond) // "ss.ff": two digits after the seconds
        groupRole = TGroupRole::Fraction;
      else if (role == "YEAR_4_REG")
        groupRole = TGroupRole::Year4;
      else if (role == "YEAR_2_REG")
        groupRole = TGroupRole::Year2;
      else if (role == "MONTH_D_REG" || role == "MONTH_D_2_REG")
        groupRole = TGroupRole::Month;
      else if (role == "MONTH_W_REG")
        groupRole = TGroupRole::MonthName;
      else if (role == "DAY_REG" || role == "DAY_2_REG")
        groupRole = TGroupRole::Day;
      else if (role == "HOUR_REG") // a later hour belongs to a time-zone offset
        groupRole = seenHour ? TGroupRole::None : TGroupRole::Hour;
      else if (role == "MINUTE_REG")
        groupRole = seenMinute ? TGroupRole::None : TGroupRole::Minute;
      else if (role == "SECOND_REG")
        groupRole = TGroupRole::Second;
      else if (role.find('F') != std::string_view::npos)
        groupRole = TGroupRole::Fraction;
      // The flags build up over the pattern, so only the first hour and minute are kept.
      // afterCentury is overwritten each time and holds only for the next group. Example:
      // "(19|20)(\d{2})" reading "1999" gives century "19" and low year "99", so Year is "1999".
      seenHour = seenHour || groupRole == TGroupRole::Hour;
      seenMinute = seenMinute || groupRole == TGroupRole::Minute;
      seenSecond = seenSecond || groupRole == TGroupRole::Second;
      afterCentury = groupRole == TGroupRole::Century;
      roles.push_back(groupRole);
    }
  }
}

bool TDateFormatParser::ReadDateParts(int entryIndex, std::string_view value, TDateParts& parts) {
  parts = TDateParts();
  // An index of -1, as IndexOfFormat gives for an unknown name, fails here without matching.
  if (entryIndex < 0 || entryIndex >= FDetector.Count() ||
      !FDetector.MatchEntry(entryIndex, value, FCaptures))
    return false;
  const std::vector<TGroupRole>& roles = FGroupRoles[static_cast<size_t>(entryIndex)];
  std::string_view century;
  for (size_t i = 0; i < FCaptures.size() && i < roles.size(); ++i) {
    const std::string_view capture = platform::TrimView(FCaptures[i]);
    switch (roles[i]) {
    case TGroupRole::None:
      break;
    case TGroupRole::Century:
      century = capture;
      break;
    case TGroupRole::YearLow:
      parts.Year.assign(century).append(capture);
      break;
    case TGroupRole::Year4:
      parts.Year.assign(capture);
      break;
    case TGroupRole::Year2: // a two-digit year is always in the 2000s
      parts.Year.assign("20").append(capture);
      break;
    case TGroupRole::Month:
      parts.Month.assign(capture);
      break;
    case TGroupRole::MonthName:
      // A month name becomes the translator's number text; if that text is not a number,
      // ParseDateTime reads the month as 1.
      parts.Month = FTranslator->MonthNameToNumber(std::string(capture));
      break;
    case TGroupRole::Day:
      parts.Day.assign(capture);
      break;
    case TGroupRole::Hour:
      parts.Hour.assign(capture);
      break;
    case TGroupRole::Minute:
      parts.Minute.assign(capture);
      break;
    case TGroupRole::Second:
      parts.Second.assign(capture);
      break;
    case TGroupRole::Fraction:
      parts.Fraction.assign(capture);
      break;
    }
  }
  return true;
}

int TDateFormatParser::HourOfDay(int hour, std::string_view value) {
  // The marker is looked for anywhere in the value: 3 with PM gives 15, 12 with PM stays 12, 12
  // with AM gives 0, and 13 with PM stays 13.
  if (ContainsAsciiNoCase(value, "PM"))
    return hour >= 1 && hour <= 11 ? hour + 12 : hour;
  if (hour == 12 && ContainsAsciiNoCase(value, "AM"))
    return 0;
  return hour;
}

std::string TDateFormatParser::ConvertValue(const std::string& value,
                                            const std::string& formatName) {
  // FValue holds the working text from here on. An empty value is returned as it came, before any
  // format is looked at.
  FValue = value;
  if (value.empty())
    return FValue;
  // The effective format and its table entry, if it has one.
  if (formatName.size() == kDetectPerRecord.size() &&
      platform::SameText(formatName, kDetectPerRecord)) {
    FEffectiveIndex = FDetector.DetectFormatIndex(value);
    // An undetectable value leaves index -1 and the name kCannotDetect. Unless a subclass lists
    // that name as convertible, only AfterConvert touches the value.
    FEffectiveFormat = FEffectiveIndex >= 0
                           ? std::string_view(FDetector.FormatName(FEffectiveIndex))
                           : kCannotDetect;
  } else if (const auto found = FNameTable.find(formatName); found != FNameTable.end()) {
    FEffectiveIndex = found->second;
    FEffectiveFormat = FDetector.FormatName(FEffectiveIndex);
  } else {
    FEffectiveFormat = formatName;
    FEffectiveIndex = FDetector.IndexOfFormat(formatName);
  }
  const bool convertible = FEffectiveIndex >= 0
                               ? FConvertibleEntry[static_cast<size_t>(FEffectiveIndex)]
                               : FConvertible.contains(std::string(FEffectiveFormat));
  // Slot 1 wins over the serial branch, so a subclass that lists an Excel format as convertible
  // handles it itself. Any other format leaves FValue unchanged before AfterConvert.
  if (convertible)
    ConvertByPattern();
  else if (FEffectiveFormat == "Excel DateTime" || FEffectiveFormat == "Excel Date" ||
           FEffectiveFormat == "Excel Time")
    ConvertSerialNumber();
  AfterConvert();
  return FValue;
}

// Spreadsheet serial numbers count days from 1899-12-30.
void TDateFormatParser::ConvertSerialNumber() {
  // A value that is no number does not fit, and stays as it is, as with
  // every other format.
  const std::optional<double> number = SerialNumberOf(FValue);
  if (!number)
    return;
  const std::optional<platform::DateTime> dateTime = platform::FromSerial(*number);
  if (!dateTime)
    throw Exception("Invalid date serial number: " + FValue);
  const double serial = *number;
  // Whether a time is written depends on a '.' in the text, not on the fraction's value. "45000"
  // gives a date only, "45000.0" gives a date and a time, and a serial below 1 such as "0.5" gives
  // a time only.
  const bool withTime = FValue.find('.') != std::string::npos;
  std::string out;
  if (serial >= 1) { // "yyyy-mm-dd"
    AppendDigits(out, dateTime->year, 4);
    out += '-';
    AppendDigits(out, dateTime->month, 2);
    out += '-';
    AppendDigits(out, dateTime->day, 2);
  }
  if (serial < 1 || withTime) { // "hh:nn:ss"
    if (!out.empty())
      out += ' ';
    AppendDigits(out, dateTime->hour, 2);
    out += ':';
    AppendDigits(out, dateTime->minute, 2);
    out += ':';
    AppendDigits(out, dateTime->second, 2);
  }
  FValue = std::move(out);
}

namespace {

// A fraction of a second as milliseconds: ".34" is 340 ms, ".123456" 123 ms.
int MillisecondsOf(const std::string& fraction) {
  // Only the first three digits count, padded on the right: "5" gives 500, "123456" gives 123, and
  // any non-digit among them gives 0.
  std::string digits = fraction.substr(0, 3);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  digits.resize(3, '0');
  return std::stoi(digits);
}

} // namespace

double TDateFormatParser::ParseDateTime(const std::string& value, const std::string& formatName) {
  TDateParts parts;
  // IndexOfFormat takes the table's exact name, not a display name. An unknown name or a value
  // that does not match gives the serial of 1900-01-01.
  if (!ReadDateParts(FDetector.IndexOfFormat(formatName), value, parts))
    return platform::ToSerial({1900, 1, 1, 0, 0, 0, 0});
  platform::DateTime result;
  // Missing parts take fixed values: a time-only format reads as 1900-01-01 at that time, and a
  // date-only format reads as midnight.
  result.year = NumberOr(parts.Year, 1900);
  result.month = NumberOr(parts.Month, 1);
  result.day = NumberOr(parts.Day, 1);
  result.hour = HourOfDay(NumberOr(parts.Hour, 0), value);
  result.minute = NumberOr(parts.Minute, 0);
  result.second = NumberOr(parts.Second, 0);
  result.millisecond = MillisecondsOf(parts.Fraction);
  // Validation runs after those values are filled in, so a format without a year is checked
  // against 1900.
  if (!platform::IsValidDate(result.year, result.month, result.day))
    throw Exception("Invalid argument to date encode");
  if (!platform::IsValidTime(result.hour, result.minute, result.second, result.millisecond))
    throw Exception("Invalid argument to time encode");
  return platform::ToSerial(result);
}

std::string TDateFormatParser::DetectValueFormat(const std::string& value) {
  FAmPmMemory.assign(FAmPmMemory.size(), false);
  FMonthMemory.assign(FMonthMemory.size(), false);
  return FDetector.DetectFormat(value);
}

std::string TDateFormatParser::DetectColumnFormat(const TSampleRows& samples, int column) {
  std::string result(kDefaultDateFormat);
  // The column must exist in the first row. This early return gives the default format
  // untranslated, unlike the end of the method.
  if (column < 0 || samples.empty() || samples.front().size() < static_cast<size_t>(column) + 1)
    return result;
  for (const std::vector<std::string>& row : samples) {
    if (static_cast<size_t>(column) >= row.size())
      continue;
    const std::string& text = row[static_cast<size_t>(column)];
    if (text.empty() || platform::SameText(text, "N/A"))
      continue;
    // Each usable value overwrites the previous result, so a final undetectable one wins:
    // "2020-01-31", "N/A", "abc" ends with "Cannot Detect" and thus the default format.
    result = FDetector.DetectFormat(text); // the last usable value decides
  }
  if (platform::SameText(result, kCannotDetect))
    result = kDefaultDateFormat;
  return TranslateFormatName(result);
}

std::string TDateFormatParser::DetectSampleFormat(const TSampleRows& samples, int column) {
  // The result stays "CANNOT DETECT" only when no non-empty text is seen. A last value the
  // detector cannot place yields its mixed-case "Cannot Detect" instead, and "N/A" is detected
  // like any other text.
  std::string result(kCannotDetectSample);
  if (column < 0 || samples.empty() || samples.front().size() < static_cast<size_t>(column) + 1)
    return result;
  for (const std::vector<std::string>& row : samples) {
    if (static_cast<size_t>(column) >= row.size())
      continue;
    const std::string& text = row[static_cast<size_t>(column)];
    if (!text.empty())
      result = FDetector.DetectFormat(text);
  }
  return result;
}
