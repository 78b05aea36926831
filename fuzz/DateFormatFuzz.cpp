// The date format detector and the date parsers over arbitrary values:
// detection, conversion by the detected format, by a chosen table entry,
// by "detect per record" and by a sample column, and parsing into a serial.
// The first byte chooses the table entry; the rest is the value, and its
// lines are the sample column.
#include <cstdint>
#include <exception>
#include <string>

#include "format/UDateFormatDetector.h"
#include "format/USqliteDateFormatParser.h"

namespace {

// Impossible dates and times raise with a message; that is not a crash.
template <typename Step>
void Guarded(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1)
    return 0;
  static TDateFormatDetector detector;
  static TDateFormatParser generic;
  static TSqliteDateFormatParser sqlite;
  const std::string value(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string chosen = detector.FormatName(data[0] % detector.Count());

  const std::string detected = detector.DetectFormat(value);
  (void)TDateFormatDetector::PrepareText(value);
  TSampleRows samples;
  size_t start = 0;
  while (start <= value.size() && samples.size() < 10) {
    const size_t end = std::min(value.find('\n', start), value.size());
    samples.push_back({value.substr(start, end - start)});
    start = end + 1;
  }
  for (TDateFormatParser* parser : {&generic, static_cast<TDateFormatParser*>(&sqlite)}) {
    for (const std::string& format : {detected, chosen, std::string(kDetectPerRecord)})
      Guarded([&] { parser->ConvertValue(value, format); });
    Guarded([&] { parser->ParseDateTime(value, detected); });
    Guarded([&] { parser->ParseDateTime(value, chosen); });
    Guarded([&] { parser->DetectValueFormatOrDefault(value); });
    Guarded([&] { parser->DetectColumnFormat(samples, 0); });
    Guarded([&] { parser->DetectSampleFormat(samples, 0); });
  }
  return 0;
}
