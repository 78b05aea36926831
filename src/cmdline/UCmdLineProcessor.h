// The unattended run: arguments of the form name=value, a log file, and
// Execute, which the database processor fills with logon and the runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "log/ULogger.h"
#include "platform/Object.h"

class TConsoleReport;
class TFileLogAppender;
class TSessionObjectFactory;

class TCmdLineProcessor : public TObject {
public:
  TCmdLineProcessor();
  ~TCmdLineProcessor() override;

  // slot 0: the run itself; the base does nothing and fails.
  virtual bool Execute() { return false; }

  void SetSessionObjectFactory(TSessionObjectFactory* factory) { FSessionObjectFactory = factory; }
  // The name that starts each message on standard error.
  void SetProgramName(const std::string& name) { FProgramName = name; }

  // Init, then Execute. An exception raised below is logged as an error
  // and fails the run; no arguments fail it too.
  bool Run();

  // Takes the program's arguments and opens the log; false without arguments.
  bool Init();

  // The value of option name: the first argument whose text before the
  // first "=" equals name (no regard to case), everything after that "="
  // trimmed; empty when no argument names it.
  std::string GetOptionValue(const std::string& name) const;

  const std::vector<std::string>& Arguments() const { return FArguments; }
  const std::string& LogFile() const { return FLogFile; }
  // What the user sees on standard error; none before Init.
  TConsoleReport* Report() const { return FReport.get(); }

protected:
  std::vector<std::string> FArguments;
  std::string FLogFile;
  TSessionObjectFactory* FSessionObjectFactory = nullptr;
  TLogger& FLogger;
  std::string FProgramName = "Kestrelmoor";

  // A hint on standard error (only there: the log keeps its own lines).
  void Hint(const std::string& text);

private:
  std::unique_ptr<TConsoleReport> FReport;
  std::unique_ptr<TFileLogAppender> FLogAppender;
  // What the conversion warns about or fails with goes into the log file too.
  std::unique_ptr<TFileLogAppender> FWarningAppender;
};
