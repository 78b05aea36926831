// The unattended run's voice on standard error: what a user at a terminal,
// or a scheduler that mails the output, needs to see, in the form of a
// command-line tool, each line starting with the program's name:
//
//   Kestrelmoor: /data/birds.ttl:4:1: warning: '.' missing before ex:b
//   Kestrelmoor: /data/birds.nt: error: row 3: UNIQUE constraint failed: t.subject
//   Kestrelmoor: error: session file: /data/x.rif not exists.
//   Kestrelmoor: hint: give the database as sqlite_database=FILE, ...
//   Kestrelmoor: /data/birds.rif: stopped by SIGINT; 1000 rows stored, 0 rejected, ...
//
// No time stamps, class names, SQL statements or CR characters; a message
// of several lines keeps the prefix on each. Of each kind of message about
// a source file (warnings, rejected rows) the first few are shown, then
// their number. The log file keeps its own lines, unchanged.
//
// Used on the main thread only; the appenders it hands out must be
// detached before it is freed.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "convert/UConvertOutputer.h"
#include "log/ULogAppender.h"

class TConvertSession;

// The text of an exception or log message as a user reads it: the
// database's message without the statement before it, without the
// "In TClass.Method, " places, class-qualified names and CR characters.
std::string UserText(const std::string& message);

// The counts of a session run, for its summary line.
struct TRunCounts {
  int Stored = 0;
  int Rejected = 0;
  int NotStored = 0;
  int Skipped = 0; // statements of the sources skipped or repaired
};

class TConsoleReport {
public:
  static constexpr int kShownOfAKind = 5;

  explicit TConsoleReport(std::string programName);
  ~TConsoleReport();
  TConsoleReport(const TConsoleReport&) = delete;
  TConsoleReport& operator=(const TConsoleReport&) = delete;

  // For the command line's own logger: its warnings and errors.
  TLogAppender& CommandLineAppender();
  // For the logger of the conversion: its warnings only (the loaders'
  // "FILE, line L, column C: reason" becomes "FILE:L:C: warning: reason").
  // The conversion's errors reach the report through its outputer.
  TLogAppender& WarningAppender();

  // The log goes to standard error itself (logfile=-): warnings and errors
  // are there already, so only hints and summary lines are added.
  void SetLogOnStandardError(bool value) { FLogOnStandardError = value; }

  // "PROGRAM: error: text" and "PROGRAM: WHERE: error: text".
  void Error(const std::string& text);
  void ErrorAt(const std::string& where, const std::string& text);
  // "PROGRAM: WHERE: warning: text".
  void WarningAt(const std::string& where, const std::string& text);
  // "PROGRAM: hint: text"; nothing for an empty text.
  void Hint(const std::string& text);

  // The source a conversion reads now: errors without a place of their own
  // name it, and its rejected rows are counted from here.
  void BeginSource(const std::string& source);
  // Says how many of the source's warnings (warnings in all: the reader's
  // count) and rejected rows were not shown.
  void EndSource(int warnings = 0);
  // One record the destination refused or the source could not give
  // ("row 3: message").
  void RejectedRow(const std::string& text);
  const std::string& Source() const { return FSource; }

  // "PROGRAM: SESSION: REASON; S rows stored, R rejected, N not stored,
  // W statements skipped".
  void Summary(const std::string& session, const std::string& reason, const TRunCounts& counts);

  // Writes the lines of text, each after "PROGRAM: "; a progress line on
  // the terminal is cleared first.
  void Write(const std::string& text);

private:
  class TAppender;
  void LogLine(const std::string& line, bool warningsOnly);
  void Warning(const std::string& message);

  std::string FProgramName;
  std::unique_ptr<TAppender> FCommandLineAppender;
  std::unique_ptr<TAppender> FWarningAppender;
  bool FLogOnStandardError = false;
  std::string FSource;
  // The warnings shown of each file; the same warning is shown once (a
  // file read again warns again).
  std::map<std::string, std::set<std::string>> FShownWarnings;
  int FRejected = 0;
};

// Watches a session run for the report: the source each item reads, the
// rows it rejects, the failure of an item. It writes nothing to a log.
class TConsoleReportOutputer : public TConvertOutputer {
public:
  // Neither is owned; the session names the source of each item.
  TConsoleReportOutputer(TConsoleReport& report, TConvertSession& session)
      : FReport(report), FSession(session) {}

  void Attach() override {}
  // Lines of the executor: an item's failure comes as "Convert Failed",
  // the place, then the message.
  void Output(const std::string& text) override;
  void OnError(TConvertStatus& status) override;
  void OnBreak(TConvertStatus& status) override;
  void OnStart(TConvertStatus& status) override;
  void OnEnd(TConvertStatus& status) override;
  void OnProgress(TConvertStatus&) override {}

  // Why the last item ended early ("more than 10 rows rejected"), empty
  // when none did.
  const std::string& BreakReason() const { return FBreakReason; }
  // The rejected-row file of the run's items, when rows went into one.
  const std::string& BadFile() const { return FBadFile; }

private:
  // The source of the current item as the session names it.
  std::string CurrentSource() const;

  TConsoleReport& FReport;
  TConvertSession& FSession;
  int FFailureLine = 0; // lines since "Convert Failed"; 0 outside a failure
  bool FInItem = false;
  std::string FBreakReason;
  std::string FBadFile;
};
