// One row of the hint book, "prefab/pf_hint". A tap on it opens the hint.
#pragma once

#include "platform/scene/object.h"

namespace orvanta {

class data;
class image;
class sprite_sheets;
class text;

class script_panel_hint : public component {
 public:
  script_panel_hint(object& owner, data& state, const sprite_sheets& sheets);

  int hint_number = 0;

  // Also names the row, which is its own button, "hint<num>".
  void disp(int num);
  void open_hint_view();

 private:
  void show_mark(std::string_view sprite_name);

  data& data1;
  const sprite_sheets& sheets_;
  text& title;
  image& img_icon;
  image& img_new;
  image& img_item;
  image& img_waku;
};

}  // namespace orvanta
