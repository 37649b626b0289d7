// The start of a benchmark program: the memory settings the program starts
// with, so that an action is measured as the program runs it, then the
// benchmarks the command line names.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/memory.h"

namespace trelvin::bench {

inline int UruchomPomiary(int argc, char** argv) {
  platform::KeepFreedMemory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace trelvin::bench
