// A locale the test compiles for itself (localedef into a temporary folder,
// found through LOCPATH) and makes the user's (LC_ALL) for its scope, so
// that no test depends on the locales a machine happens to have installed.
#pragma once

#include <memory>
#include <string>

#include "support/TempFolder.h"

namespace testsupport {

class GeneratedLocale {
public:
  // source: a locale definition such as "de_DE"; the locale is its UTF-8 form.
  explicit GeneratedLocale(const std::string& source);
  ~GeneratedLocale();

  // False when the definition could not be compiled (then skip the test).
  bool Available() const { return FAvailable; }
  const std::string& Name() const { return FName; }

private:
  TempFolder FFolder;
  std::string FName;
  bool FAvailable = false;
  std::unique_ptr<ScopedEnv> FLocPath;
  std::unique_ptr<ScopedEnv> FAll;
};

} // namespace testsupport
