// The user's locale as the environment names it (LC_ALL, then LC_NUMERIC
// or LC_TIME, then LANG). The number and date parsers decide by it; the C
// library's global locale stays "C", so that every text the program writes
// for SQL and files is formatted the same everywhere.
#pragma once

#include <string>

namespace platform {

// The name of the user's locale for a category (LC_NUMERIC, LC_TIME, …),
// "C" when the environment names none.
std::string UserLocaleName(int category);

// The decimal separator of the user's numbers, "." when the locale is
// unknown or not installed.
std::string UserDecimalSeparator();

} // namespace platform
