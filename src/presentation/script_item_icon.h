// An item's picture with its count, or a treasure's rank and broken mark, and the animations with which one is given.
#pragma once

#include <array>

#include "platform/scene/graphic.h"
#include "platform/tween/tween.h"
#include "state/tables/item_type.h"

namespace orvanta {

class data;
class effect_controller;
class sound_controller;
class sprite_sheets;
class text;

class script_item_icon : public component {
 public:
  script_item_icon(object& owner, data& data1, const sprite_sheets& sprites, effect_controller& effect1,
                   sound_controller& sound1);

  image& img_item;
  text& text_value;
  item_type thisitem = item_type::NONE;
  int thisvalue = 0;

  // NONE hides the icon.
  void disp_item(item_type item, int num);
  void disp_item_have(item_type item);
  // Hides the icon unless the player owns the treasure.
  void disp_treasure(item_type item);
  void disp_question();
  void disp_event(const sprite* picture);
  void mark_break_onoff(bool onoff) { mark_break.set_active(onoff); }
  void effect_number();
  void shine(bool on);

  // These play for the item last shown by disp_item.
  void get_animation(vec3 pos, bool light = false);
  void recover_treasure(vec3 pos);
  void recover_animation();
  void spoil_animation();

 private:
  void disp_rank(int level);
  timeline rise_from(vec3 pos);
  void celebrate();
  void change_in_a_puff();

  data& data1;
  const sprite_sheets& sprites_;
  effect_controller& effect1;
  sound_controller& sound1;
  image& mark_treasure;
  object& mark_break;
  text& text_rank_;
  object& text_obj;
  std::array<image*, 5> eff;
  timeline seq1;
};

}  // namespace orvanta
