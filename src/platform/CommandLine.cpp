// Storage of the arguments handed to main().
#include "platform/CommandLine.h"

#include "platform/Text.h"

namespace platform {
namespace {

std::vector<std::string>& Arguments() {
  // Empty until SetCommandLine runs; ParamCount then gives 0 and ParamStr gives empty text.
  static std::vector<std::string> arguments;
  return arguments;
}

} // namespace

void SetCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i)
    arguments.emplace_back(argv[i] ? argv[i] : "");
  SetCommandLine(std::move(arguments));
}

void SetCommandLine(std::vector<std::string> arguments) {
  Arguments() = std::move(arguments);
}

int ParamCount() {
  const auto& arguments = Arguments();
  // Entry 0 is the program, so an empty list gives 0 rather than −1.
  return arguments.empty() ? 0 : static_cast<int>(arguments.size()) - 1;
}

std::string ParamStr(int index) {
  const auto& arguments = Arguments();
  if (index < 0 || static_cast<size_t>(index) >= arguments.size())
    return {};
  return arguments[static_cast<size_t>(index)];
}

std::string FindOptionValue(const std::vector<std::string>& arguments, const std::string& name) {
  for (const std::string& argument : arguments) {
    // The split is at the first '=', so "a=b=c" has name "a" and value "b=c".
    const size_t equals = argument.find('=');
    if (equals == std::string::npos)
      continue; // no name: matches nothing
    // Only the value is trimmed; the name is compared as written, so " name=x" does not match
    // "name". The first match wins.
    if (SameText(argument.substr(0, equals), name))
      return Trim(argument.substr(equals + 1));
  }
  return {};
}

} // namespace platform
