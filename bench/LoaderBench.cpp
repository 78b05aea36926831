// Loading 1 M triples of N-Triples and of Turtle into t_spo.
#include <benchmark/benchmark.h>

#include <iterator>

#include "RdfGenerator.h"
#include "rdf/UNtLoader.h"
#include "rdf/UTripleTable.h"
#include "rdf/UTurtleLoader.h"

namespace {

constexpr long kTriples = 1'000'000;

template <typename Loader>
void LoadWhole(benchmark::State& state, const std::string& format) {
  // The file is generated on the first run and reused afterwards, outside the timed loop.
  const std::string file = bench::GeneratedFile(format, kTriples);
  for (auto _ : state) {
    // A fresh table, prefix list, type list and loader are made on each iteration, so every load
    // starts empty. The loader keeps pointers to these locals, so they must outlive Load.
    TTripleTable table;
    TNameValueList prefixes;
    THashedStringList types;
    Loader loader(file);
    loader.Prefixes = &prefixes;
    loader.Types = &types;
    loader.Table = &table;
    loader.LoadAll = true;
    loader.Load();
    state.counters["rows"] = static_cast<double>(table.RowCount());
  }
  state.SetItemsProcessed(state.iterations() * kTriples);
}

void BM_LoadNTriples(benchmark::State& state) {
  LoadWhole<TNtLoader>(state, "nt");
}
void BM_LoadTurtle(benchmark::State& state) {
  LoadWhole<TTurtleLoader>(state, "ttl");
}

// One iteration, so each run is a single load of a million triples.
BENCHMARK(BM_LoadNTriples)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadTurtle)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
