// The pieces of the status bar: where they rest, how they slide, and the panel of the running radar.
#include "flow/main/main_controller.h"

#include "menus/panels/panel_hp.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float slide_seconds = 0.5f;
constexpr float slide_in_delay = 0.2f;
constexpr float above_screen = 240;
constexpr float below_screen = -200;
constexpr float radar_panel_away = 200;
constexpr float grass_height = 152;
constexpr vec2 radar_bar_size{160, 6};
constexpr float radar_bar_y = -34;

// An earlier slide must not outlast this one and win.
void slide(object& piece, float y, float delay = 0) {
  kill_tweens(piece);
  play(move_y(piece, y, slide_seconds).delay(delay));
}

}  // namespace

// Puts the pieces at their starting places, most of them out of view, without any slide. The two
// radar fields are cleared along with the panel's place, so that disp_panel_leftup sees a running
// radar as new and brings the panel in.
void main_controller::place_status_bar() {
  canvas1.find("bar_top").position = data1.pos_standard_top;
  canvas1.find("bar_under").position = data1.pos_standard_under;
  canvas1.find("grass_under").position = data1.pos_standard_under + vec3{0, grass_height, 0};
  canvas4voice.position = data1.pos_standard_top;
  panel_leftup.position = data1.pos_fever_info + vec3{0, 500, 0};
  ui_remain_mist.position = data1.pos_gauge_mist + vec3{0, above_screen, 0};
  btn_itembox.position = {data1.pos_under_x1, below_screen, 0};
  panel_now.position = vec3{0};
  panel_radar_stop.position = {0, radar_panel_away, 0};
  flg_radar_running = item_type::NONE;
  remain_radar_running = 0;
}

void main_controller::bind_buttons() {
  btn_itembox.get<button>().on_click = [this] { open_itembox(); };
  canvas1.find<button>("btn_sound").on_click = [this] { open_sound_setting(); };
  canvas1.find<button>("btn_radar_stop").on_click = [this] { stop_radar(); };
  bind_menu_row();
}

// During the tutorial a request to show is treated as one to hide, so callers need not check the
// progress. Showing waits 0.2 seconds before it moves, hiding starts at once.
void main_controller::slide_top_piece(object& piece, float resting_y, bool onoff) {
  if (onoff && data1.player1.progress != game_progress::TUTORIAL) {
    slide(piece, resting_y, slide_in_delay);
  } else {
    slide(piece, above_screen);
  }
}

void main_controller::disp_panel_lefttop(bool onoff) {
  slide_top_piece(panel_leftup, data1.pos_fever_info.y, onoff);
}

void main_controller::disp_panel_mist(bool onoff) {
  slide_top_piece(ui_remain_mist, data1.pos_gauge_mist.y, onoff);
}

void main_controller::panel_hp_onoff(bool onoff) {
  panel_hp.disp(onoff);
}

void main_controller::panel_hp_onoff_suddenly(bool onoff) {
  panel_hp.set_active(onoff);
}

void main_controller::btn_itembox_onoff(bool onoff) {
  btn_itembox.set_scale(1);  // The slide cuts short the pop that the closing item box gave it.
  if (onoff) {
    // Hiding ends by switching the button off, so it must be active again before it slides in.
    btn_itembox.set_active(true);
    return slide(btn_itembox, data1.pos_under_y1);
  }
  // This slide needs a step at its end, which slide() does not offer, so it has to stop the
  // earlier ones itself.
  kill_tweens(btn_itembox);
  play(move_y(btn_itembox, below_screen, slide_seconds).on_complete([this] { btn_itembox.set_active(false); }));
}

void main_controller::panel_now_onoff(bool onoff) {
  slide(panel_now, onoff ? 0 : above_screen);
}

void main_controller::disp_text_now() {
  const event_type rare = data1.player1.rareevent;
  text_now.set(rare == event_type::NONE ? "" : data1.replace_text(data1.event_p[rare].rare_sentence));
  // The plate follows the text and not the event: a rare event whose sentence is empty hides it
  // just as NONE does.
  panel_now.find("plate_now").set_active(!text_now.markup().empty());
}

// No sound here, because open_overlay plays WIN_OPEN itself for the item box. The sound screen
// gets none there, so open_sound_setting plays its own.
void main_controller::open_itembox() {
  data1.sub_next = submode::ITEM_BOX;
}

void main_controller::open_sound_setting() {
  sound1.PlaySound(se_name::WIN_OPEN, 1);
  data1.sub_next = submode::SOUND;
}

// Changes the player's state alone. The panel leaves when disp_panel_leftup next finds NONE
// against the radar it still shows.
void main_controller::stop_radar() {
  data1.player1.radar_running = item_type::NONE;
  sound1.PlaySound(se_name::RADAR_OFF, 1);
}

// Compares the player's state with what the panel shows, so slides start and texts are set only on
// a change and this can be called again and again. Only the bar is written on every call with a
// running radar.
void main_controller::disp_panel_leftup() {
  const item_type radar = data1.player1.radar_running;
  if (radar == item_type::NONE) {
    if (flg_radar_running != item_type::NONE) hide_radar();
    return;
  }
  if (radar != flg_radar_running) show_radar(radar);
  // show_radar has already stored the count of a new radar, so this branch is for a count that
  // changes while the same radar runs.
  if (const int count = data1.player1.item_have[radar]; count != remain_radar_running) {
    remain_radar_running = count;
    pf_item1.disp_item_have(radar);
  }
  // The bar shrinks towards its left end.
  const float width = radar_bar_size.x * data1.radar_running_percent;
  bar_radar.scale = {width, radar_bar_size.y};
  // Moving the centre by half the lost width keeps the left end at -80: at 0.25 the width is 40
  // and the centre -60, so the bar spans -80 to -40.
  bar_radar.position = {(width - radar_bar_size.x) / 2, radar_bar_y, 0};
}

// The two panels trade places: panel_now slides up to 240 while the radar panel comes to 0.
// hide_radar undoes each of these steps, so a change here needs its counterpart there.
void main_controller::show_radar(item_type radar) {
  flg_radar_running = radar;
  remain_radar_running = data1.player1.item_have[radar];
  panel_now_onoff(false);
  slide(panel_radar_stop, 0);
  pf_item1.set_active(true);
  pf_item1.disp_item_have(radar);
  radar_name.set(data1.item_p[radar].dispname);
}

void main_controller::hide_radar() {
  flg_radar_running = item_type::NONE;
  remain_radar_running = 0;
  panel_now_onoff(true);
  slide(panel_radar_stop, radar_panel_away);
  pf_item1.set_active(false);
}

}  // namespace orvanta
