// Formats a date and time by a picture string in the classic notation:
//   yyyy yy   year           mmmm mmm mm m   month (name or number)
//   dddd ddd dd d  day       hh h  hour      nn n  minute   ss s  second
//   zzz z  millisecond       am/pm a/p ampm  12-hour clock markers
//   "…" or '…' literal text; any other character is copied.
// Letters are case-insensitive, and "m"/"mm" right after an hour token
// means minutes (so "hh:mm:ss" reads as expected). Names are English.
#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace platform {

std::string FormatDateTime(std::string_view format, const DateTime& value);

// The layout of log lines: "yyyy-mm-dd hh:mm:ss:zzz".
inline constexpr std::string_view kLogTimeFormat = "yyyy-mm-dd hh:mm:ss:zzz";

} // namespace platform
