// The hub of the running game, on "script_controller_main" of the main scene: the per-frame clockwork, the switching of
// screens and overlays, the touch reader, the status bar and the menu row.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/main/tutorial_window.h"
#include "platform/scene/object.h"
#include "state/screen_types.h"
#include "state/tables/item_type.h"

namespace orvanta {

class data;
class device_services;
class effect_controller;
class image;
class panel_hp;
class script_item_icon;
class sound_controller;
class sprite_sheets;
class text;
class voice_controller;
struct sprite;

// A ban that lasts until touch_reset(0) lifts it.
inline constexpr int until_lifted = 1'000'000'000;

class main_controller : public component {
 public:
  main_controller(object& owner, data& state, sprite_sheets& sheets, effect_controller& effects,
                  sound_controller& sound, voice_controller& rumours, const device_services& device);

  void on_update() override;

  data& data1;
  effect_controller& effect1;
  sound_controller& sound1;
  voice_controller& voice1;

  // Filled by the app, since the mist show and the screens lie above the main loop.
  std::function<void()> start_mist;
  // While one of these answers true the menu row ignores presses: a switch would destroy a screen in mid-action.
  std::vector<std::function<bool()>> screen_busy_checks;

  object& root;          // World objects. Hidden through the title, like canvas1.
  object& canvas1;       // The status bar and the menu row.
  object& canvas4voice;  // The rumour banners' parent.
  object& btn_itembox;
  orvanta::panel_hp& panel_hp;
  handle<object> pf_tutomes;

  int modecnt = 0;  // Frames since the main screen was switched to.
  int subcnt = 0;
  int gamecnt = 0;  // Frames since the start.

  // ---- Clockwork

  void anytime_save();
  void judge_mist_come();
  void time_control();
  void renew_disp();
  void DelayMethod(float seconds, std::function<void()> action);
  void screen_setting();

  // ---- Touch

  void touch_input();
  // Bans the buttons and the touch fields for at least that many frames; 0 lifts every ban.
  void touch_reset(int frames);
  // Bans the touch fields alone.
  void touch_pos_sys_reset(int frames);
  void clear_touch_speed();

  // ---- Status bar

  void disp_panel_lefttop(bool onoff);
  void disp_panel_mist(bool onoff);
  void panel_hp_onoff(bool onoff);
  void panel_hp_onoff_suddenly(bool onoff);
  void btn_itembox_onoff(bool onoff);
  void panel_now_onoff(bool onoff);
  void disp_text_now();
  void disp_panel_leftup();
  void open_itembox();
  void open_sound_setting();
  void stop_radar();

  // ---- Menu row. Its buttons are numbered 0 to 4 from the left.

  void disp_menu();
  void change_mode_with_sound(int button);
  bool change_mode(int button);
  void btn_effect(gamemode mode);

  // ---- Tutorial

  void tuto_system_set(bool onoff);
  void tuto_play_next();
  void tuto_mode_reset(tuto_mode mode);

  // ---- Helpers for every screen. A lookup answers null when there is no such sprite.

  const sprite* sprite_data(std::string_view name) const;
  const sprite* sprite_data_back(std::string_view name) const;
  const sprite* sprite_data_for_icon(std::string_view name) const;
  const sprite* sprite_data_for_menu(std::string_view name) const;
  static void set_monochrome(object& target, bool onoff);
  void screen_fade();
  std::string string_localize(std::string japanese, std::string english, std::string chinese_traditional,
                              std::string chinese_simplified, std::string korean, std::string french) const;
  static float distance_vertex(float x1, float y1, float x2, float y2);
  static vec2 point_between(float xa, float ya, float xb, float yb, float per);

 private:
  // Frames of touch ban after a switch.
  static constexpr int screen_switch_ban = 5;
  static constexpr int overlay_switch_ban = 4;

  struct menu_tab {
    image& face;
    object& icon;
  };

  void show_interface();
  void blink_live_mark();

  void step_main_screen();
  void open_main_screen();
  void close_main_screen();
  void step_overlay();
  void open_overlay();
  void close_overlay();

  void bind_buttons();
  void bind_menu_row();
  void place_status_bar();
  void slide_top_piece(object& piece, float resting_y, bool onoff);
  void hide_radar();
  void show_radar(item_type radar);
  bool menu_row_locked() const;
  tutorial_window* running_tutorial() const;

  sprite_sheets& sheets_;
  const device_services& device_;
  handle<object> screen_scene_;
  handle<object> overlay_scene_;
  std::vector<menu_tab> tabs_;

  object& icon_live;
  object& icon_hint_new;
  object& img_connect;
  text& text_minute;
  object& panel_leftup;
  object& ui_remain_mist;
  object& panel_now;
  text& text_now;
  object& panel_radar_stop;
  text& radar_name;
  object& bar_radar;
  script_item_icon& pf_item1;
  item_type flg_radar_running = item_type::NONE;  // The radar that the panel shows,
  int remain_radar_running = 0;                   // and the count that it shows for it.
};

}  // namespace orvanta
