// Application object base: run-mode choice, exception log, system info.
#include "app/UApp.h"

#include "log/UExceptionStat.h"
#include "log/UFileLogAppender.h"
#include "log/ULog.h"
#include "platform/CommandLine.h"
#include "platform/Desktop.h"
#include "platform/Exception.h"
#include "platform/Folders.h"
#include "platform/RunContext.h"
#include "platform/SystemInfo.h"
#include "platform/UserInterface.h"

// Holds the single instance. The TApp constructor sets it as its last step, and the destructor
// clears it only while it still points at that object. GetInstance, HasInstance and IsGUIMode read
// it.
TApp* TApp::FInstance = nullptr;

// Case-sensitive, and it removes only the first ".exe" found anywhere in the name. For example,
// "kestrelmoor.exe" gives "kestrelmoor" and "a.exe.b" gives "a.b". A name without ".exe" comes
// back unchanged.
std::string AppNameOf(const std::string& executableName) {
  std::string name = executableName;
  if (const size_t pos = name.find(".exe"); pos != std::string::npos)
    name.erase(pos, 4);
  return name;
}

std::string GetAppDataFolder(const std::string& name) {
  return platform::AppDataFolder(name);
}

std::string ExceptionLogFile(const std::string& name) {
  // The file name is appended to the state folder path with no separator of its own.
  return platform::AppStateFolder(name) + "exception.log";
}

std::string ExceptionLogToRead(const std::string& name) {
  // MovedFile gets the current location first and the location under the data folder second.
  return platform::MovedFile(ExceptionLogFile(name),
                             platform::IncludeTrailingPathDelimiter(platform::DataFolder()) +
                                 name + "/exception.log");
}

// A second construction raises EAbort before it changes anything, so the first instance stays
// registered. Registration is the last step, so a throw from ExecutableName leaves no instance
// recorded.
TApp::TApp() {
  if (FInstance)
    throw EAbort();
  FAppName = AppNameOf(platform::ExecutableName());
  // The handler captures this, so the destructor removes it before the object is gone.
  platform::SetUnhandledExceptionHandler(
      [this](const std::exception& error) { HandleException(error); });
  FInstance = this;
}

TApp::~TApp() {
  // StopLogs runs first, so the exception appender leaves the global log while the object still
  // exists. The run mode then goes back to unattended, so later code no longer sees a desktop run.
  StopLogs();
  platform::SetRunMode(platform::RunMode::Unattended);
  platform::SetUnhandledExceptionHandler(nullptr);
  // Another object's registration is left alone.
  if (FInstance == this)
    FInstance = nullptr;
}

TApp& TApp::GetInstance() {
  if (!FInstance)
    throw Exception("TApp not create.");
  return *FInstance;
}

TApp& App() {
  return TApp::GetInstance();
}

bool IsGUIMode() {
  return TApp::HasInstance() && App().GUIMode();
}

bool TApp::IsCommandLineMode() const {
  // Any argument at all selects the unattended run, even one the command-line run later refuses.
  return platform::ParamCount() > 0;
}

void TApp::Run() {
  TLog::Global().Debug("Start " + FAppName);
  // Exceptions from RunCommandLine are only logged at debug level. A failure becomes exit code 1
  // unless a subclass already set a non-zero code. For example, false with FExitCode 0 gives 1,
  // while false with FExitCode 3 keeps 3.
  if (IsCommandLineMode()) {
    bool succeeded = false;
    try {
      succeeded = RunCommandLine();
    } catch (const std::exception& error) {
      TLog::Global().Debug(error.what());
    }
    if (!succeeded && FExitCode == 0)
      FExitCode = 1; // a failure is never reported as success
    return;
  }
  // Set before StartLogs, so HandleException shows errors in the window for the whole window run.
  FGUIMode = true;
  // Code below the application object asks the run context.
  platform::SetRunMode(platform::RunMode::Desktop);
  StartLogs();
  // Runs StopLogs when RunGUI throws as well; the exception still reaches the caller.
  struct StopLogsGuard {
    TApp& app;
    ~StopLogsGuard() { app.StopLogs(); }
  } guard{*this};
  RunGUI();
}

bool TApp::RunCommandLine() {
  return false;
}

std::string TApp::GetSystemInfo() const {
  // Three CR LF-separated lines: OS description, system language, decimal separator.
  return platform::OsDescription() + "\r\n" + "System Language: " + platform::LocaleLanguageName() +
         "\r\n" + "System Decimal Separator: " + platform::LocaleDecimalSeparator();
}

void TApp::HandleException(const std::exception& error) {
  // Logged at error level first, so during the window run the exception-log appender writes it to
  // the file before it is shown.
  TLog::Global().Error(error.what());
  if (FGUIMode)
    platform::CurrentUserInterface().ShowError(error.what());
  ClearLoggedErrors();
}

void TApp::StartLogs() {
  // The appender takes only error-level entries.
  FExceptionLogAppender =
      std::make_unique<TFileLogAppender>(ExceptionLogFile(FAppName));
  FExceptionLogAppender->SetLevelError();
  TLog::Global().AddAppender(*FExceptionLogAppender);
  StartExceptionStat();
}

void TApp::StopLogs() {
  // Works when StartLogs never ran: the appender is removed only if present, while
  // StopExceptionStat is called either way.
  if (FExceptionLogAppender) {
    TLog::Global().RemoveAppender(*FExceptionLogAppender);
    FExceptionLogAppender.reset();
  }
  StopExceptionStat();
}
