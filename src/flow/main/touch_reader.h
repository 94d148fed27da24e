// Turns the fingers of one frame into the tap, the drag speed and the pinch zoom that the screens poll.
#pragma once

#include <span>

#include "platform/base/geometry.h"

namespace orvanta {

struct map_view_fields;
struct touch_fields;

// Three fingers or more count as none.
void read_fingers(std::span<const vec2> fingers, touch_fields& touch, map_view_fields& map);

// Forgets the touch under way, and its glide.
void forget_touch(touch_fields& touch);

// Keeps only the newest position.
void forget_older_positions(touch_fields& touch);

}  // namespace orvanta
