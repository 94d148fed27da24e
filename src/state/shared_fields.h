// The plain fields through which screens, events and services talk, by topic. `data` is made of all of them.
#pragma once

#include <array>
#include <string>

#include "platform/base/geometry.h"
#include "state/clock/game_time.h"
#include "state/screen_types.h"
#include "state/tables/event_type.h"
#include "state/tables/item_type.h"

namespace orvanta {

// Written once by the main controller, in world units.
struct layout_fields {
  float camera_width = 0;
  float camera_height = 0;
  float margin_width = 0;
  float margin_height = 0;
  vec3 pos_panel_name{0};
  float pos_under_x1 = 0;  // the bottom-left button
  float pos_under_y1 = 0;
  float pos_message_y = 0;
  vec3 pos_gauge_mist{0};
  vec3 pos_fever_info{0};
  vec3 pos_standard_top{0};
  vec3 pos_standard_under{0};
};

// Anyone writes the `_next` fields; the main controller acts on them in its next step and alone writes the `_now` ones.
struct request_fields {
  gamemode mode_next = gamemode::NONE;
  gamemode mode_now = gamemode::NONE;
  submode sub_next = submode::OFF;
  submode sub_now = submode::OFF;
  window_type sub_text_window = window_type::MESSAGE;
  std::string sub_text1;
  std::string sub_text2;
  lookmode look_start_mode = lookmode::START_SIMPLE;
};

// Kept by the touch reader; everyone else only reads.
struct touch_fields {
  int touch_ban = 0;      // frames during which touches are ignored
  int touch_pos_ban = 0;  // frames during which positions are not recorded
  int touch_on = 0;       // fingers down: 0, 1 or 2
  int touch_cnt = 0;
  std::array<vec2, 10> touch_pos{};  // newest first
  vec2 touch_on_pos{0};
  vec3 touch_spd{0};
  vec2 touch_pos_second{0};
  float touch_multi_dist0 = 0;  // between the fingers when the pinch began
  float touch_multi_dist1 = 0;
  vec2 touch_multi_center{0};
  vec2 touch_multi_center_last{0};
  bool map_touch = false;  // a tap was released in this frame
};

struct map_view_fields {
  float map_scale = 0;
  float map_scale_stock = 0;  // when the pinch began
  vec3 map_pos{0};
  bool flg_map_zoom_return_movemode = false;
};

struct mist_fields {
  int mist_alot = 0;             // drifting mist sprites
  bool stop_mist_start = false;  // a busy screen holds the hourly mist back
  bool flg_mist_active = false;
  bool ban_player_move_area = false;  // the last seconds of the hour
};

// The block being played, filled by the look mode, and what its script reports.
struct event_fields {
  int block_pos = 0;
  event_type current_event = event_type::NONE;
  int current_ev_param = 0;
  std::string current_evname;
  std::string current_name1;
  item_type get_item1 = item_type::NONE;
  int val_item1 = 0;
  item_type get_item2 = item_type::NONE;
  int val_item2 = 0;
  int event_cnt = 0;
  int current_mes_param = 0;
  item_type current_item = item_type::NONE;
  int current_hint = 0;      // for the hint view
  int current_hint_num = 0;  // found by a script
  bool event_on_going = false;
  int enemy_power = 0;  // percent
  bool battle_on_going = false;
  int remain_magic = 0;
  event_type multi_battle_script1 = event_type::NONE;
  event_type multi_battle_script2 = event_type::NONE;
  event_type multi_battle_script3 = event_type::NONE;
  event_type multi_battle_script4 = event_type::NONE;
  event_type multi_battle_script5 = event_type::NONE;

  // Whoever acts on one of these clears it.
  std::string messege_label;
  bool messege_end = false;
  bool flg_voice_make_failure = false;
};

// Requests that their consumer clears, and pages remembered across openings.
struct interface_fields {
  bool flg_hp_shake = false;
  bool flg_itembox_disp_renew = false;
  bool boots_start_effect = true;
  int item_box_page = 0;
  int treasure_box_page = 0;
  int factory_page = 0;
  bool end_tuto_mes = false;
  float radar_running_percent = 0;
  bool exist_live_mark = false;
  int se_load_complete = 0;
};

// Written by the backend client.
struct backend_fields {
  bool backend_login = false;
  bool backend_success_all = false;
  bool exist_panel_error = false;
  std::string version_from_backend;
  time_span timediff_main{0};  // from the device clock to the game clock
  date_time timestamp_at_network = game_epoch;
};

}  // namespace orvanta
