// One pot on the shop's shelf, "prefab/pf_panel_shop".
#pragma once

#include "menus/shop/offers.h"
#include "platform/scene/object.h"

namespace orvanta {

class data;
class image;
class script_item_icon;
class sprite_sheets;
class text;

class panel_shopitem : public component {
 public:
  panel_shopitem(object& owner, data& state, const sprite_sheets& sheets);

  shop_priset item;

  // False draws the pot as taken.
  void disp(bool onoff);

 private:
  void disp_contents();
  void disp_price();

  data& data1;
  const sprite_sheets& sheets_;
  text& name1;
  text& price;
  text& textsub;
  image& img_box;
  object& obj_onoff;
  object& img_movie;
  object& sold_out_;
  std::array<script_item_icon*, shop_priset::most_items> pf_item{};
};

}  // namespace orvanta
