// The message an action fails with, so a test can compare it with the text
// the user is meant to see; "(no error)" when the action succeeds.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace testsupport {

inline std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "(no error)";
}

} // namespace testsupport
