// A calendar date and time of day, and its serial form: days since
// 1899-12-30 with the time of day as the fraction (the form spreadsheets and
// the original date routines use).
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct DateTime {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int millisecond);

// Day of the week, 1 = Sunday … 7 = Saturday.
int DayOfWeek(const DateTime& value);

// Days since 1899-12-30 (may be negative).
int64_t DaysSinceEpoch(int year, int month, int day);

double ToSerial(const DateTime& value);

// The date and time of a serial; nothing for values outside years 1 … 9999.
std::optional<DateTime> FromSerial(double serial);

} // namespace platform
