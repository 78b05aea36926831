#include "format/UDateLocaleTranslator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Sets an environment variable for the scope of a test.
class TScopedEnv {
public:
  TScopedEnv(const char* name, const char* value) : FName(name) {
    if (const char* old = std::getenv(name))
      FOld = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~TScopedEnv() {
    if (FOld)
      setenv(FName, FOld->c_str(), 1);
    else
      unsetenv(FName);
  }

private:
  const char* FName;
  std::optional<std::string> FOld;
};

const TDateLocaleTranslator::TMonthNames kEnglishShortNames = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

TDateLocaleTranslator German() {
  // As glibc's de_DE: no AM/PM strings.
  return TDateLocaleTranslator(
      "", "",
      {"Jan", "Feb", "M\xC3\xA4r", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"});
}

TDateLocaleTranslator Spanish() {
  return TDateLocaleTranslator(
      "a. m.", "p. m.",
      {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sept", "oct", "nov", "dic"});
}

} // namespace

TEST(DateLocaleTranslator, ReadsTheLocaleOfTheEnvironment) {
  // The test main pins LC_ALL=C.
  const TDateLocaleTranslator pinned;
  EXPECT_EQ(pinned.LocalAm(), "AM");
  EXPECT_EQ(pinned.LocalPm(), "PM");
  EXPECT_EQ(pinned.LocalMonthNames(), kEnglishShortNames);

  // LC_ALL comes before LC_TIME; a locale that is not installed reads as C.
  const TScopedEnv time("LC_TIME", "C.UTF-8");
  const TScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
  const TDateLocaleTranslator missing;
  EXPECT_EQ(missing.LocalAm(), "AM");
  EXPECT_EQ(missing.LocalMonthNames(), kEnglishShortNames);
}

TEST(DateLocaleTranslator, TranslatesLocalNamesToEnglish) {
  const TDateLocaleTranslator german = German();
  const TDateLocaleTranslator spanish = Spanish();
  const TDateLocaleTranslator english("AM", "PM", kEnglishShortNames);

  EXPECT_FALSE(german.HasLocalAmPm("10:00 AM")); // empty markers occur nowhere
  EXPECT_TRUE(spanish.HasLocalAmPm("10:00 p. m."));
  EXPECT_FALSE(spanish.HasLocalAmPm("10:00 P. M.")); // case-sensitive
  EXPECT_EQ(spanish.TranslateAmPm("a. m. p. m. a. m."), "AM PM a. m.");
  EXPECT_EQ(german.TranslateAmPm("10:00 PM"), "10:00 PM");

  EXPECT_TRUE(german.HasLocalMonthName("07 M\xC3\xA4r 2020"));
  EXPECT_FALSE(german.HasLocalMonthName("07 m\xC3\xA4r 2020"));
  EXPECT_EQ(german.TranslateMonthNames("M\xC3\xA4r Okt M\xC3\xA4r"), "mar oct M\xC3\xA4r");

  const struct {
    const TDateLocaleTranslator& translator;
    const char* name;
    const char* number;
  } cases[] = {
      {german, "M\xC3\xA4r", "3"},
      {german, "M\xC3\xA4rz", "3"}, // a longer name: the tail does not stay behind
      {german, "Mai", "5"},
      {german, "Dez", "12"},
      {german, "MAR", "3"}, // English is read on any system
      {german, "december", "12"},
      {spanish, "sept", "9"},
      {spanish, "ene", "1"},
      {english, "Sept.", "9"},
      {english, "JUNE", "6"},
      {english, "xmar", "x3"}, // not a name: only the abbreviation is replaced
      {english, "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.translator.MonthNameToNumber(c.name), c.number) << c.name;
}
