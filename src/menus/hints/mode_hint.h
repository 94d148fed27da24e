// The hint book, "mode_hint": the hints found so far, in five groups that fold. It reopens as it was left.
#pragma once

#include <vector>

#include "menus/panels/drag_scroll.h"
#include "platform/scene/object.h"
#include "state/tables/text_types.h"

namespace orvanta {

class data;
class main_controller;
class script_panel_hint;
class sound_controller;

class mode_hint : public component {
 public:
  mode_hint(object& owner, main_controller& hub);

  void on_start() override;
  void on_update() override;

  float CONTENT_HEIGHT = 976;

  void push_disp_rule() { push_disp(hint_type::RULE); }
  void push_disp_tech() { push_disp(hint_type::TECH); }
  void push_disp_kodai() { push_disp(hint_type::KODAI); }
  void push_disp_mori() { push_disp(hint_type::MORI); }
  void push_disp_high() { push_disp(hint_type::HIGH); }

  // Each lays out one group below those laid out since disp_reset(). The header and the background take duration1 to
  // reach their places, and the rows duration2.
  void disp_rule(float duration1, float duration2) { disp_group(hint_type::RULE, duration1, duration2); }
  void disp_tech(float duration1, float duration2) { disp_group(hint_type::TECH, duration1, duration2); }
  void disp_kodai(float duration1, float duration2) { disp_group(hint_type::KODAI, duration1, duration2); }
  void disp_mori(float duration1, float duration2) { disp_group(hint_type::MORI, duration1, duration2); }
  void disp_high(float duration1, float duration2) { disp_group(hint_type::HIGH, duration1, duration2); }

  void disp_reset();
  void reset_scroll();
  void scroll();

 private:
  void push_disp(hint_type kind);
  // With NONE, everything jumps to its place.
  void lay_out(hint_type pressed);
  void disp_group(hint_type kind, float duration1, float duration2);
  void disp_rows(object& header, const std::vector<int>& hints, float seconds);
  std::vector<int> found_hints(hint_type kind) const;

  main_controller& main1;
  data& data1;
  sound_controller& sound1;
  object& canvas_scroll;
  object& empty_notice_;
  std::vector<script_panel_hint*> pf_hint;
  drag_scroll limits_;
  int disp_cnt = 0;  // Lines laid out so far, headers and rows alike.
  int pfnum = 0;     // Rows used so far.
  bool disp_renew_request = false;
};

}  // namespace orvanta
