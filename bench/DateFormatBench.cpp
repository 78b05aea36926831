// Date columns are detected and converted value by value ("detect per
// record" and every row of a date field): one million mixed date values
// must take under a second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "format/USqliteDateFormatParser.h"

namespace {

// One million values are built once per benchmark, and both benchmarks multiply their iteration
// count by this to report values per second.
constexpr size_t kValueCount = 1'000'000;

// The shapes dates arrive in, spread over the table, plus some that are no date.
std::vector<std::string> MixedValues() {
  std::vector<std::string> values;
  values.reserve(kValueCount);
  // A fixed seed makes the same sequence of values on every run, so timings from different runs
  // compare the same input.
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t range) {
    seed = seed * 1664525u + 1013904223u;
    // The low bits of this generator repeat on short cycles, so the low eight are shifted away
    // before taking the remainder.
    return static_cast<int>((seed >> 8) % range);
  };
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The longest shape, case 13, is about 31 characters, well inside 64 bytes.
  char text[64];
  while (values.size() < kValueCount) {
    // All seven numbers are drawn on every pass, whichever shape uses them. The day stops at 28,
    // so every month gives a real date, and years run from 1990 to 2029.
    const int y = 1990 + next(40), m = 1 + next(12), d = 1 + next(28);
    const int h = next(24), mi = next(60), s = next(60), f = next(1000);
    const char* mon = kMonths[m - 1];
    // The shape follows the position modulo 16, so each of the sixteen shapes fills one sixteenth
    // of the values; for example, value 17 gives 17 % 16 = 1, a date with a time.
    switch (values.size() % 16) {
    case 0:
      std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
      break;
    case 1:
      std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, h, mi, s);
      break;
    case 2:
      std::snprintf(text, sizeof text, "%d/%d/%04d", m, d, y);
      break;
    case 3:
      std::snprintf(text, sizeof text, "%02d.%02d.%04d", d, m, y);
      break;
    case 4:
      std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", y, m, d, h, mi, s);
      break;
    case 5:
      std::snprintf(text, sizeof text, "%02d %s %04d", d, mon, y);
      break;
    case 6:
      // Two-digit year and a 12-hour clock: the hour printed is 1 + h % 12, with AM when h is
      // below 12.
      std::snprintf(text, sizeof text, "%d/%d/%02d %d:%02d:%02d %s", m, d, y % 100, 1 + h % 12, mi,
                    s, h < 12 ? "AM" : "PM");
      break;
    case 7:
      // Cases 7 and 8 draw extra numbers, which advances the seed, so the values after them depend
      // on these draws too.
      std::snprintf(text, sizeof text, "%d", 30000 + next(20000));
      break;
    case 8:
      std::snprintf(text, sizeof text, "%d.%d", 30000 + next(20000), next(100000));
      break;
    case 9:
      std::snprintf(text, sizeof text, "%04d%02d%02d", y, m, d);
      break;
    case 10:
      std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, mi, s);
      break;
    case 11:
      std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", y, m, d, h, mi, s, f);
      break;
    case 12:
      std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d+01:00", y, m, d, h, mi, s);
      break;
    case 13:
      std::snprintf(text, sizeof text, "Sat, %02d %s %04d %02d:%02d:%02d +0100", d, mon, y, h, mi,
                    s);
      break;
    case 14:
      std::snprintf(text, sizeof text, "'%04d/%02d/%02d'", y, m, d);
      break;
    default:
      // Position 15 of every sixteen is text that holds no date.
      std::snprintf(text, sizeof text, "n/a %d", f);
      break;
    }
    values.emplace_back(text);
  }
  return values;
}

} // namespace

static void BM_DetectAndConvertMixedDates(benchmark::State& state) {
  // The values are generated before the timing loop, so only detection and conversion are
  // measured.
  const std::vector<std::string> values = MixedValues();
  TSqliteDateFormatParser parser;
  for (auto _ : state) {
    for (const std::string& value : values) {
      // Each value's format is detected, then used to convert that same value, as for a field
      // whose rows mix shapes.
      const std::string format = parser.DetectValueFormat(value);
      benchmark::DoNotOptimize(parser.ConvertValue(value, format));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kValueCount));
}
BENCHMARK(BM_DetectAndConvertMixedDates)->Unit(benchmark::kMillisecond);

static void BM_ConvertPerRecordDetection(benchmark::State& state) {
  const std::vector<std::string> values = MixedValues();
  TSqliteDateFormatParser parser;
  // The literal format "detect per record" is passed for every value, with no separate detection
  // call.
  for (auto _ : state)
    for (const std::string& value : values)
      benchmark::DoNotOptimize(parser.ConvertValue(value, "detect per record"));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kValueCount));
}
BENCHMARK(BM_ConvertPerRecordDetection)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
