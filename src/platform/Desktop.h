// The desktop side of the program as the core sees it. The core never
// includes the GUI toolkit: the executable installs a Desktop that runs the
// main window, and the core's window run calls it.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace platform {

class Desktop {
public:
  virtual ~Desktop() = default;
  // Initialises the platform application with this title, shows the main
  // window and runs the message loop until the main window closes.
  virtual void Run(const std::string& title) = 0;
};

// A display to show windows on: DISPLAY or WAYLAND_DISPLAY is set, or the
// GUI toolkit was told to draw without one (QT_QPA_PLATFORM).
bool HasDisplay();

// The installed desktop (not owned), or nullptr in a build without one.
Desktop* CurrentDesktop();
void SetDesktop(Desktop* desktop);

// Where the window run's message loop sends an exception that escaped an
// event handler. Without a handler the message goes to standard error.
using ExceptionHandler = std::function<void(const std::exception&)>;
void SetUnhandledExceptionHandler(ExceptionHandler handler);
void HandleUnhandledException(const std::exception& error);

} // namespace platform
