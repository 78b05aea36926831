// The user's locale decides how numbers and dates are read, never how the
// program writes its own texts.
#include "platform/UserLocale.h"

#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

#include "platform/NumberText.h"
#include "support/GeneratedLocale.h"

using namespace testsupport;

TEST(UserLocale, TheUsersSeparatorIsReadAndTheProgramsFormattingStaysC) {
  EXPECT_EQ(platform::UserDecimalSeparator(), "."); // the test main pins C
  const GeneratedLocale german("de_DE");
  if (!german.Available())
    GTEST_SKIP() << "localedef cannot compile de_DE here";
  EXPECT_EQ(platform::UserLocaleName(LC_NUMERIC), "de_DE.UTF-8");
  EXPECT_EQ(platform::UserDecimalSeparator(), ",");
  EXPECT_EQ(platform::LocaleDecimalChar(), ',');
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  EXPECT_STREQ(text, "1.5");
}

TEST(UserLocale, LcAllComesFirstAndAnUnknownLocaleReadsAsC) {
  const ScopedEnv numeric("LC_NUMERIC", "de_DE.UTF-8");
  const ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
  EXPECT_EQ(platform::UserLocaleName(LC_NUMERIC), "xx_NOWHERE.UTF-8");
  EXPECT_EQ(platform::UserDecimalSeparator(), ".");
}
