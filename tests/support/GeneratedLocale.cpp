// Locales compiled for a test.
#include "support/GeneratedLocale.h"

#include <cstdlib>

namespace testsupport {

GeneratedLocale::GeneratedLocale(const std::string& source) : FName(source + ".UTF-8") {
  const std::string command = "localedef --no-archive -i " + source + " -f UTF-8 '" +
                              FFolder.Path(FName) + "' >/dev/null 2>&1";
  // localedef warns about some definitions and still writes them.
  (void)std::system(command.c_str());
  FAvailable = FileExists(FFolder.Path(FName + "/LC_NUMERIC"));
  if (!FAvailable)
    return;
  FLocPath = std::make_unique<ScopedEnv>("LOCPATH", FFolder.Path().c_str());
  FAll = std::make_unique<ScopedEnv>("LC_ALL", FName.c_str());
}

GeneratedLocale::~GeneratedLocale() {
  FAll.reset();
  FLocPath.reset();
}

} // namespace testsupport
