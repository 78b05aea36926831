/*
 * Checks formatting a DateTime by a picture of tokens such as yyyy, mm, hh, nn and am/pm. Letters
 * ignore case, quoted text is copied, and mm means minutes right after an hour token.
 */
#include "platform/FormatDateTime.h"

#include <gtest/gtest.h>

using namespace platform;

// Single letters print unpadded, and doubled ones pad to two digits, or three for zzz. ddd and mmm
// give short names, dddd and mmmm full ones. Quoted text is copied without its quotes, so two
// adjacent quoted parts join, and characters that form no token, such as #, pass through.
TEST(FormatDateTime, PictureTokens) {
  const DateTime morning{2024, 3, 7, 5, 6, 7, 89};
  const DateTime afternoon{1999, 12, 31, 13, 0, 9, 5};
  struct Case {
    const char* format;
    DateTime value;
    const char* expected;
  } cases[] = {
      {"yyyy-mm-dd hh:mm:ss:zzz", morning, "2024-03-07 05:06:07:089"},
      {"yy/m/d h:n:s", morning, "24/3/7 5:6:7"},
      {"YYYY-MM-DD HH:NN", morning, "2024-03-07 05:06"}, // letters ignore case
      {"hh:mm", afternoon, "13:00"},                     // mm after hh is minutes
      {"mm/dd/yyyy", afternoon, "12/31/1999"},           // leading mm is the month
      {"h:nn am/pm", afternoon, "1:00 PM"},
      {"h:nn AMPM", morning, "5:06 AM"},
      {"h a/p", afternoon, "1 P"},
      {"ddd, d mmm yyyy", morning, "Thu, 7 Mar 2024"},
      {"dddd d mmmm", afternoon, "Friday 31 December"},
      {"\"at\" hh 'o''clock'", morning, "at 05 oclock"},
      {"#yyyy#mm#dd#", morning, "#2024#03#07#"},
      {"z|zz|zzz", afternoon, "5|05|005"},
      {"", morning, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDateTime(c.format, c.value), c.expected) << c.format;
}

// On the 12-hour clock, hour 0 shows as 12 AM and hour 12 as 12 PM.
TEST(FormatDateTime, TwelveHourClockAtMidnightAndNoon) {
  EXPECT_EQ(FormatDateTime("hh am/pm", {2024, 1, 1, 0, 0, 0, 0}), "12 AM");
  EXPECT_EQ(FormatDateTime("hh am/pm", {2024, 1, 1, 12, 0, 0, 0}), "12 PM");
}
