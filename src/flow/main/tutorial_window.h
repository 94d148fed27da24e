// What the main controller needs of the component on the root of "prefab/pf_tuto_mes".
#pragma once

#include "platform/base/enumeration.h"

namespace orvanta {

// The tutorial's three lists of messages.
ORVANTA_ENUM(tuto_mode, LOOK_MODE, ALL_FIND, MOVE_MODE);

class tutorial_window {
 public:
  virtual ~tutorial_window() = default;

  virtual void playnext() = 0;
  virtual void set_mode(tuto_mode mode) = 0;
};

}  // namespace orvanta
