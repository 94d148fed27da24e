// The world map's opening, its fixed step, and the states in which the player is still choosing.
#include "flow/move/mode_move.h"

#include <fmt/core.h>

#include "flow/main/main_controller.h"
#include "flow/move/map_geometry.h"
#include "flow/move/script_land_info.h"
#include "flow/move/script_moveline.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/stage.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "rumours/voice_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

// Counted in fixed steps from the selection, which leaves time for the cursor effect started at
// step 20.
constexpr int area_window_step = 30;
constexpr float button_slide_seconds = 0.5f;

}  // namespace

mode_move::mode_move(object& owner, main_controller& main)
    : component(owner),
      main1(main),
      sound1(main.sound1),
      effect1(main.effect1),
      data1(main.data1),
      voice1(main.voice1),
      root(owner.scene().find("root")),
      map_anchor(root.find("map_anchor")),
      map_root(root.find("map_root")),
      map_number(root.find<image>("map_number")),
      cursor1(root.find("cursor1")),
      cursor2(root.find("cursor2")),
      player_ch(root.find("player_ch")),
      boots_circle(root.find("boots_circle")),
      boots_img1(root.find<image>("boots_img1")),
      boots_img2(root.find<image>("boots_img2")),
      fade(owner.scene().find("fade")),
      mask_circle(root.find("mask_circle")),
      top_grass(owner.scene().find("top_grass")),
      title(owner.scene().find("title")),
      btn_data(owner.scene().find("btn_data")),
      btn_scale(owner.scene().find("btn_scale")),
      pf_moveline_walk(root.find<script_moveline>("pf_moveline_walk")),
      pf_moveline_boots(root.find<script_moveline>("pf_moveline_boots")),
      pf_moveline_warp(root.find<script_moveline>("pf_moveline_warp")),
      icon_on_move(root.find("pf_moveline_walk/icon")),
      icon_on_warp(root.find("pf_moveline_warp/icon")),
      sprite_king(root.find("sprite_king")),
      text_btn_level(btn_data.find<text>("text_btn_level")),
      text_titlename(title.find<text>("text_titlename")) {
  for (std::size_t k = 0; k < landinfo.size(); ++k) {
    landinfo[k] = &root.find<script_land_info>(fmt::format("landinfo{}", k));
  }
  btn_data.get<button>().on_click = [this] { open_player_data(); };
  // The scale button does nothing once an area is selected or a journey is under way, since those
  // states rely on the map holding still.
  btn_scale.get<button>().on_click = [this] {
    if (!is_busy()) push_scale_change();
  };
}

// Looks the map up by its object's name. Callers test the result, as there is not always a map to
// find.
mode_move* mode_move::on(stage& world) {
  return world.find<mode_move>("script_controller_move");
}

void mode_move::on_start() {
  player_status& player = data1.player1;
  mode_now = player.progress == game_progress::TUTORIAL ? movemode::TUTORIAL : movemode::SCROLL;
  player_ch.position = pos_onmap(player.area);
  boots_circle.position = area_number2pos(player.area);
  // The map is shifted by the opposite of the player's position, which brings the player's area to
  // the middle; scroll_adjust then has the last word.
  data1.map_pos = -area_number2pos(player.area);
  scroll_adjust();
  place_interface();

  make_markers();
  disp_area_mark();
  disp_voice();
  player.mapmode_is_move = true;
  // The flag is cleared as it is read, so the zoom effect plays for one return to the map and not
  // for the next.
  if (std::exchange(data1.flg_map_zoom_return_movemode, false)) effect1.window_open_movemode(root);
  map_scale_chanege_mode = data1.map_scale >= 1.1f;
  setting_when_scale_changed();

  for (int k = 0; k < std::ssize(landinfo); ++k) landinfo[k]->disp_first(k);
  text_btn_level.set(player.mainlevel() + 1);
  boots_circle_disp();
  text_titlename.set(data1.playername_markup());
}

void mode_move::place_interface() {
  const float top = data1.camera_height - data1.margin_height;
  // The touch limits are measured from the camera's height, so they follow the screen's shape.
  // With top at 600, they are 440 above and -360 below.
  TOUCH_LIMIT_Y1 = top - 160;
  TOUCH_LIMIT_Y2 = 240 - top;
  top_grass.position = {0, top - 112, 0};
  title.position = data1.pos_standard_top;
  btn_data.position = {-data1.pos_under_x1, data1.pos_standard_under.y - 100, 0};
  btn_data_onoff(true);
}

// Turns the map off when the game has left its mode. Otherwise it converts the time passed into
// fixed steps, possibly none or several in one frame.
void mode_move::on_update() {
  if (data1.mode_now != gamemode::MOVE) {
    set_active(false);
    btn_data_onoff(false);
    return;
  }
  // During the mist show no steps are taken, so neither the state nor its count moves on.
  if (data1.flg_mist_active) return;
  for (int steps = take_fixed_steps(time1); steps > 0; --steps) framework();
}

void mode_move::framework() {
  ++cnt1;
  // The remainder is 1 on a state's first step too, so the marks are refreshed on entering a state
  // and then every 60 steps.
  if (cnt1 % 60 == 1) disp_area_mark();
  if (cnt1 % 90 == 1) farsight_effect();
  effect_farsight_king();
  // Reading the flag also clears it, so one request leads to one redraw.
  if (std::exchange(voice1.flg_voice_renew, false)) disp_voice();
  map_disp();

  run_state();

  if (mode_next == movemode::NONE) return;
  // The change waits until the step is over, so a state never switches halfway through its own
  // work. The count is cleared here, and the new state's first step sees cnt1 at 1.
  mode_now = std::exchange(mode_next, movemode::NONE);
  cnt1 = 0;
}

void mode_move::run_state() {
  switch (mode_now) {
    case movemode::NONE: return;
    case movemode::TUTORIAL: return step_tutorial();
    case movemode::SCROLL: return step_scroll();
    case movemode::SELECTED: return step_selected();
    case movemode::MOVE_BY_WALK: return step_walk();
    case movemode::MOVE_BY_BOOTS: return step_boots();
    case movemode::MOVE_BY_BOOTS2: return step_boots_remainder();
    case movemode::MOVE_BY_WARP: return step_warp();
    case movemode::GO_LOOK: return step_go_look();
  }
}

// Relies on the order of movemode: the states from SELECTED on count as busy, while the tutorial
// and scrolling do not.
bool mode_move::is_busy() const {
  return self.active() && mode_now >= movemode::SELECTED;
}

// It counts its own steps, so that an overlay only delays the king's first words and cannot make them pass unsaid.
void mode_move::step_tutorial() {
  if (data1.sub_now != submode::OFF) return;
  ++tutorial_steps_;
  if (tutorial_steps_ == 1) {
    main1.tuto_mode_reset(tuto_mode::MOVE_MODE);
    data1.set_area_farsight();
    hide_route_lines();
    cursor2.set_active(false);
    player_ch.set_active(true);
    btn_data_onoff(false);
    sound1.bgm_stop();
  }
  if (tutorial_steps_ == 60) main1.tuto_play_next();
  map_scale_change_proc();
  scroll();
  blink_player_cursor();

  // The tutorial ends when the player's progress becomes PLAY. Until then each step stops here;
  // afterwards the hidden panels and the data button are brought back.
  if (data1.player1.progress != game_progress::PLAY) return;
  main1.disp_panel_lefttop(true);
  main1.disp_text_now();
  main1.panel_now_onoff(true);
  main1.disp_panel_mist(true);
  mode_next = movemode::SCROLL;
  btn_data_onoff(true);
}

// The resting state, in which the map can be dragged, scaled and touched. While an overlay is open
// it does nothing.
void mode_move::step_scroll() {
  if (data1.sub_now != submode::OFF) return;
  if (cnt1 == 1) {
    data1.set_area_farsight_king();
    data1.stop_mist_start = false;
  }
  hide_route_lines();
  map_scale_change_proc();
  scroll();
  judge_map_touch();
  player_ch.set_active(true);
  blink_player_cursor();
  cursor2.set_active(false);
  boots_circle_disp();
}

// Runs from the touch on an area until the window's answer arrives in mode_next. The area number
// is set on the first step, because the cursor, the effect and the window itself depend on it.
void mode_move::step_selected() {
  if (cnt1 == 1) {
    cursor1.position = pos_onmap(data1.player1.area);
    cursor1.set_active(true);
    sound1.PlaySound(se_name::ACT1, 3);
    area_select = area_number(cx, cy);
    walk_prepare();
  }
  cursor_disp();
  if (cnt1 == 20) effect1.cursor_win_open(area_number2pos(area_select) + vec3{0, 0, -2}, map_root);
  if (cnt1 == area_window_step) data1.sub_next = submode::AREA_VIEW;

  // Another overlay asked for in the same frame takes the window's place, and then no answer would ever come.
  const bool window_lost = cnt1 > area_window_step && data1.sub_next != submode::AREA_VIEW;
  // An answer from area_view also closes the window, so a state already asked for is left as it
  // is; scrolling is the fallback when there is none.
  if (window_lost && mode_next == movemode::NONE) mode_next = movemode::SCROLL;
}

void mode_move::hide_route_lines() {
  for (script_moveline* line : {&pf_moveline_walk, &pf_moveline_boots, &pf_moveline_warp}) line->set_active(false);
}

// A cycle of 40 steps: the cursor appears at step 40, goes at 70 and returns at 80. Its position
// is set anew each time in case the player has moved.
void mode_move::blink_player_cursor() {
  if (cnt1 % 40 == 0) {
    cursor1.position = pos_onmap(data1.player1.area);
    cursor1.set_active(true);
  }
  if (cnt1 % 40 == 30) cursor1.set_active(false);
}

// Blinks faster than the player's cursor: shown from step 1, hidden from step 6, shown again at
// 13.
void mode_move::cursor_disp() {
  cursor2.position = area_number2pos(area_select);
  if (cnt1 % 12 == 1) cursor2.set_active(true);
  if (cnt1 % 12 == 6) cursor2.set_active(false);
}

void mode_move::btn_data_onoff(bool onoff) {
  // A slide still running is dropped first, so that showing and hiding in quick succession do not
  // pull the button both ways.
  kill_tweens(btn_data);
  const float bottom = data1.pos_standard_under.y;
  if (onoff) {
    btn_data.set_active(true);
    play(move_y(btn_data, bottom + data1.pos_under_y1, button_slide_seconds));
  } else {
    // The button is switched off when its slide ends, not before, or it would vanish without being
    // seen to leave.
    play(move_y(btn_data, bottom - 200, button_slide_seconds).on_complete([this] { btn_data.set_active(false); }));
  }
}

// Asks for the overlay through sub_next. It is refused while busy, because it would take the place
// of the area window.
void mode_move::open_player_data() {
  if (is_busy()) return;
  sound1.PlaySound(se_name::WIN_OPEN, 1);
  data1.sub_next = submode::PLAYER_DATA;
}

}  // namespace orvanta
