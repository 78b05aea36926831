// The user's locale, read without changing the process's.
#include "platform/UserLocale.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>

namespace platform {
namespace {

const char* CategoryVariable(int category) {
  switch (category) {
  case LC_NUMERIC:
    return "LC_NUMERIC";
  case LC_TIME:
    return "LC_TIME";
  case LC_MESSAGES:
    return "LC_MESSAGES";
  default:
    // Any category not listed, LC_CTYPE among them, falls back to LC_CTYPE.
    return "LC_CTYPE";
  }
}

} // namespace

std::string UserLocaleName(int category) {
  // LC_ALL overrides the category's own variable, which overrides LANG; an empty variable is
  // skipped.
  for (const char* variable : {"LC_ALL", CategoryVariable(category), "LANG"})
    if (const char* value = std::getenv(variable); value && *value)
      return value;
  return "C";
}

std::string UserDecimalSeparator() {
  // newlocale makes a separate locale object, so the global locale is left as it is; the result is
  // null when the locale is not installed.
  const locale_t locale = newlocale(LC_NUMERIC_MASK, UserLocaleName(LC_NUMERIC).c_str(), nullptr);
  if (!locale)
    return ".";
  const char* separator = nl_langinfo_l(RADIXCHAR, locale);
  // The separator is copied before freelocale, because the returned text belongs to the locale
  // object.
  std::string result = separator && *separator ? separator : ".";
  freelocale(locale);
  return result;
}

} // namespace platform
