// Runs one session file from the command line: builds the session, its
// executor and log outputer through the session object factory, and runs
// it. On standard error the report shows what the run warns about, what
// fails, and a summary line when the run does not succeed; on a terminal a
// line of progress. SIGINT and SIGTERM stop the run at its next record,
// as Stop does in the desktop program.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"

class TConsoleReport;
class TConvertSessionObjectFactory;

// How a session run ended, from best to worst.
enum class TRunOutcome {
  Success, // every item converted every record
  Partly,  // it finished, but records were rejected or the run was stopped
  Failed,  // the session could not run, an item failed, or rows were not stored
};

TRunOutcome WorseOutcome(TRunOutcome a, TRunOutcome b);

class TConvertSessionCmdHandler : public TObject {
public:
  // The report (not owned) may be absent: then nothing reaches standard
  // error but the progress line.
  explicit TConvertSessionCmdHandler(TConvertSessionObjectFactory& factory,
                                     TConsoleReport* report = nullptr)
      : FFactory(factory), FReport(report) {}

  // Raises when the session cannot be built or loaded.
  TRunOutcome Execute(const std::string& sessionFile, const std::string& logFile);
  // A source setting of the command line that wins over the session's
  // ("RdfFormat").
  void SetSourceParam(const std::string& name, const std::string& value) {
    FSourceParams.emplace_back(name, value);
  }

private:
  TConvertSessionObjectFactory& FFactory;
  TConsoleReport* FReport;
  std::vector<std::pair<std::string, std::string>> FSourceParams;
};
