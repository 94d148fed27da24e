// The hourly mist show: covers the screen while the kingdom renews, then walks the player through what has changed and
// a choice of bonus. It lives for the whole run, and draws on "prefab/pf_mist_show".
#pragma once

#include <array>
#include <vector>

#include "flow/move/mist_bonus.h"
#include "platform/base/enumeration.h"
#include "platform/scene/object.h"

namespace orvanta {

class button;
class data;
class effect_controller;
class image;
class main_controller;
class panel_hp;
class script_item_icon;
class sound_controller;
class text;
class voice_controller;

// The phases are the emblem, the treasure summary, the recovery, the repairs, the withering and the bonus.
ORVANTA_ENUM(mistmode, OFF, START, PHASE1, PHASE2, PHASE3, PHASE4, PHASE5, PHASE6, PHASE6_EFF, FADEOUT, END);

class mist_proc : public component {
 public:
  mist_proc(object& owner, main_controller& main, object& canvas);

  void on_update() override;

  mistmode mistmode1 = mistmode::OFF;

  void start_mist();
  void skip();
  void push_bonus(int n);

 private:
  void take_stock();
  void go_to(mistmode next);
  void all_page_off();
  void show_page(int number);

  void step_start();
  void step_emblem();
  void step_summary();
  void fill_summary();
  void pop_panel(int index);
  void step_recovery();
  void step_repairs();
  void step_withering();
  void step_choice();
  void reset_bonus();
  void step_bonus_flight();
  void throw_bonus();
  void itembox_onoff(bool onoff);
  float itembox_height() const;
  void step_fadeout();
  void step_end();

  main_controller& main1;
  data& data1;
  sound_controller& sound1;
  voice_controller& voice1;
  effect_controller& effect1;

  object& canvas_mist;
  image& img_mistcome;
  button& btn_skip;
  text& text3;  // The number of treasures,
  text& text4;  // and their worth.
  script_item_icon& best_treasure;
  text& recent_tre_name;
  panel_hp& pf_panel_hp;
  object& pf_treasure_root;
  object& pf_flower_root;
  object& bonus_captions_;
  object& item_box;
  std::array<object*, 6> page;
  std::array<object*, 3> panel;
  std::array<script_item_icon*, 6> pf_treasure;
  std::array<script_item_icon*, 8> pf_flower;
  std::array<button*, 3> btn_bonus;

  int cnt1 = 0;
  // Taken before the renewal, which mends the one and spoils the other.
  std::vector<item_type> break_treasure;
  std::vector<bonus_set> flower_item;
  bonus_offer bonus{};
  int select_num = 0;
};

}  // namespace orvanta
