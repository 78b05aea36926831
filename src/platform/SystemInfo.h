// Facts about the machine and the user's locale, for diagnostics and for
// the number and date parsers.
#pragma once

#include <string>

namespace platform {

// Operating-system name, release and build, e.g. "Linux 6.1.0-18-amd64 #1 SMP …".
std::string OsDescription();

// Language name of the user's locale, e.g. "en_US.UTF-8", or "C".
std::string LocaleLanguageName();

// The decimal separator of the user's locale (LC_NUMERIC).
std::string LocaleDecimalSeparator();

} // namespace platform
