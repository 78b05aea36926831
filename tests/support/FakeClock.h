// A clock that stands still until a test moves it.
#pragma once

#include "platform/Clock.h"

namespace testsupport {

class FakeClock : public platform::Clock {
public:
  explicit FakeClock(platform::DateTime now = {2024, 3, 7, 5, 6, 7, 89}) : FNow(now) {}

  platform::DateTime Now() const override { return FNow; }
  uint64_t TickCount() const override { return FTicks; }

  void SetNow(const platform::DateTime& now) { FNow = now; }
  void Advance(uint64_t milliseconds) { FTicks += milliseconds; }

private:
  platform::DateTime FNow;
  uint64_t FTicks = 1000;
};

// Installs a fake clock for the lifetime of the scope.
class ScopedFakeClock : public FakeClock {
public:
  explicit ScopedFakeClock(platform::DateTime now = {2024, 3, 7, 5, 6, 7, 89});
  ~ScopedFakeClock() override;
};

} // namespace testsupport
