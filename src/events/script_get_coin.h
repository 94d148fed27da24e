// A number of up to five digit sprites, "prefab/pf_get_coin".
#pragma once

#include <array>

#include "platform/scene/graphic.h"

namespace orvanta {

class main_controller;

class script_get_coin : public component {
 public:
  script_get_coin(object& owner, main_controller& hub);

  // Draws the number without its sign. One that is too long leaves the first digit standing as it was.
  void setting(int num, colour col);

 private:
  main_controller& main1;
  std::array<image*, 5> digits_;
};

}  // namespace orvanta
