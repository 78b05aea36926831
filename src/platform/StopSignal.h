// Ctrl-C (SIGINT) and SIGTERM as a request to stop, for the unattended run:
// while a StopSignals object lives, the first of these signals only notes
// that a stop was asked for, so that the run ends at its next record and
// says so; a second one ends the program as the signal does by default.
// Outside that scope the signals keep their default action.
//
// The handler only stores the signal's number in a lock-free atomic, so it
// is safe whichever thread the signal lands on; the run asks for it from
// its own thread.
#pragma once

namespace platform {

// One at a time.
class StopSignals {
public:
  StopSignals();
  // Restores the actions the signals had before.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
};

// The signal that asked to stop (SIGINT, SIGTERM), 0 when none did.
int StopSignalReceived();
// Forgets a stop that was asked for (a new run starts afresh).
void ClearStopSignal();
// "SIGINT", "SIGTERM", else "a signal".
const char* StopSignalName(int signal);

} // namespace platform
