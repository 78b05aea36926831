// Date values rewritten for SQLite.
#include "format/USqliteDateFormatParser.h"

#include <charconv>

#include "platform/Text.h"

namespace {

// SQLite reads only zero-padded dates and times: date('2020-3-7') is NULL.
void AppendTwoDigits(std::string& out, const std::string& part) {
  if (part.size() == 1)
    out += '0';
  out += part;
}

int HourNumber(const std::string& text) {
  int hour = 0;
  std::from_chars(text.data(), text.data() + text.size(), hour);
  return hour;
}

} // namespace

TSqliteDateFormatParser::TSqliteDateFormatParser()
    : TSqliteDateFormatParser(std::make_unique<TDateLocaleTranslator>()) {}

TSqliteDateFormatParser::TSqliteDateFormatParser(std::unique_ptr<TDateLocaleTranslator> translator)
    : TDateFormatParser(std::move(translator)) {
  BuildFormatTables(); // again, now that the overrides are reachable
  for (int i = 0; i < FDetector.Count(); ++i) {
    const std::string& name = FDetector.FormatName(i);
    FHasAmPm.push_back(name.find("AM") != std::string::npos);
    FHasMonthName.push_back(platform::UpperCase(name).find("MON") != std::string::npos);
  }
}

void TSqliteDateFormatParser::InitConvertibleFormats() {
  FConvertibleFormats.clear();
  for (int i = 0; i < FDetector.Count(); ++i) {
    const std::string& name = FDetector.FormatName(i);
    if (platform::LowerCase(name).find("excel") == std::string::npos && name != "yyyymm")
      FConvertibleFormats.push_back(name);
  }
}

void TSqliteDateFormatParser::ConvertByPattern() {
  if (FEffectiveFormat == "ISODate" || FEffectiveIndex < 0)
    return;
  const size_t entry = static_cast<size_t>(FEffectiveIndex);
  std::string received; // kept only when a translation changes the value
  bool translated = false;
  if (FAmPmMemory[entry] || (FHasAmPm[entry] && FTranslator->HasLocalAmPm(FValue))) {
    FAmPmMemory[entry] = true;
    received = FValue;
    translated = true;
    FValue = FTranslator->TranslateAmPm(FValue);
  }
  if (FMonthMemory[entry] || (FHasMonthName[entry] && FTranslator->HasLocalMonthName(FValue))) {
    FMonthMemory[entry] = true;
    if (!translated)
      received = FValue;
    translated = true;
    FValue = FTranslator->TranslateMonthNames(FValue);
  }
  // Matched as received: not trimmed, upper-cased or unquoted.
  TDateParts parts;
  if (!ReadDateParts(FEffectiveIndex, FValue, parts)) {
    if (translated)
      FValue = std::move(received); // a value that does not fit is passed on unchanged
    return;
  }
  std::string out;
  if (!parts.Year.empty()) {
    out = parts.Year;
    if (!parts.Month.empty()) {
      out += '-';
      AppendTwoDigits(out, parts.Month);
      if (!parts.Day.empty()) {
        out += '-';
        AppendTwoDigits(out, parts.Day);
      }
    }
  }
  // Each part of the time only follows the one before it; a time-zone
  // offset is dropped without adjusting the time.
  if (!parts.Hour.empty()) {
    out += ' ';
    AppendTwoDigits(out, std::to_string(HourOfDay(HourNumber(parts.Hour), FValue)));
    if (!parts.Minute.empty()) {
      out += ':';
      AppendTwoDigits(out, parts.Minute);
      if (!parts.Second.empty()) {
        out += ':';
        AppendTwoDigits(out, parts.Second);
        if (!parts.Fraction.empty())
          out += '.' + parts.Fraction;
      }
    }
  }
  FValue = std::move(out);
}

void TSqliteDateFormatParser::AfterConvert() {
  FValue = platform::Trim(FValue);
}
