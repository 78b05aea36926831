// The debug log sees every message of a run: appending must stay cheap,
// including the size check every 1001 appends.
#include <benchmark/benchmark.h>

#include "log/UMemoryLogAppender.h"

static void BM_DebugLogAppend(benchmark::State& state) {
  TMemoryLogAppender appender(524288);
  const std::string line = "[debug]\tLoad batch of 1000 lines from /data/some/file.nt";
  for (auto _ : state)
    appender.Append(line);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DebugLogAppend);

BENCHMARK_MAIN();
