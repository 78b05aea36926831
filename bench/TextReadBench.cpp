// Line counting and block reading over a large N-Triples-like file.
// Targets on the 2-core reference machine: counting at least 1 GB/s from
// the page cache, reading lines at least 300 MB/s, and under 40 MB of
// memory while reading a file above 16 MiB.
//
// The file (1 GiB by default, KESTREL_BENCH_MB to change) is generated once
// into the temporary folder and kept for later runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

#include "rdf/UBlockTextReader.h"
#include "rdf/UTxtFileLineCounter.h"

namespace {

std::string BenchFile() {
  const char* mb = std::getenv("KESTREL_BENCH_MB");
  const long megabytes = mb ? std::atol(mb) : 1024;
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("kestrel-bench-" + std::to_string(megabytes) + "mb.nt"))
                               .string();
  const auto size = static_cast<uintmax_t>(megabytes) << 20;
  std::error_code error;
  if (std::filesystem::file_size(path, error) >= size && !error)
    return path;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::string line;
  uintmax_t written = 0;
  for (long i = 0; written < size; ++i) {
    line = "<http://example.org/resource/" + std::to_string(i) +
           "> <http://example.org/vocab#label> \"R\xC3\xA9source number " + std::to_string(i) +
           "\"@fr .\n";
    out << line;
    written += line.size();
  }
  return path;
}

long PeakRssMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

void BM_CountLines(benchmark::State& state) {
  const std::string file = BenchFile();
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(file));
  int lines = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(lines = TTxtFileLineCounter::CountLines(file));
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["lines"] = lines;
}
BENCHMARK(BM_CountLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadAllLines(benchmark::State& state) {
  const std::string file = BenchFile();
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(file));
  const long before = PeakRssMB();
  size_t total = 0;
  for (auto _ : state) {
    TBlockTextReader reader;
    reader.Open(file);
    reader.SetEncodingName("UTF-8");
    while (reader.HasNextLine()) {
      reader.ReadNextLine();
      total += reader.CurrentLine().size();
    }
  }
  benchmark::DoNotOptimize(total);
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["peak_rss_MB"] = static_cast<double>(PeakRssMB());
  state.counters["rss_growth_MB"] = static_cast<double>(PeakRssMB() - before);
}
BENCHMARK(BM_ReadAllLines)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
