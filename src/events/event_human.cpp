/*
 * Picks a row of the people table by the event's parameter and plays it: the figures are set up in
 * the first step, then the person's text runs while its labels are polled every frame for gifts
 * and purchases. A finished block goes straight to the AFTER part of the text.
 */
#include "events/event_human.h"

#include "state/data.h"

namespace orvanta {

using enum event_mode_human;

event_human::event_human(object& owner)
    : event_machine(owner, "event_human"), ev_npc(owner.find("ev_npc1")), ev_npc_back(owner.find("ev_npc_back")) {}

void event_human::step() {
  switch (mode) {
    case INIT: return init();
    case FIRST: return first();
    case AFTER_FINISH: return after_finish();
    case END: return event_standard1.close_event();
  }
}

void event_human::init() {
  event_standard1.start_event_sound();
  event_standard1.set_back_img_for_human(person().img_back);
  event_standard1.npc_disp(ev_npc, vec3{0}, event_standard1.figure(person().img_nml1));
  if (const sprite* behind = event_standard1.figure(person().img_nml2)) {
    event_standard1.npc_disp(ev_npc_back, {0, 70, 0}, behind);
  }
  // Leaving in the same step makes init run just once, so it needs no first_frame test.
  enter(block_finished() ? AFTER_FINISH : FIRST);
}

void event_human::first() {
  if (first_frame()) speak("[OPEN:30]");
  if (take_label("GET1")) give_reward(0.5f, flourish::sound);
  hand_over_purchase();
  end_on_close();
}

void event_human::after_finish() {
  if (first_frame()) speak("[OPEN:30][JUMP:AFTER]");
  end_on_close();
}

void event_human::speak(std::string_view tags) {
  say(tags);
  say(person().text);
}

const human_parameter& event_human::person() const {
  return data1.human_p.at(data1.current_ev_param);
}

}  // namespace orvanta
