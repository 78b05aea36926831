// uname(2) and the C library's locale.
#include "platform/SystemInfo.h"

#include <clocale>
#include <cstdlib>
#include <sys/utsname.h>

namespace platform {

std::string OsDescription() {
  utsname name{};
  if (uname(&name) != 0)
    return "Unknown";
  return std::string(name.sysname) + " " + name.release + " " + name.version;
}

std::string LocaleLanguageName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value)
      return value;
  return "C";
}

std::string LocaleDecimalSeparator() {
  const lconv* conventions = std::localeconv();
  return conventions && conventions->decimal_point && *conventions->decimal_point
             ? conventions->decimal_point
             : ".";
}

} // namespace platform
