// A button that shows one treasure as owned or not yet found, "prefab/pf_btn_treasure".
#pragma once

#include "platform/scene/object.h"
#include "state/tables/item_type.h"

namespace orvanta {

class data;
class image;
class sprite_sheets;
class text;

class script_btn_treasure : public component {
 public:
  script_btn_treasure(object& owner, data& state, const sprite_sheets& sheets);

  item_type disp_item = item_type::NONE;

  // NONE hides the button.
  void setting(item_type item);

 private:
  data& data1;
  const sprite_sheets& sheets_;
  image& img_item;
  text& text_name;
};

}  // namespace orvanta
