// The sizes most benchmarks run at: a folder of 1,000 and of 2,000 employees,
// timed in milliseconds, the time expected to grow in step with the count.
#pragma once

#include <benchmark/benchmark.h>

namespace trelvin::bench {

inline void TysiacIDwaTysiacePracownikow(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

}  // namespace trelvin::bench
