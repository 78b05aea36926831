// Shared main of the test binaries. No test may depend on the machine's
// locale, time zone or the user's own folders: the C locale and UTC are
// pinned, and the XDG folders point into a temporary folder for the run.
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

#include "app/UUnits.h"
#include "support/TempFolder.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("TZ", "UTC", 1);
  tzset();
  setenv("LC_ALL", "C", 1);
  std::setlocale(LC_ALL, "C");

  testsupport::TempFolder home;
  setenv("HOME", home.Path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", home.Path("config").c_str(), 1);
  setenv("XDG_DATA_HOME", home.Path("data").c_str(), 1);
  setenv("XDG_DOCUMENTS_DIR", home.Path("Documents").c_str(), 1);

  TUnitsScope units;
  return RUN_ALL_TESTS();
}
