#include "platform/base/heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace orvanta {

void hand_back_large_blocks() {
#ifdef M_MMAP_THRESHOLD
  // Setting the line also keeps the allocator from moving it. Below it are the blocks that come and go many times a
  // minute (sound clips, the text of a save, the driver's pictures), where fresh pages each time would cost frames.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

}  // namespace orvanta
