// The battle's buttons, target marks, gauges and panels.
#include <algorithm>

#include "events/battle/battle_rules.h"
#include "events/battle/event_battle.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

using enum event_mode_battle;

constexpr float controls_hidden_y = -1100;
constexpr float lifebar_half_width = 100;
constexpr int ready_pulse_frames = 30;

}  // namespace

void event_battle::bind_controls() {
  btn_attack.on_click = [this] { push_btn_battle(); };
  btn_run.on_click = [this] { push_btn_run(); };
  btn_item_box.on_click = [this] { open_itembox(); };
  for (int slot = 0; slot < ENEMYMAX; ++slot) {
    enemy(slot).btn.self.name = fmt::format("btn_enemy{}_edge", slot);
    enemy(slot).btn_core.self.name = fmt::format("btn_enemy{}", slot);
    // The button and its core share one handler, so a tap on either picks the enemy. The slot is
    // captured by value because the loop variable is gone by the time anyone clicks.
    enemy(slot).btn.on_click = enemy(slot).btn_core.on_click = [this, slot] { push_target_enemy(slot); };
  }
}

// Runs on each frame of the wait. The target has to be settled before its mark is lit, since
// now_target may still be no_slot or point at a fallen enemy; at least one enemy must be alive
// here. A lone enemy gets no mark, as there is nothing to choose.
void event_battle::wait_input() {
  if (first_frame()) {
    ui_onoff(true, true);
    select_target_of_enemy();
    enemy(now_target).target_on = alot_of_enemy_alive() > 1;
  }
  tuto_panel_onoff();
  eff_ready_to_btn(true);
}

// One action a turn: whichever it is, the buttons rest until the next.
void event_battle::leave_input_for(event_mode_battle action) {
  enable_actions(false);
  tuto_panel.set_active(false);
  enter(action);
}

void event_battle::push_btn_battle() {
  leave_input_for(PLAYER_TURN_FIRST);
  sound1.PlaySound(se_name::BTN1, 1);
}

void event_battle::push_btn_run() {
  leave_input_for(PLAYER_RUN);
  ui_onoff(false, false);
  sound1.PlaySound(se_name::BTN1, 1);
}

// Opening the box doesn't spend the turn: the mode stays WAIT_INPUT, which use_item() checks
// before it accepts an item.
void event_battle::open_itembox() {
  data1.sub_next = submode::ITEM_BOX;
}

void event_battle::push_target_enemy(int n) {
  if (!enemy_live[n] || alot_of_enemy_alive() <= 1) return;
  all_target_mark_off();
  enemy(n).target_on = true;
  now_target = n;
  sound1.PlaySound(se_name::BTN1, 1);
}

// A choice made earlier holds for as long as that enemy lives. The no_slot test comes first
// because it guards the index into enemy_live.
void event_battle::select_target_of_enemy() {
  if (now_target == no_slot || !enemy_live[now_target]) now_target = weakest_enemy(enemy_live, enemy_hp);
}

void event_battle::all_target_mark_off() {
  for (script_enemy* slot : pf_enemy_script) slot->target_on = false;
}

// The two flags are independent: (true, false) keeps the controls in view but dead to taps, as
// during the player's own blows. Any slide still running is killed first, or two tweens would pull
// the canvas to different heights.
void event_battle::ui_onoff(bool disp, bool enable) {
  kill_tweens(canvas_ui);
  if (disp) {
    play(world_move_y(canvas_ui, data1.pos_standard_under.y, 0.2f).delay(0.2f));
  } else {
    play(world_move_y(canvas_ui, controls_hidden_y, 0.3f).ease(ease::in_sine));
  }
  ui_battle.set_active(true);
  equip_item_disp();
  enable_actions(enable);
}

void event_battle::enable_actions(bool enable) {
  for (button* action : {&btn_attack, &btn_run, &btn_item_box}) action->set_interactable(enable);
}

void event_battle::equip_item_disp() {
  equipment1.disp_item_have(player1.equip1);
  equipment2.disp_item_have(player1.equip2);
  ui_battle.find("no_shield").set_active(player1.equip1 == item_type::NONE);
  ui_battle.find("no_weapon").set_active(player1.equip2 == item_type::NONE);
}

void event_battle::lifegauge_onoff(bool onoff) {
  const bool shown = onoff && NOW_EVENT_P.lifegauge;
  ui_lifegauge.set_active(shown);
  if (!shown) return;
  ui_lifegauge.position = {0, 1000, 0};
  play(move_y(ui_lifegauge, data1.pos_standard_top.y, 0.5f));
}

void event_battle::eff_ready_to_btn(bool onoff) {
  eff_ready.set_active(onoff);
  // A sawtooth that restarts every 30 frames: at cnt1 = 15 the glow is at alpha 0.5, at 29 almost
  // gone, at 30 full again. Without the cast the integer division would give 0 throughout.
  const float faded = static_cast<float>(cnt1 % ready_pulse_frames) / ready_pulse_frames;
  eff_ready.look()->tint = colours::white.with_alpha(1 - faded);
}

void event_battle::tuto_panel_onoff() {
  const bool bare_handed = player1.equip1 == item_type::NONE || player1.equip2 == item_type::NONE;
  tuto_panel.set_active(player1.mainlevel() <= 1 && bare_handed);
}

void event_battle::disp_spells_left() {
  const bool counted = !NOW_EVENT_P.magic_nolimit && player1.magic_level() > 0;
  text_magic.set(counted ? fmt::format("呪文あと{0}回", data1.remain_magic) : "");
}

// The gauge follows slot 0 alone. The bar shrinks about its middle, so it is also shifted to keep
// its left end still: with 30 of 120 points left, the scale is 0.25 and x is -75. The max() keeps
// the division valid while LIFEGAUGE_MAX is 0.
void event_battle::disp_renew() {
  if (NOW_EVENT_P.lifegauge) {
    const float left = static_cast<float>(enemy_hp[0]) / static_cast<float>(std::max(1, LIFEGAUGE_MAX));
    play(scale_x(lifebar, left, 0.3f).delay(0.2f));
    play(move_x(lifebar, (left - 1) * lifebar_half_width, 0.3f).delay(0.2f));
  }
  disp_spells_left();
  for (const int slot : live_slots()) placed_enemy(slot).disp_battle();
}

// Callers go through here to draw an enemy, so that its place in the formation is set before the
// picture is.
script_enemy& event_battle::placed_enemy(int slot) {
  enemy(slot).devil_pos1 = set_enemy_pos(slot);
  return enemy(slot);
}

void event_battle::disp_enemy_first(std::string_view label) {
  for (const int slot : live_slots()) placed_enemy(slot).disp_img(label);
}

void event_battle::disp_enemy_appear() {
  for (const int slot : live_slots()) placed_enemy(slot).disp_fadein();
}

}  // namespace orvanta
