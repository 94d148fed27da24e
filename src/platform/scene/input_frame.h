// What the player does during one frame.
#pragma once

#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace orvanta {

struct input_frame {
  std::vector<vec2> fingers;  // In world units, in the order in which they came down.
  std::string typed;
  std::string composing;  // What the input method has not yet committed.
  int backspaces = 0;
  bool submitted = false;
};

}  // namespace orvanta
