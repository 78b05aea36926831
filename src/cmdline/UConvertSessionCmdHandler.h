// Runs one session file from the command line: builds the session, its
// executor and log outputer through the session object factory, and runs it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"

class TConvertSessionObjectFactory;

// How a session run ended, from best to worst.
enum class TRunOutcome {
  Success, // every item converted every record
  Partly,  // it finished, but records were rejected or the run was stopped
  Failed,  // the session could not run, or an item failed
};

TRunOutcome WorseOutcome(TRunOutcome a, TRunOutcome b);

class TConvertSessionCmdHandler : public TObject {
public:
  explicit TConvertSessionCmdHandler(TConvertSessionObjectFactory& factory) : FFactory(factory) {}

  // Raises when the session cannot be built or loaded.
  TRunOutcome Execute(const std::string& sessionFile, const std::string& logFile);
  // A source setting of the command line that wins over the session's
  // ("RdfFormat").
  void SetSourceParam(const std::string& name, const std::string& value) {
    FSourceParams.emplace_back(name, value);
  }

private:
  TConvertSessionObjectFactory& FFactory;
  std::vector<std::pair<std::string, std::string>> FSourceParams;
};
