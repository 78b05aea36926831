// The application object: one per process, choosing between the
// unattended command-line run (any argument) and the window run (none).
//
//   TApp → TConvertApp → TDBConvertApp → TRdfToDB → TKestrelmoor
//
// Objects are built in two steps: the constructors lay out the fields, then
// the owner calls Construct() (TConvertApp), which runs the virtual steps of
// construction. The program entry (TKestrelmoor::Execute) owns the single
// instance and frees it after Run.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/Object.h"

class TFileLogAppender;

class TApp : public TObject {
public:
  ~TApp() override;
  TApp(const TApp&) = delete;
  TApp& operator=(const TApp&) = delete;

  // slot 0: true when the process has at least one argument.
  virtual bool IsCommandLineMode() const;
  // slot 1 is class-level: GetInstance (see App() and TKestrelmoor).
  static TApp& GetInstance();
  // slot 2: the whole run of the process.
  virtual void Run();
  // slot 3: the unattended run; the base does nothing and fails.
  virtual bool RunCommandLine();
  // slot 4: the window run.
  virtual void RunGUI() = 0;
  // slot 5: a description of the machine for error reports.
  virtual std::string GetSystemInfo() const;

  // The executable's name with the first ".exe" removed.
  const std::string& AppName() const { return FAppName; }
  bool GUIMode() const { return FGUIMode; }
  // 0 after a run that succeeded, non-zero after one that did not.
  int ExitCode() const { return FExitCode; }

  // The platform's unhandled-exception event of the window run.
  void HandleException(const std::exception& error);

  static bool HasInstance() { return FInstance != nullptr; }

protected:
  // Raises EAbort (a silent abort) when an instance exists already.
  TApp();
  void SetExitCode(int code) { FExitCode = code; }

  static TApp* FInstance;

private:
  void StartLogs();
  void StopLogs();

  bool FGUIMode = false;
  std::unique_ptr<TFileLogAppender> FExceptionLogAppender;
  std::string FAppName;
  int FExitCode = 0;
};

// The single application object; raises "TApp not create." when there is none.
TApp& App();
// An application object exists and its window run has started.
bool IsGUIMode();

// The folder of name inside the user's application data folder, with a
// trailing separator; created when missing, else raises
// "Cannot create \"<path>\"".
std::string GetAppDataFolder(const std::string& name);

// The exception log of the window run: "exception.log" in the folder of
// name inside the user's state folder (created when missing).
std::string ExceptionLogFile(const std::string& name);
// The exception log to show: that one, or the one an older version wrote
// into the application data folder while there is no new one.
std::string ExceptionLogToRead(const std::string& name);

// AppName of an executable file name: the first ".exe" (with case) removed.
std::string AppNameOf(const std::string& executableName);
