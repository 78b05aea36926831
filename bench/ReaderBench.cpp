// Reading a large N-Triples file through the RDF reader, as a conversion
// does: every triple once, batch by batch. The peak memory of the process
// must stay under 150 MB whatever the file size (KESTREL_BENCH_TRIPLES sets
// the number of triples, 10 M by default, a file of about 1 GB).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sys/resource.h>

#include "RdfGenerator.h"
#include "rdf/URdfReader.h"

namespace {

long Triples() {
  const char* value = std::getenv("KESTREL_BENCH_TRIPLES");
  return value ? std::atol(value) : 10'000'000;
}

void BM_ReadLargeNTriples(benchmark::State& state) {
  const std::string file = bench::GeneratedFile("nt", Triples());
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
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss / 1024);
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_ReadLargeNTriples)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
