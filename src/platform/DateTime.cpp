// Calendar arithmetic on the proleptic Gregorian calendar, by <chrono>.
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>

namespace platform {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// Day 0 of the serial count, so 1899-12-31 is 1 and 1900-01-01 is 2.
constexpr sys_days kEpoch = year_month_day{year{1899}, month{12}, day{30}};

year_month_day Civil(int y, int m, int d) {
  return year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
}

} // namespace

bool IsLeapYear(int value) {
  return year{value}.is_leap();
}

int DaysInMonth(int value, int monthNumber) {
  if (monthNumber < 1 || monthNumber > 12)
    return 0;
  // month_day_last takes leap years into account: February 2024 gives 29 and February 2023 gives
  // 28.
  const std::chrono::year_month_day_last last{
      year{value}, std::chrono::month_day_last{month{static_cast<unsigned>(monthNumber)}}};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool IsValidDate(int year, int month, int day) {
  // The range check on the month comes first, so DaysInMonth is never asked for an invalid month
  // here.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int millisecond) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
         millisecond >= 0 && millisecond < 1000;
}

int64_t DaysSinceEpoch(int y, int m, int d) {
  return (sys_days{Civil(y, m, d)} - kEpoch).count();
}

int DayOfWeek(const DateTime& value) {
  // c_encoding numbers Sunday 0 to Saturday 6; adding 1 gives the 1 … 7 numbering.
  return static_cast<int>(
             std::chrono::weekday{sys_days{Civil(value.year, value.month, value.day)}}.c_encoding()) +
         1;
}

double ToSerial(const DateTime& value) {
  const auto serialDays = static_cast<double>(DaysSinceEpoch(value.year, value.month, value.day));
  const double fraction =
      (((value.hour * 60.0 + value.minute) * 60.0 + value.second) * 1000.0 + value.millisecond) /
      static_cast<double>(kMsPerDay);
  // Before the epoch the fraction still counts forward from midnight.
  return serialDays >= 0 ? serialDays + fraction : serialDays - fraction;
}

std::optional<DateTime> FromSerial(double serial) {
  // The bounds are the serials of 0001-01-01 and 10000-01-01, which keeps the date inside years 1
  // … 9999.
  if (!std::isfinite(serial) || serial < -693593.0 || serial >= 2958466.0)
    return std::nullopt;
  const double whole = std::trunc(serial);
  int64_t wholeDays = static_cast<int64_t>(whole);
  // The absolute fraction undoes the signed form of ToSerial. Example: −1.5 gives day −1 and
  // 43,200,000 ms, that is 12:00.
  int64_t ms = std::llround(std::fabs(serial - whole) * static_cast<double>(kMsPerDay));
  // Example: 0.99999999999 rounds to 86,400,000 ms and becomes day 1 at 00:00. A negative serial
  // moves one day further from the epoch instead.
  if (ms >= kMsPerDay) { // rounding reached the next midnight
    ms -= kMsPerDay;
    wholeDays += serial >= 0 ? 1 : -1;
  }
  const year_month_day date{kEpoch + days{wholeDays}};
  DateTime result;
  result.year = static_cast<int>(date.year());
  result.month = static_cast<int>(static_cast<unsigned>(date.month()));
  result.day = static_cast<int>(static_cast<unsigned>(date.day()));
  result.hour = static_cast<int>(ms / 3'600'000);
  result.minute = static_cast<int>(ms / 60'000 % 60);
  result.second = static_cast<int>(ms / 1000 % 60);
  result.millisecond = static_cast<int>(ms % 1000);
  return result;
}

} // namespace platform
