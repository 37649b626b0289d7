// The allocator's settings for reusing freed memory (glibc).
#include "platform/memory.h"

#include <malloc.h>

namespace platform {

void KeepFreedMemory() {
  constexpr int kLargestHeapBlock = 32 * 1024 * 1024;  // the most the allocator accepts
  constexpr int kKeptAtHeapEnd = 256 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptAtHeapEnd);
}

}  // namespace platform
