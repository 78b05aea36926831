// The desktop program as the core sees it: runs the Qt application with
// the main window. Creating it touches no display; Run does.
#pragma once

#include <string>

#include "platform/Desktop.h"

class TQtDesktop : public platform::Desktop {
public:
  // argc and argv must outlive the object (Qt keeps references).
  TQtDesktop(int& argc, char** argv);

  void Run(const std::string& title) override;

private:
  int& FArgc;
  char** FArgv;
};
