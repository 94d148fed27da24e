// The world map, "mode_move": its view and markers, the choice of an area, and the travel there.
#pragma once

#include <array>
#include <vector>

#include "platform/base/enumeration.h"
#include "platform/scene/object.h"
#include "state/world/geography.h"

namespace orvanta {

class data;
class effect_controller;
class image;
class main_controller;
class script_land_info;
class script_moveline;
class script_voice;
class sound_controller;
class text;
class voice_controller;
struct voice_data;

// MOVE_BY_BOOTS2 is the walk that remains beyond the boots' reach.
ORVANTA_ENUM(movemode, NONE, TUTORIAL, SCROLL, SELECTED, MOVE_BY_WALK, MOVE_BY_BOOTS, MOVE_BY_BOOTS2, MOVE_BY_WARP,
             GO_LOOK);

class mode_move : public component {
 public:
  static constexpr int VCMAX = 300;
  static constexpr int MOVEFRAME1 = 45;  // The steps over which a boots line grows,
  static constexpr int MOVEFRAME2 = 60;  // the step at which any line starts,
  static constexpr int MOVEFRAME3 = 90;  // the steps over which a walk or a warp grows,
  static constexpr int WAITFRAME1 = 60;  // and those over which the walk after a jump does.

  mode_move(object& owner, main_controller& main);

  // The newest map on the stage; null when there is none.
  static mode_move* on(stage& world);

  void on_start() override;
  void on_update() override;

  movemode mode_now = movemode::NONE;
  movemode mode_next = movemode::NONE;
  int area_select = 0;
  int hpdec_walk = 0;
  int hpdec_boots = 0;  // For the walk that remains after a jump.

  // From the choice of an area until the choice is given up or the area opens.
  bool is_busy() const;
  void disp_voice();
  void push_scale_change();
  void open_player_data();

 private:
  // ---- The state machine
  void framework();
  void run_state();
  void step_tutorial();
  void step_scroll();
  void step_selected();
  void place_interface();
  void hide_route_lines();
  void blink_player_cursor();
  void cursor_disp();
  void btn_data_onoff(bool onoff);

  // ---- The view
  void place_map();
  void scroll();
  void scroll_adjust();
  void set_scroll_limits(float reach_x, float reach_y);
  void map_scale_change_proc();
  void setting_when_scale_changed();
  void map_disp();
  void judge_map_touch();

  // ---- Travel
  void walk_prepare();
  void step_walk();
  void step_boots();
  void step_boots_remainder();
  void step_warp();
  void step_go_look();
  void hold_interruptions();
  void set_out(int health_cost);
  void start_route();
  void draw_route(script_moveline& line, float length);
  void grow_route(script_moveline& line, int steps, float full_length);
  void follow(const object& tip);
  void arrive();

  // ---- Markers
  void make_markers();
  image& make_mark(vec3 pos, float scale);
  void disp_area_mark();
  bool voice_filter(const voice_data& v) const;
  script_voice& show_bubble(int slot, const voice_data& v, vec3 pos);
  int show_place_bubbles();
  void show_talk_bubbles(int first_slot);
  void farsight_effect();
  void effect_farsight_king();
  void boots_circle_disp();

  main_controller& main1;
  sound_controller& sound1;
  effect_controller& effect1;
  data& data1;
  voice_controller& voice1;

  object& root;
  object& map_anchor;
  object& map_root;
  image& map_number;  // The detailed face, which fades away as the map zooms out.
  object& cursor1;    // On the player's area,
  object& cursor2;    // and on the selected one.
  object& player_ch;
  object& boots_circle;
  image& boots_img1;
  image& boots_img2;
  object& fade;
  object& mask_circle;
  object& top_grass;
  object& title;
  object& btn_data;
  object& btn_scale;
  script_moveline& pf_moveline_walk;
  script_moveline& pf_moveline_boots;
  script_moveline& pf_moveline_warp;
  object& icon_on_move;
  object& icon_on_warp;
  object& sprite_king;
  text& text_btn_level;
  text& text_titlename;
  std::array<script_land_info*, 10> landinfo{};
  std::array<image*, area_count> comp_icon{};
  std::array<image*, area_count> mini_voice{};
  std::vector<script_voice*> pf_voice;

  float time1 = 0;
  int cnt1 = 0;
  int tutorial_steps_ = 0;
  float SCR_LIMIT_Y1 = 0;
  float SCR_LIMIT_Y2 = 0;
  float SCR_LIMIT_X = 0;
  float TOUCH_LIMIT_Y1 = 0;
  float TOUCH_LIMIT_Y2 = 0;
  float map_change_alpha = 1;
  float map_change_alpha_last = 0;
  int cx = 0;  // The cell last tapped.
  int cy = 0;
  int map_scale_chanege_wait = 0;       // Steps of the button's zoom still to run.
  bool map_scale_chanege_mode = false;  // Zoomed in.
  float move_angle = 0;
  float move_length = 0;
};

}  // namespace orvanta
