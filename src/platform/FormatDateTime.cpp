// Picture-string formatting of dates and times.
#include "platform/FormatDateTime.h"

#include <cctype>
#include <cstdio>

namespace platform {
namespace {

const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
const char* const kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// "%0*d" pads with zeros to at least digits places, and a wider value prints in full: minute 5
// with digits 2 gives "05".
void AppendNumber(std::string& out, int value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", digits, value);
  out += buffer;
}

// Only the text side is lowered, so every prefix passed in must be lowercase.
bool StartsWithNoCase(std::string_view text, size_t pos, std::string_view prefix) {
  if (text.size() - pos < prefix.size())
    return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[pos + i])) != prefix[i])
      return false;
  return true;
}

// The 12-hour clock is used when the picture holds an am/pm marker.
bool UsesTwelveHours(std::string_view format) {
  // The picture is scanned once before formatting, so an hour token that comes before the marker,
  // as in "hh:nn am/pm", is already in 12-hour form.
  for (size_t i = 0; i < format.size(); ++i)
    if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p") ||
        StartsWithNoCase(format, i, "ampm"))
      return true;
  return false;
}

} // namespace

std::string FormatDateTime(std::string_view format, const DateTime& value) {
  std::string out;
  const bool twelveHours = UsesTwelveHours(format);
  char lastToken = 0;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      // An unterminated quote copies the rest of the picture as literal text.
      const size_t end = format.find(c, i + 1);
      const size_t stop = end == std::string_view::npos ? format.size() : end;
      out.append(format.substr(i + 1, stop - i - 1));
      i = stop == format.size() ? stop : stop + 1;
      continue;
    }
    // Markers are matched before letter runs, so their letters never reach the token switch; the
    // output is uppercase whatever the picture's case.
    if (StartsWithNoCase(format, i, "am/pm")) {
      out += value.hour < 12 ? "AM" : "PM";
      i += 5;
      continue;
    }
    if (StartsWithNoCase(format, i, "ampm")) {
      out += value.hour < 12 ? "AM" : "PM";
      i += 4;
      continue;
    }
    if (StartsWithNoCase(format, i, "a/p")) {
      out += value.hour < 12 ? "A" : "P";
      i += 3;
      continue;
    }
    char token = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!std::isalpha(static_cast<unsigned char>(token))) {
      out += c;
      ++i;
      continue;
    }
    // A run of one letter in any case is one token: "yyyy" gives count 4, "Yy" count 2.
    size_t count = 1;
    while (i + count < format.size() &&
           std::toupper(static_cast<unsigned char>(format[i + count])) == token)
      ++count;
    // lastToken changes only on letter runs, so in "hh:mm" the ":" is copied and "mm" still
    // follows H and becomes minutes.
    if (token == 'M' && lastToken == 'H')
      token = 'N';
    lastToken = token;
    const int digits = count >= 2 ? 2 : 1;
    switch (token) {
    case 'Y':
      // One or two letters give the last two digits (2024 gives "24"); three or more give at least
      // four digits.
      if (count <= 2)
        AppendNumber(out, value.year % 100, 2);
      else
        AppendNumber(out, value.year, 4);
      break;
    // Names are indexed by (month + 11) % 12, so month 1 picks January and month 12 December.
    case 'M':
      if (count >= 4)
        out += kLongMonths[(value.month + 11) % 12];
      else if (count == 3)
        out += kShortMonths[(value.month + 11) % 12];
      else
        AppendNumber(out, value.month, digits);
      break;
    case 'D':
      // Day names are indexed by DayOfWeek minus one, so a result of 1 picks Sunday.
      if (count >= 4)
        out += kLongDays[DayOfWeek(value) - 1];
      else if (count == 3)
        out += kShortDays[DayOfWeek(value) - 1];
      else
        AppendNumber(out, value.day, digits);
      break;
    case 'H': {
      int hour = value.hour;
      if (twelveHours) {
        // On the 12-hour clock hour 0 becomes 12 and hour 13 becomes 1.
        hour %= 12;
        if (hour == 0)
          hour = 12;
      }
      AppendNumber(out, hour, digits);
      break;
    }
    case 'N':
      AppendNumber(out, value.minute, digits);
      break;
    case 'S':
      AppendNumber(out, value.second, digits);
      break;
    case 'Z':
      // The run length is the width, capped at three: 7 ms prints "7", "07" or "007" for z, zz and
      // zzz.
      AppendNumber(out, value.millisecond, count >= 3 ? 3 : static_cast<int>(count));
      break;
    default:
      // A letter that is no token, such as "T", is copied with its whole run.
      out.append(format.substr(i, count));
      break;
    }
    i += count;
  }
  return out;
}

} // namespace platform
