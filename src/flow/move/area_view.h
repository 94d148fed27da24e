// The area window, "sub_area": what is known of the area selected on the map, its memo, and the ways of going there.
#pragma once

#include <array>
#include <vector>

#include "flow/move/mode_move.h"
#include "platform/scene/object.h"

namespace orvanta {

class button;
class script_item_icon;
class script_voice_type2;
struct area_data;

// Offers the ways of going to one area and reports the answer to mode_move by setting its
// mode_next. The journey itself is run by the map.
class area_view : public component {
 public:
  area_view(object& owner, main_controller& main);

  void on_start() override;
  void on_update() override;

  void close();
  // The four travel answers differ just in the state they name; leave_for applies the guard time
  // and closes the window.
  void move_walk() { leave_for(movemode::MOVE_BY_WALK); }
  void move_boots() { leave_for(movemode::MOVE_BY_BOOTS); }
  void move_warp() { leave_for(movemode::MOVE_BY_WARP); }
  void look() { leave_for(movemode::GO_LOOK); }
  void push_panel_btn();
  void push_open_memo();
  void push_memo_btn(int num);

 private:
  area_data& selected() const;
  // Called once from the constructor, after the cards and memo buttons are made.
  void bind_buttons();
  bool accepts_answer() const;
  void leave_for(movemode next);

  // ---- The ways of going
  void btn_setting();
  void disp_btn_boots();
  void disp_btn_warp();
  void btn_walk_enable(bool onoff) { enable(btn_walk, text_walk1, icon_walk, onoff); }
  void btn_look_enable(bool onoff) { enable(btn_look, text_look, icon_look, onoff); }
  // Keeps a button's three signs in step: whether it can be pressed, its caption's colour and its
  // icon's greyness.
  void enable(button& target, text& caption, object& icon, bool onoff) const;

  // ---- The stack of cards: the record of the last visit, then the rumours in fours
  void make_cards();
  void disp_find_items();
  void disp_no_record();
  void disp_found_events(std::size_t& slot);
  script_item_icon& take_icon(std::size_t& slot);
  void disp_panels();
  void sort_voice_panel(float seconds);
  void topnum_change();
  void panel_out_animation();

  // ---- The memo
  void make_memo_buttons();
  void disp_memo_btn();

  main_controller& main1;
  sound_controller& sound1;
  effect_controller& effect1;
  data& data1;
  voice_controller& voice1;
  // Empty until on_start finds the map, and empty still if there is none, so test it before use.
  handle<mode_move> move1;

  object& root;
  text& text_area;
  button& btn_item;  // The warp.
  button& btn_boots;
  button& btn_walk;
  button& btn_look;
  object& icon_item;
  object& icon_boots;
  object& icon_walk;
  object& icon_look;
  text& text_item1;
  text& text_item2;
  text& text_boots;
  text& text_boots_minus;
  text& text_walk1;
  text& text_walk_minus;
  text& text_look;
  object& img_health_boots;
  object& img_mist_come;
  object& img_service;
  text& text_sp_area_name;
  image& img_sp_area;
  text& text_good;
  object& obj_text_good;
  button& canvas_btn;
  object& canvas_memo;
  object& memo_cursor;
  image& memo_icon;
  std::array<object*, 4> ppp{};  // "canvas_info1" to "canvas_info4".
  std::vector<object*> btn_memo;
  std::array<script_item_icon*, 18> item_find{};
  std::array<script_voice_type2*, 12> pf_voice{};

  // Updates since the window was made. It times both the guard against early taps and the refresh
  // of the buttons.
  int cnt1 = 0;
  // Indexes data1.area. It is fixed in on_start, and selected() depends on it.
  int area_select_ = 0;
  int panel_max = 1;
  // The card in front, kept below panel_max by a remainder when the memo closes.
  int panel_topnum = 0;
  // An index into btn_memo and the picture names alike, or -1 for no memo. The same number is
  // saved in the area's data.
  int memo_select_num = -1;
  int info1_diff_hour = 0;
  bool exist_result = false;
  bool exist_voice = false;
};

}  // namespace orvanta
