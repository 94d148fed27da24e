// How every special place begins and ends.
#include "events/special/event_special.h"

#include "flow/look/mode_look.h"
#include "platform/scene/graphic.h"
#include "platform/tween/tween.h"
#include "state/data.h"

namespace orvanta {
namespace {

using enum event_mode_sp;

// The events from `first` to `last`, or `first` alone, begin in `state`.
struct place_family {
  event_mode_sp state;
  event_type first;
  event_type last = first;
};

// The table is searched from the top and the first matching row wins. A row with two events covers
// the run between them in the declaration order of event_type, so moving those enumerators changes
// which events a row takes in. An event with no row here begins as COMMON1.
constexpr place_family place_families[] = {
    {KING, event_type::CHIKEI_KING},
    {FACTORY, event_type::CHIKEI_FACTORY},
    {NEHAN, event_type::CHIKEI_NEHAN},
    {SAKURA, event_type::CHIKEI_SAKURA},
    {LAKE_FAIRY, event_type::CHIKEI_LAKE_FAIRY},
    {WINDCAVE, event_type::CHIKEI_WINDCAVE},
    {KURA_COMMON, event_type::CHIKEI_HILL_KEMONO, event_type::CHIKEI_HILL_BIRD},
    {TREEHOUSE, event_type::CHIKEI_THOUSE1, event_type::CHIKEI_THOUSE10},
    {HANGYO, event_type::CHIKEI_HANGYO},
    {TOMB_NML1, event_type::CHIKEI_TOMB_NML},
    {TOMB_SP1, event_type::CHIKEI_TOMB_SP},
    {REDBOX1, event_type::CHIKEI_REDBOX},
    {FAIRY, event_type::FAIRY},
    {FLOWER_BOMB_FIRST, event_type::FLOWER_BOMB},
    {TRAP_OLD_FIRST, event_type::TRAP_OLD},
    {TRAP_FLOWER_FIRST, event_type::TRAP_FLOWER},
    {JUNGLEMAN_FIRST, event_type::JUNGLEMAN},
    {FROGZOU_FIRST, event_type::FROGZOU},
    {OLD_SPRING, event_type::OLDSPRING, event_type::VLGSPRING},
    {STONEMAN_COMMON, event_type::STONEMAN1, event_type::STONEMAN3},
    {FAMILY_COMMON, event_type::FAMILY_PAPA, event_type::GOLEMHUNTER},
    {SENNIN, event_type::SENNIN},
    {SHOPFROG, event_type::SHOPFROG},
};

// Puts the glow back to its starting scale, angle and alpha before the tweens begin, so that a
// second call does not start from wherever the last one stopped. The swell and the fade go back
// and forth while the turn runs on in one direction. The loops are many but finite, and end()
// kills them when the event closes.
void start_glow(object& glow, vec3 pos, float swell_seconds, float turn, float fade_seconds) {
  constexpr int many_loops = 1000;
  glow.set_active(true);
  glow.position = pos;
  glow.set_scale(0.4f);
  glow.rotation = 0;
  glow.look()->tint = colours::white.with_alpha(0.1f);
  play(scale_to(glow, 0.7f, swell_seconds).ease(ease::out_circ).loops(many_loops, loop::yoyo));
  play(turn_to(glow, turn, 28).ease(ease::linear).loops(many_loops));
  play(fade(glow, 0.3f, fade_seconds).loops(many_loops, loop::yoyo));
}

}  // namespace

// Looks through place_families in order. A single event has last equal to first, so the same range
// test serves both kinds of row.
event_mode_sp first_state_of(event_type place) {
  for (const place_family& family : place_families) {
    if (is_between(place, family.first, family.last)) return family.state;
  }
  return COMMON1;
}

event_special::event_special(object& owner)
    : event_machine(owner, "event_special"),
      ev_npc1(owner.find("ev_npc1")),
      ev_npc2(owner.find("ev_npc2")),
      ev_npc3(owner.find("ev_npc3")),
      ev_npc4(owner.find("ev_npc4")),
      ev_npc5(owner.find("ev_npc5")),
      ev_npc_front(owner.find("ev_npc_front")),
      ev_npc_back(owner.find("ev_npc_back")),
      eff_shine1(owner.find("eff_shine1")),
      eff_shine2(owner.find("eff_shine2")) {}

// A finished block goes straight to AFTER_FINISH and skips init(), so clear_time is not read on
// that path and after_finish() must not depend on it.
void event_special::begin() {
  event_standard1.start_event_sound();
  event_standard1.set_back_img();
  enter(block_finished() ? AFTER_FINISH : INIT);
}

// Runs the handler of the current state. Handlers are called again while their state lasts, so
// work meant to happen once stands behind first_frame(), a label or an exact cnt1. The waiting
// states do nothing here; they change only through the handlers given to offer_key().
void event_special::step() {
  switch (mode) {
    case INIT: return init();
    case FAIRY: return fairy();
    case LAKE_FAIRY: return lake_fairy();
    case KING: return king();
    case FLOWER_BOMB_FIRST: return flower_bomb_first();
    case FLOWER_BOMB_ACTION: return flower_bomb_action();
    case TRAP_OLD_FIRST: return trap_old_first();
    case TRAP_FLOWER_FIRST: return trap_flower_first();
    case JUNGLEMAN_FIRST: return jungleman_first();
    case FROGZOU_FIRST: return frogzou_first();
    case OLD_SPRING: return old_spring();
    case HANGYO: return hangyo();
    case WINDCAVE: return windcave();
    case FACTORY: return factory();
    case TOMB_SP1: return tomb_sp1();
    case TOMB_NML1: return tomb_nml1();
    case TOMB_NML2: return tomb_nml2();
    case STONEMAN_COMMON: return stoneman_common();
    case STONEMAN_CANT_RETURN: return stoneman_cant_return();
    case STONEMAN_GET: return stoneman_get();
    case SENNIN: return sennin();
    case SENNIN_BTN: return sennin_btn();
    case SENNIN_GET: return sennin_get();
    case FAMILY_COMMON: return family_common();
    case KURA_COMMON: return kura_common();
    case KURA_OPEN: return kura_open();
    case KURA_GET: return kura_get();
    case KURA_CANT_OPEN: return kura_cant_open();
    case REDBOX1: return redbox1();
    case REDBOX2: return redbox2();
    case COMMON1: return common1();
    case SHOPFROG: return shopfrog();
    case NEHAN: return nehan();
    case SAKURA: return sakura();
    case TREEHOUSE: return treehouse();
    case AFTER_FINISH: return after_finish();
    case END: return end();
    // The key panel's buttons move these on.
    case STONEMAN_WAIT_BUTTON:
    case KURA_WAIT_BUTTON:
    case WAIT_BTN: return;
  }
}

// Chooses the place's first state and sets the figures that its script does not pose. The tests
// after enter() read mode as the new state, so they have to stay below that call.
void event_special::init() {
  pose(ev_npc1, "img_nml1");
  // Read before the place's own state runs, since the handlers interpret it differently: nehan()
  // and sakura() as bits, pose_sennin() as a stage from 1 to 3.
  clear_time = player1.event_clear(data1.current_event);
  enter(first_state_of(data1.current_event));

  if (mode == KURA_COMMON) {
    pose(ev_npc_front, "img_nml2");
  } else if (mode == TOMB_NML1 || mode == TOMB_SP1) {
    // Replaces the img_nml1 pose given to every place above; in a tomb that picture belongs to the
    // front figure instead.
    pose(ev_npc1, "img_nml2", 0, mode == TOMB_SP1 ? 120 : 80);
    pose(ev_npc_front, "img_nml1");
  } else if (mode == TREEHOUSE) {
    event_standard1.init_treehouse_items();
    event_standard1.disp_treehouse_items();
  } else if (data1.current_event == event_type::ANI_LEADER) {
    pose(ev_npc_back, "img_nml2", 0, 70);
  }
}

// Shows a place that was already dealt with. The mode is AFTER_FINISH by now, so the kind of place
// is worked out again from the event itself, and poses that would depend on clear_time get fixed
// values, such as 0b11 for both parents in NEHAN.
void event_special::after_finish() {
  if (first_frame()) {
    const event_mode_sp place = first_state_of(data1.current_event);
    pose(ev_npc1, "img_aft");
    if (place == NEHAN) {
      pose_nehan(0b11);
    } else if (place == LAKE_FAIRY) {
      event_standard1.set_fairies();
    } else if (place == KURA_COMMON) {
      pose(ev_npc_front, "img_nml3");
    } else if (place == TOMB_NML1 || place == TOMB_SP1) {
      pose(ev_npc1, "img_nml2", 0, 120);
      pose(ev_npc_front, "img_aft");
    }
    data1.log.trace("AFTER_FINISH");
    run_script("[OPEN:80][JUMP:AFTER]");
    data1.log.trace("{}", row().text);
  }
  end_on_close();
}

// The first-frame guard makes the closing happen once, even if END is stepped again. Tweens are
// killed before close_event(), because the glow's loops and a floating figure would otherwise run
// on after the event.
void event_special::end() {
  if (!first_frame()) return;
  event_standard1.ui_use_item_onoff(false);
  for (object* each : {&ev_npc1, &ev_npc2, &ev_npc3, &ev_npc4, &ev_npc5, &eff_shine1, &eff_shine2}) kill_tweens(*each);
  event_standard1.close_event();
}

// Starts the event's script on the first frame of a state.
void event_special::open_with(std::string_view tags) {
  if (first_frame()) run_script(tags);
}

// The shared way to hand over the row's reward with sound and leaves. Callers choose only the
// delay: 0.5 from reward_on_get1(), 0 where a tomb or the red box opens.
void event_special::get_item_proc(float delay) {
  give_reward(delay, flourish::sound_and_leaves);
}

void event_special::reward_on_get1() {
  if (take_label("GET1")) get_item_proc(0.5f);
}

// The look mode itself redraws only events that fill a single block.
void event_special::redraw_block_and_end_on_close() {
  // Used instead of end_on_close() where the block's picture has to change. The redraw comes
  // before END, and is left out when there is no look mode to draw it.
  if (!window_closed()) return;
  if (look1) look1->disp_update_one(data1.block_pos);
  enter(END);
}

// The two glows turn in opposite directions and have different periods, 6 and 4 seconds against 10
// and 9, so their pulses drift apart. Both take the position that ev_npc1 has at the call and do
// not follow it afterwards.
void event_special::set_shine() {
  start_glow(eff_shine1, ev_npc1.position, 6, 360, 4);
  start_glow(eff_shine2, ev_npc1.position, 10, -360, 9);
}

}  // namespace orvanta
