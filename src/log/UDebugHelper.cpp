// Debug log and described-files set.
#include "log/UDebugHelper.h"

#include <memory>
#include <string>
#include <unordered_set>

#include "log/ULog.h"
#include "log/UMemoryLogAppender.h"
#include "platform/Text.h"

namespace {

constexpr int32_t kDebugLogChars = 524288;

struct DebugState {
  std::unique_ptr<TMemoryLogAppender> log;
  std::unordered_set<std::string, platform::CaseInsensitiveHash, platform::CaseInsensitiveEqual>
      loggedFiles;
};

DebugState& State() {
  // The state is created on first use and shared by every TDebugHelper call.
  static DebugState state;
  return state;
}

} // namespace

void TDebugHelper::Initialize() {
  DebugState& state = State();
  // A second call does nothing, so the appender is never attached twice.
  if (state.log)
    return;
  state.log = std::make_unique<TMemoryLogAppender>(kDebugLogChars);
  state.log->SetLevelDebug();
  TLog::Global().AddAppender(*state.log);
}

void TDebugHelper::Finalize() {
  DebugState& state = State();
  // The appender is detached before it is freed, so the global logger keeps no pointer to a
  // destroyed appender.
  if (state.log)
    TLog::Global().RemoveAppender(*state.log);
  state.log.reset();
  state.loggedFiles.clear();
}

std::string TDebugHelper::GetLogText() {
  const DebugState& state = State();
  return state.log ? state.log->GetText() : std::string();
}

void TDebugHelper::ClearLog() {
  DebugState& state = State();
  if (state.log)
    state.log->Clear();
  state.loggedFiles.clear();
}

void TDebugHelper::MarkFileLogged(const std::string& fileName) {
  // The set compares names without regard to case, so "A.csv" and "a.CSV" count as one file.
  State().loggedFiles.insert(fileName);
}

bool TDebugHelper::IsFileLogged(const std::string& fileName) {
  return State().loggedFiles.contains(fileName);
}

TMemoryLogAppender* TDebugHelper::DebugLog() {
  return State().log.get();
}
