// The rumour list, "mode_voice": the announced rumours in groups by age, each of which folds, under six kind filters.
#pragma once

#include <array>

#include "menus/panels/drag_scroll.h"
#include "platform/scene/object.h"
#include "rumours/voice_filters.h"

namespace orvanta {

class data;
class image;
class script_voice_type4;
class sound_controller;
class sprite_sheets;
class text;
class voice_controller;

class mode_voice : public component {
 public:
  mode_voice(object& owner, voice_controller& rumours, const sprite_sheets& sheets, sound_controller& sound);

  void on_start() override;
  void on_update() override;

  void push_btn_filter(int n);
  void push_btn_filter_time(int hour);

 private:
  // One age's header, "prefab/pf_voice_group", with the background that its rows stand on.
  struct hour_group {
    object* panel_hour = nullptr;
    image* btn_img_hour = nullptr;
    text* text_num_hour = nullptr;
    object* back2 = nullptr;  // The stretched middle of the background,
    object* back3 = nullptr;  // and its lower edge.
    int voice_amount = 0;
  };

  void make_group(int hour);
  void disp_first();
  // Everything slides for `duration1`, except the rows: those of the group last toggled slide for `duration2`.
  void disp_voice_all(float duration1, float duration2);
  void disp_group(int hour, float duration1, float duration2);
  void disp_title_hour(int hour, float duration1);
  void disp_voice_one(int n, int hour, float duration2);
  bool disp_enable_voice(int i) const;
  void disp_guides(bool has_rumours);
  void disp_filter();
  float next_line_y() const;
  void scroll();
  void reset_scroll();

  data& data1;
  voice_controller& voice1;
  const sprite_sheets& sheets_;
  sound_controller& sound1;

  object& canvas_scroll;
  object& no_voice;  // The advice below the last line.
  object& text_setsumei;
  object& text_empty_;
  object& panel_filter;
  std::array<object*, filtered_kinds.size()> btn_filter{};
  std::array<hour_group, voice_ages> groups_;
  std::array<script_voice_type4*, 50> pf_voice{};

  drag_scroll limits_;
  vec3 pos_filter{0};
  int pf_cnt = 0;     // Rows used.
  int disp_cnt = 0;   // Lines used: the explanation, the headers and the rows.
  int panel_cnt = 0;  // Headers shown.
  int local_cnt = 0;  // Rows in the group being laid out.
  int change_hour = 0;
};

}  // namespace orvanta
