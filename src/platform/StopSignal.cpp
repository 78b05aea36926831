// Stop requests by signal.
#include "platform/StopSignal.h"

#include <atomic>
#include <csignal>
#include <cstring>

namespace platform {
namespace {

std::atomic<int> received{0};
// Storing from a signal handler needs an atomic that takes no lock; the build stops where int's
// atomic is not lock-free.
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int kSignals[] = {SIGINT, SIGTERM};
// The actions in place before the constructor ran, kept in the order of kSignals so the destructor
// can restore each one.
struct sigaction previous[std::size(kSignals)];

extern "C" void NoteStopSignal(int signal) {
  // Relaxed order is enough: only the number is passed, and no other data is published with it.
  received.store(signal, std::memory_order_relaxed);
}

} // namespace

StopSignals::StopSignals() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  // The second signal takes the default action: a run that does not stop
  // can still be ended.
  action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
  for (size_t i = 0; i < std::size(kSignals); ++i)
    sigaction(kSignals[i], &action, &previous[i]);
}

StopSignals::~StopSignals() {
  for (size_t i = 0; i < std::size(kSignals); ++i)
    sigaction(kSignals[i], &previous[i], nullptr);
}

int StopSignalReceived() {
  return received.load(std::memory_order_relaxed);
}

void ClearStopSignal() {
  received.store(0, std::memory_order_relaxed);
}

const char* StopSignalName(int signal) {
  switch (signal) {
  case SIGINT:
    return "SIGINT";
  case SIGTERM:
    return "SIGTERM";
  default:
    return "a signal";
  }
}

} // namespace platform
