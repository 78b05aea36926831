// uname(2) and the C library's locale.
#include "platform/SystemInfo.h"

#include <clocale>
#include <cstdlib>
#include <sys/utsname.h>

#include "platform/UserLocale.h"

namespace platform {

std::string OsDescription() {
  utsname name{};
  // Where uname fails the text is "Unknown" rather than an error.
  if (uname(&name) != 0)
    return "Unknown";
  return std::string(name.sysname) + " " + name.release + " " + name.version;
}

std::string LocaleLanguageName() {
  // The message-language category is the one taken to name the user's language.
  return UserLocaleName(LC_MESSAGES);
}

std::string LocaleDecimalSeparator() {
  return UserDecimalSeparator();
}

} // namespace platform
