// The screen on which the player explores one area, opening its blocks one by one. It sits on
// "script_controller_look".
//
// A block with an event leads to the state EVENT, which adds the scene "event" and waits. The event hands back by
// writing `mode_next` = EVENT_AFTER1 and, into `mode_after_event`, the state that is to follow.
#pragma once

#include <array>
#include <string_view>

#include "flow/look/block_rules.h"
#include "platform/base/colour.h"
#include "platform/scene/object.h"
#include "platform/scene/state_counter.h"
#include "state/screen_types.h"

namespace orvanta {

class data;
class effect_controller;
class field_mist;
class image;
class main_controller;
class panel_good;
class sound_controller;
class text;
class voice_controller;
struct event_group_data;
struct event_parameter;

class mode_look : public component, public state_counter<lookmode> {
 public:
  mode_look(object& owner, main_controller& hub);

  void on_update() override;

  lookmode mode_after_event = lookmode::EVENT_AFTER2;

  // While something that the player has paid for is still to come: an event, or the effect of a spent item.
  bool in_mid_action() const;

  void push_btn_move();
  void change_mode_with_item(item_type item);
  void btn_move_onoff(bool onoff);
  void panel_good_onoff(bool onoff);

  // ---- The blocks' pictures

  void set_init();
  void disp_update_all();
  void disp_update_one(int pos);
  void disp_update_one(int pos, bool finish);
  // False for a block that is not closed.
  bool disp_closeone(int pos, int jungle);
  int number_of_good_close() const;

  // ---- Opening blocks

  void judge_map_touch();
  void judge_open();
  // False when no blank block is left.
  bool flower_bomb();
  void use_light_blank();
  void use_light_devil();

 private:
  void step();
  void run_state();
  void leave();
  void hud_onoff(bool onoff);
  float panel_good_y() const;

  void start_with_opening();
  void start_on_windcave();
  void start_tutorial();
  void start_simple();
  void fade_in();
  void cover_field(colour tint);
  void show_field();
  void zoom_field_in();
  void record_visit();
  void announce_notable_place();
  void announce_plain_area();

  void normal();
  void open1();
  void open_empty();
  void open_event();
  void event();
  void event_after1();
  void event_after2();
  void event_after3();
  void back_to_move();
  void go_ending();
  void close_field();
  void end_of_tutorial();

  void use_magic_win();
  void shine_devils_light();
  void ev_after_flowerbomb();
  void ev_after_jungler();
  void ev_after_hangyo();
  void sweep_grass(float pitch);
  void uncover(int pos, block_status status);
  void report_no_effect(item_type item);

  void select_block(int pos);
  bool pay_for_opening();
  void open_closed_block();
  void pop_block(int pos);
  void mark_waiting_event(int pos);
  void show_block(int pos, std::string_view sprite_name);
  const event_parameter& event_at(int pos) const;
  const event_group_data& current_group() const;
  bool is_closed_blank(int pos) const;

  main_controller& main1;
  data& data1;
  sound_controller& sound1;
  effect_controller& effect1;
  voice_controller& voice1;

  object& root;
  object& fade;
  text& text_area_title;
  object& top_pos;
  object& btn_move;
  orvanta::panel_good& panel_good;
  image& field_img;
  std::array<image*, block_count> block_sp{};
  field_mist& mist_;

  float time1 = 0;
  flood_list empty_open_pos_buf{};
  int empty_open_cnt = 0;
  int empty_open_wait = 0;
  int new_jungle = 0;
  int pos1 = 0;  // Where the sweep through the grass has got to.
  int ev_group_num = 0;
  block_status before_status = block_status::CLOSE;
};

}  // namespace orvanta
