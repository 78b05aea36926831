/*
 * Installs this fake as the platform clock for its lifetime, then clears it to null.
 */
#include "support/FakeClock.h"

namespace testsupport {

ScopedFakeClock::ScopedFakeClock(platform::DateTime now) : FakeClock(now) {
  platform::SetClock(this);
}

ScopedFakeClock::~ScopedFakeClock() {
  platform::SetClock(nullptr);
}

} // namespace testsupport
