// The system clock: local time from the C library, ticks from the
// monotonic clock.
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

class SystemClock final : public Clock {
public:
  DateTime Now() const override {
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    // Seconds and milliseconds both come from one reading, so the fields describe one instant.
    const std::time_t seconds = static_cast<std::time_t>(ms.count() / 1000);
    std::tm local{};
    // localtime_r converts to local time by the time zone setting and fills a caller-owned tm
    // rather than shared static storage.
    localtime_r(&seconds, &local);
    DateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    result.millisecond = static_cast<int>(ms.count() % 1000);
    return result;
  }

  uint64_t TickCount() const override {
    // The steady clock is used because it does not jump when the wall clock is set, which keeps
    // ticks from going backwards.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  }
};

const SystemClock kSystemClock;
// While this is null, CurrentClock returns the system clock.
const Clock* installed = nullptr;

} // namespace

const Clock& CurrentClock() {
  return installed ? *installed : kSystemClock;
}

void SetClock(const Clock* clock) {
  // The clock is not copied; the caller keeps it alive until SetClock(nullptr).
  installed = clock;
}

} // namespace platform
