// Micro-benchmarks of the engine's frame step on the stress workload.

#include <benchmark/benchmark.h>

#include "runtime/bench/stress.hpp"

namespace {

void FrameStep(benchmark::State& state) {
  rt::StressOptions o;
  o.instances = static_cast<int>(state.range(0));
  o.draw = state.range(1) != 0;
  rt::StressWorld world(o);
  // The world is built before this loop, so its construction is not timed.
  for (auto _ : state) world.step();
  // Divides the total by the iterations: 5000 hits in 1000 steps show as 5.
  state.counters["hits/frame"] =
      benchmark::Counter(static_cast<double>(world.hits()), benchmark::Counter::kAvgIterations);
}

// Three sizes, each without and with drawing: six benchmarks.
BENCHMARK(FrameStep)->ArgsProduct({{100, 400, 1600}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
