// The command line over arbitrary arguments (one per line of the input):
// option matching, the processor's check of every argument, the database
// arguments and the check of the files named. Nothing is opened or run.
#include <cstdint>
#include <string>
#include <vector>

#include "cmdline/UCmdLineUsage.h"
#include "cmdline/UDBConvertCmdLineProcessor.h"
#include "platform/CommandLine.h"

namespace {

class Processor : public TDBConvertCmdLineProcessor {
public:
  explicit Processor(std::vector<std::string> arguments) { FArguments = std::move(arguments); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> arguments;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    arguments.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  for (const std::string& name : KnownOptionNames())
    (void)platform::FindOptionValue(arguments, name);
  for (const std::string& argument : arguments)
    (void)platform::FindOptionValue(arguments, argument.substr(0, argument.find('=')));
  Processor processor(arguments);
  (void)processor.CheckArguments();
  (void)processor.HasDBParams();
  (void)processor.CheckFiles();
  return 0;
}
