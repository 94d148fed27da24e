/*
 * Runs the area screen as a state machine in fixed steps. Each frame on_update turns the elapsed
 * time into whole steps; a step raises cnt1, runs the handler of mode_now and then takes up
 * whatever mode_next asks for. Handlers time themselves by cnt1 and change state by writing
 * mode_next, as do the move button, the items and the event scene. Once the game mode is no longer
 * LOOK, the screen clears the flags it shares through data1 and switches itself off.
 */
#include "flow/look/mode_look.h"

#include "flow/look/field_mist.h"
#include "flow/main/main_controller.h"
#include "menus/panels/panel_good.h"
#include "platform/scene/frame_time.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {

namespace {

constexpr float below_the_screen = -200;

}  // namespace

mode_look::mode_look(object& owner, main_controller& hub)
    : component(owner),
      main1(hub),
      data1(hub.data1),
      sound1(hub.sound1),
      effect1(hub.effect1),
      voice1(hub.voice1),
      root(owner.scene().find("root")),
      fade(owner.scene().find("fade")),
      text_area_title(owner.find<text>("text_area_title")),
      top_pos(owner.find("top_pos")),
      btn_move(owner.find("btn_move")),
      panel_good(owner.find<orvanta::panel_good>("panel_good")),
      field_img(root.find<image>("field_img")),
      mist_(root.add<field_mist>(data1, hub.sprite_data("mist1"))) {
  top_pos.position = {0, data1.camera_height - 64 - data1.margin_height, 0};
  // The button starts 200 units under its standard lower line, where btn_move_onoff later slides
  // it in from.
  btn_move.position = {64 - data1.camera_width, data1.pos_standard_under.y + below_the_screen, 0};
  btn_move.get<button>().on_click = [this] { push_btn_move(); };
  // panel_good_y works from the height of top_pos, so top_pos has to be placed before this line.
  panel_good.self.position = {0, panel_good_y() + 300, 0};
  // One sprite is made per block and reused for every picture. The loop variable refers to the
  // array's own pointer, so the assignment fills block_sp.
  for (image*& block : block_sp) {
    block = &root.instantiate("prefab/pf_sprite").get<image>();
    block->self.set_sorting("MODE_LOOK", 1);
    block->set_active(false);
  }
  mist_.mist_control(true);
  data1.player1.mapmode_is_move = false;
  mode_now = data1.look_start_mode;
}

void mode_look::on_update() {
  if (data1.mode_now != gamemode::LOOK) return leave();
  // No steps are run while the mist is active, so cnt1 stands still and the current state later
  // goes on from where it was.
  if (data1.flg_mist_active) return;
  for (int steps = take_fixed_steps(time1); steps > 0; --steps) step();
}

// judge_mist_come holds the mist back while stop_mist_start is set, so the flag must not stay
// behind when this screen closes.
void mode_look::leave() {
  data1.stop_mist_start = false;
  data1.event_on_going = false;
  self.set_active(false);
}

void mode_look::step() {
  ++cnt1;
  run_state();
  if (take_request()) main1.touch_reset(5);
  // After the request, so that the mist cannot slip in between a tap and what it opens.
  data1.stop_mist_start = mode_now != lookmode::NORMAL;
}

void mode_look::run_state() {
  switch (mode_now) {
    case lookmode::NONE: return;
    case lookmode::START_WITH_OPENING: return start_with_opening();
    case lookmode::START_ON_WINDCAVE: return start_on_windcave();
    case lookmode::START_TUTORIAL: return start_tutorial();
    case lookmode::START_SIMPLE: return start_simple();
    case lookmode::NORMAL: return normal();
    case lookmode::OPEN1: return open1();
    case lookmode::OPEN_EMPTY: return open_empty();
    case lookmode::OPEN_EVENT: return open_event();
    case lookmode::BACK_TO_MOVE: return back_to_move();
    case lookmode::GO_ENDING: return go_ending();
    case lookmode::EVENT: return event();
    case lookmode::EVENT_AFTER1: return event_after1();
    case lookmode::EVENT_AFTER2: return event_after2();
    case lookmode::EVENT_AFTER3: return event_after3();
    case lookmode::END_OF_TUTORIAL: return end_of_tutorial();
    case lookmode::USE_MAGIC_WIN: return use_magic_win();
    case lookmode::USE_LIGHT_DEVIL: return shine_devils_light();
    case lookmode::EV_AFTER_FLOWERBOMB: return ev_after_flowerbomb();
    case lookmode::EV_AFTER_JUNGLER: return ev_after_jungler();
    case lookmode::EV_AFTER_HANGYO: return ev_after_hangyo();
  }
}

bool mode_look::in_mid_action() const {
  const auto owes_the_player = [](lookmode state) {
    return state == lookmode::OPEN_EVENT || state == lookmode::EVENT || state == lookmode::USE_MAGIC_WIN ||
           state == lookmode::USE_LIGHT_DEVIL;
  };
  // mode_next counts too, because a request is taken up only at the end of a step. A spent item,
  // for example, is still just a request while mode_now is NORMAL.
  return owes_the_player(mode_now) || owes_the_player(mode_next);
}

// The sound answers every press, but the request is made in NORMAL alone, so the button cannot
// replace the next state of an opening or an event.
void mode_look::push_btn_move() {
  sound1.PlaySound_one(se_name::BTN1, 1);
  if (mode_now == lookmode::NORMAL) mode_next = lookmode::BACK_TO_MOVE;
}

void mode_look::change_mode_with_item(item_type item) {
  if (item == item_type::MAGIC_WIN) mode_next = lookmode::USE_MAGIC_WIN;
  if (item == item_type::LIGHT_DEVIL) mode_next = lookmode::USE_LIGHT_DEVIL;
}

void mode_look::hud_onoff(bool onoff) {
  btn_move_onoff(onoff);
  main1.panel_hp_onoff(onoff);
  main1.btn_itembox_onoff(onoff);
}

void mode_look::btn_move_onoff(bool onoff) {
  const float bottom = data1.pos_standard_under.y;
  // A slide out that is still under way would otherwise reach its end and switch off a button that
  // has been called back in the meantime.
  kill_tweens(btn_move);
  if (onoff && data1.player1.progress != game_progress::TUTORIAL) {
    btn_move.set_active(true);
    play(move_y(btn_move, bottom + data1.pos_under_y1, 0.5f));
  } else {
    // Switched off at the end of the slide, so that the player sees the button leave.
    play(move_y(btn_move, bottom + below_the_screen, 0.5f).on_complete([this] { btn_move.set_active(false); }));
  }
}

// Halfway between top_pos and the height 340. With a camera height of 568 and no margin, top_pos
// lies at 504 and the panel at 422.
float mode_look::panel_good_y() const {
  return (top_pos.position.y + 340) * 0.5f;
}

// Hiding moves the panel 400 units above its place and leaves it active; close_field is what
// switches it off.
void mode_look::panel_good_onoff(bool onoff) {
  if (onoff) panel_good.set_active(true);
  play(move_y(panel_good, panel_good_y() + (onoff ? 0 : 400), 0.3f));
}

}  // namespace orvanta
