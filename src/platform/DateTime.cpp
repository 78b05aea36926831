// Calendar arithmetic on the proleptic Gregorian calendar.
#include "platform/DateTime.h"

#include <cmath>

namespace platform {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;

// Days from 1970-01-01 (Howard Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

const int64_t kEpochFrom1970 = DaysFromCivil(1899, 12, 30);

} // namespace

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12)
    return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int millisecond) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
         millisecond >= 0 && millisecond < 1000;
}

int64_t DaysSinceEpoch(int year, int month, int day) {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
         kEpochFrom1970;
}

int DayOfWeek(const DateTime& value) {
  // 1899-12-30 was a Saturday (7).
  const int64_t days = DaysSinceEpoch(value.year, value.month, value.day);
  return static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
}

double ToSerial(const DateTime& value) {
  const double days = static_cast<double>(DaysSinceEpoch(value.year, value.month, value.day));
  const double fraction =
      (((value.hour * 60.0 + value.minute) * 60.0 + value.second) * 1000.0 + value.millisecond) /
      static_cast<double>(kMsPerDay);
  // Before the epoch the fraction still counts forward from midnight.
  return days >= 0 ? days + fraction : days - fraction;
}

std::optional<DateTime> FromSerial(double serial) {
  if (!std::isfinite(serial) || serial < -693593.0 || serial >= 2958466.0)
    return std::nullopt;
  const double whole = std::trunc(serial);
  int64_t days = static_cast<int64_t>(whole);
  int64_t ms = std::llround(std::fabs(serial - whole) * static_cast<double>(kMsPerDay));
  if (ms >= kMsPerDay) { // rounding reached the next midnight
    ms -= kMsPerDay;
    days += serial >= 0 ? 1 : -1;
  }
  DateTime result;
  CivilFromDays(days + kEpochFrom1970, result.year, result.month, result.day);
  result.hour = static_cast<int>(ms / 3'600'000);
  result.minute = static_cast<int>(ms / 60'000 % 60);
  result.second = static_cast<int>(ms / 1000 % 60);
  result.millisecond = static_cast<int>(ms % 1000);
  return result;
}

} // namespace platform
