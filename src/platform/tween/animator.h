// Runs a stage's timelines, one frame at a time.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/random_source.h"
#include "platform/tween/tween.h"

namespace orvanta {

class animator {
 public:
  enum class kind { motion, delayed_call };

  timeline start(object& owner, kind what);
  void kill_motions(const object& owner);
  void advance();

  // Shakes draw from here, so that they leave the game's own generator alone.
  random_source noise;

 private:
  std::vector<std::shared_ptr<timeline_state>> timelines_;
};

}  // namespace orvanta
