// Turns touch and mouse events, which come at any time, into the fingers of each frame.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"

namespace orvanta {

class touch_tracker {
 public:
  using finger_id = std::int64_t;

  void press(finger_id id, vec2 point);
  void move(finger_id id, vec2 point);
  void lift(finger_id id);
  void lift_all();

  // The wheel is played as two fingers that spread or close about the pointer.
  void turn_wheel(float notches, vec2 pointer);

  // Every press and every lift is seen by at least one frame, however close together they came.
  std::vector<vec2> next_frame();

 private:
  struct finger {
    finger_id id;
    vec2 point;
  };

  struct wheel_pinch {
    vec2 centre;
    float spread;
    float wanted_spread;
    int frames_left;
  };

  std::vector<finger>& begin_change();
  std::vector<vec2> next_pinch_frame();

  // The fingers as the last frame saw them, then after each change since.
  std::deque<std::vector<finger>> states_{1};
  std::optional<wheel_pinch> pinch_;
};

}  // namespace orvanta
