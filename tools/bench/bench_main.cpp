// The benchmarks' program. It sets up the heap as the game's own programs do, so that memory is measured as the
// window would hold it.
#include <benchmark/benchmark.h>

#include "platform/base/heap.h"

int main(int argc, char** argv) {
  orvanta::hand_back_large_blocks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
