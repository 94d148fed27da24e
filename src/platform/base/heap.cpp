#include "platform/base/heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace orvanta {

void hand_back_large_blocks() {
#ifdef M_MMAP_THRESHOLD
  // Setting the line also keeps the allocator from moving it.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

}  // namespace orvanta
