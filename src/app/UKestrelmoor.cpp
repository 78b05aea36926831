// The concrete application object.
#include "app/UKestrelmoor.h"

#include "platform/Exception.h"
#include "platform/UserInterface.h"

TKestrelmoor& TKestrelmoor::GetInstance() {
  if (!HasInstance()) {
    std::unique_ptr<TKestrelmoor> app(new TKestrelmoor);
    app->Construct();
    return *app.release();
  }
  auto* app = dynamic_cast<TKestrelmoor*>(FInstance);
  if (!app)
    throw Exception("TKestrelmoor not create.");
  return *app;
}

void TKestrelmoor::FreeInstance() {
  delete FInstance;
}

int TKestrelmoor::Execute() {
  int exitCode = 1;
  try {
    TKestrelmoor& app = GetInstance();
    app.Run();
    exitCode = app.ExitCode();
  } catch (const EAbort&) {
    // Construction failed and has shown its message.
  } catch (const std::exception& error) {
    // Escaped the window run, e.g. the application data folder is missing.
    platform::CurrentUserInterface().ShowError(error.what());
  }
  FreeInstance();
  return exitCode;
}
