// Error statistics.
#include "log/UExceptionStat.h"

#include <memory>

#include "log/ULog.h"
#include "log/UMemoryLogAppender.h"
#include "platform/UserInterface.h"

namespace {

std::unique_ptr<TMemoryLogAppender>& Collector() {
  static std::unique_ptr<TMemoryLogAppender> collector;
  return collector;
}

} // namespace

void StartExceptionStat() {
  auto& collector = Collector();
  if (collector)
    return;
  // The collector holds 1024 characters at error level, so only error messages are kept.
  collector = std::make_unique<TMemoryLogAppender>(1024);
  collector->SetLevelError();
  TLog::Global().AddAppender(*collector);
}

void StopExceptionStat() {
  auto& collector = Collector();
  if (!collector)
    return;
  // The collector is detached from the global logger before it is freed.
  TLog::Global().RemoveAppender(*collector);
  collector.reset();
}

bool HasLoggedErrors() {
  const auto& collector = Collector();
  // This is false before StartExceptionStat, after StopExceptionStat, and after a clear.
  return collector && !collector->GetText().empty();
}

void ShowLoggedErrors(const std::string& message) {
  if (!HasLoggedErrors())
    return;
  platform::CurrentUserInterface().ShowError(message);
  // The errors are cleared once shown so that the same ones are not shown again.
  ClearLoggedErrors();
}

void ClearLoggedErrors() {
  if (const auto& collector = Collector())
    collector->Clear();
}
