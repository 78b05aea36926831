// The wall clock and the millisecond tick counter. Everything that stamps or
// times work asks here, so tests can pin both with a clock of their own.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

namespace platform {

class Clock {
public:
  virtual ~Clock() = default;
  // The current local date and time.
  virtual DateTime Now() const = 0;
  // Milliseconds from an arbitrary fixed start; never goes backwards.
  virtual uint64_t TickCount() const = 0;
};

// The clock in use: the system clock unless a test installed another.
const Clock& CurrentClock();

// Installs a clock (not owned); nullptr restores the system clock.
void SetClock(const Clock* clock);

inline DateTime Now() {
  return CurrentClock().Now();
}
inline uint64_t GetTickCount() {
  return CurrentClock().TickCount();
}

} // namespace platform
