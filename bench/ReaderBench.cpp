// Reading a large N-Triples file through the RDF reader, as a conversion
// does: every triple once, batch by batch. The peak memory of the process
// must stay under 150 MB whatever the file size (KESTREL_BENCH_TRIPLES sets
// the number of triples, 10 M by default, a file of about 1 GB).
//
// Reading an RDF/XML file of about 200 MB in the S-P-O mode, description
// after description: a peak memory under 150 MB and at least 300 k
// triples/s (KESTREL_BENCH_XML_TRIPLES sets the number of triples, 2.92 M
// by default). Run it alone to measure it: --benchmark_filter=RdfXml, and
// read the peak with /usr/bin/time -v.
//
// Reading a Turtle file of about 30 MB in the relational mode: one row per
// subject, pivoted in a temporary file, with a peak memory under 200 MB
// (KESTREL_BENCH_TURTLE_TRIPLES sets the number of triples, 1.1 M by
// default). Run it alone to measure it: --benchmark_filter=Relational.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>

#include "RdfGenerator.h"
#include "rdf/URdfReader.h"

namespace {

long Triples(const char* variable, long byDefault) {
  const char* value = std::getenv(variable);
  return value ? std::atol(value) : byDefault;
}

double PeakMemoryMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Reads every row of the file in the S-P-O mode, as a conversion does.
void ReadInSpoMode(benchmark::State& state, const std::string& file) {
  long rows = 0;
  for (auto _ : state) {
    TRdfReader reader;
    reader.SetFileName(file);
    reader.Open();
    for (; reader.HasNext(); reader.Next()) {
      benchmark::DoNotOptimize(reader.GetValue(2));
      ++rows;
    }
    reader.Close();
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
  state.counters["peak_rss_MB"] = PeakMemoryMB();
  state.SetItemsProcessed(rows);
}

void BM_ReadLargeNTriples(benchmark::State& state) {
  ReadInSpoMode(state, bench::GeneratedFile("nt", Triples("KESTREL_BENCH_TRIPLES", 10'000'000)));
}
BENCHMARK(BM_ReadLargeNTriples)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadLargeRdfXml(benchmark::State& state) {
  ReadInSpoMode(state,
                bench::GeneratedFile("rdf", Triples("KESTREL_BENCH_XML_TRIPLES", 2'920'000)));
}
BENCHMARK(BM_ReadLargeRdfXml)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadLargeTurtleRelational(benchmark::State& state) {
  const long triples = Triples("KESTREL_BENCH_TURTLE_TRIPLES", 1'100'000);
  const std::string file = bench::GeneratedFile("ttl", triples);
  long rows = 0;
  for (auto _ : state) {
    TRdfReader reader;
    reader.SetFileName(file);
    reader.DataMode = "Relational";
    reader.Open();
    for (; reader.HasNext(); reader.Next()) {
      benchmark::DoNotOptimize(reader.GetValue(1));
      ++rows;
    }
    reader.Close();
  }
  state.counters["subjects"] = static_cast<double>(triples / 4);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
  state.counters["peak_rss_MB"] = PeakMemoryMB();
  state.SetItemsProcessed(triples);
}
BENCHMARK(BM_ReadLargeTurtleRelational)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
