// Hands the first finger to the topmost touch area under it, and the keyboard to the input field that is shown.
#pragma once

#include <vector>

#include "platform/scene/input_frame.h"
#include "platform/ui/widgets.h"

namespace orvanta {

struct placement;

class event_system {
 public:
  explicit event_system(stage& world) : world_(world) {}

  // While this is off no widget reacts, and a press that was under way is called off.
  bool enabled = true;
  handle<input_field> focus;

  void process(const input_frame& input);

  // The field that takes the keyboard now, if any.
  input_field* typing_into() const;

 private:
  touch_area* area_under(vec2 point) const;

  stage& world_;
  handle<touch_area> pressed_;
  vec2 last_point_{0};
  bool was_touching_ = false;
};

// The topmost touch area at a world point, among objects arranged from back to front.
touch_area* touch_area_at(const std::vector<placement>& arranged, vec2 point);

}  // namespace orvanta
