// The program's command-line arguments, numbered as the platform numbers
// them: 0 is the program itself, 1 to ParamCount() the arguments.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Called once by the program entry (and by tests that simulate a start).
void SetCommandLine(int argc, const char* const* argv);
void SetCommandLine(std::vector<std::string> arguments);

int ParamCount();

// The argument at index (1-based); 0 gives the program path; an index
// outside 0 … ParamCount() gives an empty text.
std::string ParamStr(int index);

// The trimmed value of the first name=value argument with that name (no
// regard to case), everything after the first "="; an argument without "="
// matches nothing. Empty when there is none.
std::string FindOptionValue(const std::vector<std::string>& arguments, const std::string& name);

} // namespace platform
