// The number parser over arbitrary values: the category of a value and its
// rewrite by every category, for both targets, with a point and with a
// comma as the decimal separator. The first byte chooses the separator.
#include <cstdint>
#include <exception>
#include <string>

#include "format/UNumberFormatParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1)
    return 0;
  const TNumberFormatParser parser(data[0] & 1 ? ',' : '.');
  const std::string value(reinterpret_cast<const char*>(data + 1), size - 1);
  (void)parser.Classify(value);
  for (int format = nfUndefined; format <= nfNormal; ++format)
    for (const std::string_view target : {kNumberTargetDB, kNumberTargetSQL}) {
      try {
        (void)parser.ConvertNumber(value, static_cast<TNumberFormat>(format), target);
      } catch (const std::exception&) {
        // A hexadecimal text beyond 64 bits raises; that is its message.
      }
    }
  return 0;
}
