// Month names and AM/PM markers of the user's language, and their English
// forms, so that dates written by a localised system can be read by
// patterns that expect English.
#pragma once

#include <array>
#include <string>

#include "platform/Object.h"

class TDateLocaleTranslator : public TObject {
public:
  using TMonthNames = std::array<std::string, 12>;

  // From the C library's LC_TIME of the environment (LC_ALL, then LC_TIME,
  // then LANG): the short month names and the AM and PM strings, as UTF-8.
  // A locale that is not installed reads as the C locale.
  TDateLocaleTranslator();
  // From explicit lists (any language, whatever is installed).
  TDateLocaleTranslator(std::string localAm, std::string localPm, TMonthNames localMonthNames);

  const std::string& LocalAm() const { return FLocalAm; }
  const std::string& LocalPm() const { return FLocalPm; }
  const TMonthNames& LocalMonthNames() const { return FLocalMonthNames; }
  // "jan" … "dec".
  static const TMonthNames& EnglishMonthNames();

  // The local AM or PM marker occurs in text (case-sensitive).
  bool HasLocalAmPm(const std::string& text) const;
  // The first local AM marker becomes "AM", then the first local PM marker "PM".
  std::string TranslateAmPm(const std::string& text) const;
  // Some local short month name occurs in text (case-sensitive).
  bool HasLocalMonthName(const std::string& text) const;
  // For each month in order, its first local short name becomes the English one.
  std::string TranslateMonthNames(const std::string& text) const;
  // TranslateMonthNames, lower-cased, then for each month in order its first
  // English abbreviation becomes its number ("1" … "12"). A text that starts
  // with an abbreviation followed only by more of the name ("march",
  // "sept.") is that month's number alone.
  std::string MonthNameToNumber(const std::string& text) const;

private:
  std::string FLocalAm;
  std::string FLocalPm;
  TMonthNames FLocalMonthNames;
};
