// "Let the platform process pending window messages": long loops call
// ProcessMessages() so a desktop window can repaint and see its Stop
// button. The desktop program installs the hook; elsewhere it does nothing.
#pragma once

#include <functional>

namespace platform {

void SetProcessMessagesHook(std::function<void()> hook);
void ProcessMessages();

} // namespace platform
