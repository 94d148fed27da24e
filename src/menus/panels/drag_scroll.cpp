/*
 * Moves a list with the finger, eases it back inside its limits after release, and tells a drag
 * from a tap.
 */
#include "menus/panels/drag_scroll.h"

#include <cmath>

#include "platform/scene/object.h"
#include "state/shared_fields.h"

namespace orvanta {
namespace {

constexpr float spring_back = 0.5f;  // Of the overshoot, each frame.
constexpr float longest_tap_travel = 8;

}  // namespace

void drag_scroll::scroll(object& list, const touch_fields& touch) const {
  float& y = list.position.y;
  y += touch.touch_spd.y;
  // While a finger is down the list may be pulled past its ends; the spring acts only after
  // release.
  if (touch.touch_on != 0) return;
  // Half the overshoot goes each frame: 16 below the limit becomes 8, then 4.
  if (y < SCR_LIMIT_Y1) y -= (y - SCR_LIMIT_Y1) * spring_back;
  if (y > SCR_LIMIT_Y2) y -= (y - SCR_LIMIT_Y2) * spring_back;
}

bool touch_was_drag(const touch_fields& touch) {
  // Only vertical travel counts, in either direction, and exactly 8 is still a tap.
  return std::abs(touch.touch_on_pos.y - touch.touch_pos[0].y) > longest_tap_travel;
}

}  // namespace orvanta
