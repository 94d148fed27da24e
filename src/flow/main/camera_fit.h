// How much of the world a screen of a given shape shows.
#pragma once

#include "platform/scene/stage.h"

namespace orvanta {

// A tall screen is 640 units wide and keeps a margin for notches; any other is 1136 units high.
camera fit_camera(int pixel_width, int pixel_height);

}  // namespace orvanta
