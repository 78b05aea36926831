/*
 * Checks date serials, counted in days from 30 December 1899 with the time of day as the fraction,
 * and their conversion back. It also checks the calendar helpers for leap years, month lengths,
 * valid dates and times, and weekdays.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>
#include <limits>

using namespace platform;

// 1 January 1900 is serial 2 because the epoch is two days earlier; 6 a.m. adds 0.25 and noon 0.5.
TEST(DateTime, SerialsFollowTheSpreadsheetEpoch) {
  struct Case {
    DateTime value;
    double serial;
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0, 0}, 0.0},
      {{1900, 1, 1, 0, 0, 0, 0}, 2.0},
      {{2020, 3, 7, 0, 0, 0, 0}, 43897.0},
      {{2020, 3, 7, 12, 0, 0, 0}, 43897.5},
      {{2020, 3, 7, 6, 0, 0, 0}, 43897.25},
      {{1899, 12, 29, 6, 0, 0, 0}, -1.25}, // before the epoch the fraction counts forward
      {{9999, 12, 31, 0, 0, 0, 0}, 2958465.0},
  };
  // Every case must also come back unchanged from FromSerial. Before the epoch the time's fraction
  // adds to the magnitude: 29 December at 6 a.m. is day -1 plus a quarter day, giving -1.25.
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ToSerial(c.value), c.serial) << c.serial;
    const auto back = FromSerial(c.serial);
    ASSERT_TRUE(back.has_value()) << c.serial;
    EXPECT_EQ(*back, c.value) << c.serial;
  }
}

TEST(DateTime, FromSerialRoundsToTheMillisecondAndRejectsOutOfRange) {
  // 86399.9996 seconds round to 86400.000, a full day, so the result rolls over to midnight of the
  // next date.
  const auto almostMidnight = FromSerial(43897.0 + 86399.9996 / 86400.0);
  ASSERT_TRUE(almostMidnight.has_value());
  EXPECT_EQ(*almostMidnight, (DateTime{2020, 3, 8, 0, 0, 0, 0}));
  // 3e6 lies past 31 December 9999 (serial 2958465), -7e5 lies before year 1, and NaN has no date,
  // so each gives no value.
  EXPECT_FALSE(FromSerial(3e6).has_value());
  EXPECT_FALSE(FromSerial(-7e5).has_value());
  EXPECT_FALSE(FromSerial(std::numeric_limits<double>::quiet_NaN()).has_value());
}

TEST(DateTime, CalendarRules) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DaysInMonth(2023, 13), 0);
  EXPECT_TRUE(IsValidDate(2024, 2, 29));
  EXPECT_FALSE(IsValidDate(2023, 2, 29));
  EXPECT_FALSE(IsValidDate(0, 1, 1));
  EXPECT_TRUE(IsValidTime(23, 59, 59, 999));
  EXPECT_FALSE(IsValidTime(24, 0, 0, 0));
  // DayOfWeek counts Sunday as 1, so Thursday is 5 and Saturday 7.
  EXPECT_EQ(DayOfWeek({2024, 3, 7}), 5);   // a Thursday
  EXPECT_EQ(DayOfWeek({1899, 12, 30}), 7); // a Saturday
}
