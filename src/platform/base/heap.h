// How the program's heap hands memory back to the system.
#pragma once

namespace orvanta {

// Gives every large block (a decoded sheet page, a texture of the software renderer) pages of its own, handed back to
// the system as soon as the block is freed. Left to itself, the allocator raises that line to the largest block freed
// so far, and from then on pictures loaded and dropped through a day of play leave tens of megabytes of freed memory
// resident in the heap, more or less of it depending on how the loading threads happened to interleave. Called first
// thing by each program that runs the game.
void hand_back_large_blocks();

}  // namespace orvanta
