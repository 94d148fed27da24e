// Lists that follow the finger and spring back at their ends.
#pragma once

namespace orvanta {

class object;
struct touch_fields;

// The resting range of a list's local y: its top is in view at the first limit and its end at the second.
struct drag_scroll {
  float SCR_LIMIT_Y1 = 0;
  float SCR_LIMIT_Y2 = 0;

  // Once a frame.
  void scroll(object& list, const touch_fields& touch) const;
};

// A button inside such a list does nothing when the touch that clicked it was really a drag.
bool touch_was_drag(const touch_fields& touch);

}  // namespace orvanta
