// Error statistics of the window run: errors logged while a task runs are
// collected (up to 1024 characters) and shown together when it ends.
#pragma once

#include <string>

void StartExceptionStat();
void StopExceptionStat();

bool HasLoggedErrors();
// When errors were logged: show the error report with message, then clear.
void ShowLoggedErrors(const std::string& message);
void ClearLoggedErrors();
