// Where an object ends up on screen and in what order: the one answer that drawing and touching share.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/graphic.h"

namespace orvanta {

struct clip_region {
  rect area;
  mask_shape shape = mask_shape::rectangle;

  bool keeps(vec2 point) const;
};

struct placement {
  object* target = nullptr;
  affine transform;
  float alpha = 1;
  bool dimmed = false;
  std::optional<clip_region> clip;
  sorting sorted;
  float depth = 0;
};

// Fills `out` with the shown objects under `root` that are drawn or take touches, from the back to the front.
void arrange(object& root, std::vector<placement>& out);

}  // namespace orvanta
