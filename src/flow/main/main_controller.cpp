// The main controller's creation and its clockwork.
#include "flow/main/main_controller.h"

#include "menus/panels/countdown.h"
#include "menus/panels/panel_hp.h"
#include "platform/scene/stage.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "presentation/sprite_sheets.h"
#include "rumours/voice_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int refresh_period = 20;  // Frames.
constexpr int live_blink_period = 120;
constexpr int live_blink_off_at = 100;
constexpr int last_minute = 59;
constexpr int last_second = 59;
// Together with last_minute this bars travel from 59:40 to the end of the hour.
constexpr int travel_barred_from_second = 40;
constexpr float first_map_scale = 1.7f;

// The mist thickens as the hour runs out.
int drifting_mist_count(int minute) {
  if (minute < 30) return 4;
  if (minute < 40) return 6;
  return minute < 50 ? 8 : 10;
}

}  // namespace

// Finds the objects of the main screen, then sets the game to TITLE with no mode requested. The
// field's root and canvas1 start out hidden.
main_controller::main_controller(object& owner, data& state, sprite_sheets& sheets, effect_controller& effects,
                                 sound_controller& sound, voice_controller& rumours, const device_services& device)
    : component(owner),
      data1(state),
      effect1(effects),
      sound1(sound),
      voice1(rumours),
      root(owner.scene().find("root")),
      canvas1(owner.scene().find("canvas1")),
      canvas4voice(canvas1.find("canvas4voice")),
      btn_itembox(canvas1.find("btn_itembox")),
      panel_hp(canvas1.find<orvanta::panel_hp>("panel_hp")),
      sheets_(sheets),
      device_(device),
      icon_live(canvas1.find("icon_live")),
      icon_hint_new(canvas1.find("icon_hint_new")),
      img_connect(canvas1.find("img_connect")),
      text_minute(canvas1.find<text>("text_minute")),
      panel_leftup(canvas1.find("panel_leftup")),
      ui_remain_mist(canvas1.find("ui_remain_mist")),
      panel_now(canvas1.find("panel_now")),
      text_now(canvas1.find<text>("text_now")),
      panel_radar_stop(canvas1.find("panel_radar_stop")),
      radar_name(canvas1.find<text>("radar_name")),
      bar_radar(canvas1.find("bar_radar")),
      pf_item1(canvas1.find<script_item_icon>("pf_item1")) {
  screen_setting();
  bind_buttons();
  root.set_active(false);
  canvas1.set_active(false);

  data1.mode_now = gamemode::TITLE;
  data1.mode_next = gamemode::NONE;
  data1.sub_now = data1.sub_next = submode::OFF;
  sheets_.load(self);
  data1.start_up();
  voice1.init_voice_data();  // Empty; the rumour service fills it from the save when it starts.
  touch_reset(screen_switch_ban);
  data1.map_scale = first_map_scale;
  data1.map_pos = vec3{0};
}

// Turns the camera's half sizes into the positions that the screens share. The origin is the
// middle, so the edges lie at plus and minus the half size, and the margin moves both top and
// bottom inwards. With half sizes of 320 and 568 and no margin, the standard top is 488, the
// standard bottom -568 and pos_under_x1 256.
void main_controller::screen_setting() {
  const camera& view = self.world().view;
  data1.camera_width = view.half_size.x;
  data1.camera_height = view.half_size.y;
  data1.margin_width = 0;
  data1.margin_height = view.margin;

  data1.pos_standard_top = {0, data1.camera_height - 80 - data1.margin_height, 0};
  data1.pos_standard_under = {0, data1.margin_height - data1.camera_height, 0};
  data1.pos_under_x1 = data1.camera_width - 64;
  data1.pos_under_y1 = 176;
  data1.pos_message_y = 384;
  data1.pos_fever_info = {100 - data1.camera_width, 0, 0};
  data1.pos_gauge_mist = {data1.camera_width - 100, 0, 0};
  place_status_bar();
}

void main_controller::on_update() {
  time_control();
  // The title screen has no mist, health recovery or touch input; the counters and the steps below
  // run there as well.
  if (data1.mode_now != gamemode::TITLE) {
    disp_panel_leftup();
    judge_mist_come();
    data1.hp_recovery();
    touch_input();
  }
  ++modecnt;
  ++gamecnt;
  if (gamecnt % refresh_period == 1) {
    renew_disp();
    // The connection mark shows for as long as voice1 has not reported its exchange as ended.
    img_connect.set_active(!voice1.return_proc_ended);
  }
  blink_live_mark();
  step_main_screen();
  step_overlay();
}

void main_controller::time_control() {
  // Minute 29 gives 4, minute 30 gives 6, minute 40 gives 8, and from minute 50 on it is 10.
  data1.mist_alot = drifting_mist_count(data1.minute_of_game());
}

// Starts the mist that renews the field. mode_look sets stop_mist_start outside its NORMAL state,
// so an opening or an event is finished first, and the check is simply made again on the next
// frame.
void main_controller::judge_mist_come() {
  if (data1.player1.progress != game_progress::PLAY || data1.stop_mist_start) return;
  // Comes before the check of the submode, so the music fades in the last second of the hour even
  // under an open window.
  if (data1.minute_of_game() == last_minute && data1.scond_of_game() >= last_second) sound1.bgm_fadeout();
  if (data1.sub_now != submode::OFF && data1.sub_next != submode::OFF) return;
  // flg_mist_active keeps a running mist from being started a second time.
  if (!renewal_is_due(data1) || data1.flg_mist_active) return;
  data1.log.trace("<color=orange>霧演出スタート</color>");
  if (start_mist) start_mist();
}

void main_controller::renew_disp() {
  text_minute.set(countdown_text(data1));
  // While a renewal is due, ban_player_move_area keeps its last value. Otherwise the turn of the
  // hour, with the minute back at 0, would lift the ban before the renewal had taken place.
  if (renewal_is_due(data1)) return;
  data1.ban_player_move_area =
      data1.minute_of_game() == last_minute && data1.scond_of_game() >= travel_barred_from_second;
  data1.check_using_boots();
  icon_hint_new.set_active(data1.check_hint_new());
}

// The mark is lit from phase 1 to 99 and dark from 100 until the next phase 1, that is 99 of every
// 120 frames. A mark that appears in mid-cycle waits for the next phase 1, while one that is gone
// goes dark at once.
void main_controller::blink_live_mark() {
  const int phase = gamecnt % live_blink_period;
  if (!data1.exist_live_mark || phase == live_blink_off_at) {
    icon_live.set_active(false);
  } else if (phase == 1) {
    icon_live.set_active(true);
  }
}

// Saves the rumours along with the player and the area, as one group; event_after1 saves just the
// latter two.
void main_controller::anytime_save() {
  sound1.PlaySound(se_name::SAVE_SIGNAL, 1);
  data1.saves.together([this] {
    data1.save_player_status();
    data1.save_area_data();
    voice1.save_voice_pool();
  });
}

// The action is moved on, so whatever it has captured is not copied. It is scheduled on this
// controller's own object.
void main_controller::DelayMethod(float seconds, std::function<void()> action) {
  after(self, seconds, std::move(action));
}

}  // namespace orvanta
