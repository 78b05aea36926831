// The inputs with which the fuzz harnesses found a fault, kept under
// fuzz/regressions/HARNESS/ (the harnesses replay them as seeds too), so a
// unit test can show the fault stays fixed.
#pragma once

#include <string>

#include "support/TempFolder.h"

namespace testsupport {

// The bytes of fuzz/regressions/name ("inifile/…"); empty when missing.
inline std::string FuzzRegression(const std::string& name) {
  return ReadFile(std::string(KESTREL_FUZZ_REGRESSIONS) + "/" + name);
}

} // namespace testsupport
