// The process-wide message-pump hook.
#include "platform/MessagePump.h"

namespace platform {
namespace {

std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}

} // namespace

void SetProcessMessagesHook(std::function<void()> hook) {
  Hook() = std::move(hook);
}

void ProcessMessages() {
  if (const auto& hook = Hook())
    hook();
}

} // namespace platform
