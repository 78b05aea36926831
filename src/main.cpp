// Program entry. Any argument starts the unattended command-line run (no
// window, no display needed); none starts the desktop program.
#include <cstdio>

#include "app/UApp.h"
#include "app/UKestrelmoor.h"
#include "app/UUnits.h"
#include "cmdline/UCmdLineUsage.h"
#include "platform/CommandLine.h"
#include "platform/Desktop.h"
#include "platform/Folders.h"

#ifdef KESTREL_HAVE_GUI
#include "ui/UQtDesktop.h"
#endif

int main(int argc, char** argv) {
  platform::SetCommandLine(argc, argv);
  // Without arguments the desktop program starts, and it needs a display.
  if (argc <= 1 && !platform::HasDisplay()) {
    const std::string name = AppNameOf(platform::ExecutableName());
    PrintUsage(name);
    std::fprintf(stderr,
                 "%s: error: the desktop program needs a display (DISPLAY or WAYLAND_DISPLAY); "
                 "give name=value arguments for an unattended run.\n",
                 name.c_str());
    return 1;
  }
  TUnitsScope units;
#ifdef KESTREL_HAVE_GUI
  // The desktop is only started by the window run; creating this object
  // touches no display.
  TQtDesktop desktop(argc, argv);
  platform::SetDesktop(&desktop);
#endif
  const int exitCode = TKestrelmoor::Execute();
#ifdef KESTREL_HAVE_GUI
  platform::SetDesktop(nullptr);
#endif
  return exitCode;
}
