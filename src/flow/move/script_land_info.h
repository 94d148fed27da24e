// The label of one land on the zoomed-out map, with those of its three key treasures that the player owns.
#pragma once

#include <array>

#include "platform/scene/object.h"

namespace orvanta {

class data;
class script_item_icon;
class text;

class script_land_info : public component {
 public:
  script_land_info(object& owner, const data& state);

  void disp_first(int land1);
  void color_fade(float a);

 private:
  const data& data1;
  text& land_name;
  std::array<script_item_icon*, 3> pf_item;
};

}  // namespace orvanta
