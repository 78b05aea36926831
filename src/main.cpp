// Program entry. Any argument starts the unattended command-line run (no
// window, no display needed); none starts the desktop program.
#include "app/UKestrelmoor.h"
#include "app/UUnits.h"
#include "platform/CommandLine.h"

#ifdef KESTREL_HAVE_GUI
#include "ui/UQtDesktop.h"
#endif

int main(int argc, char** argv) {
  platform::SetCommandLine(argc, argv);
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
