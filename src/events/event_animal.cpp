/*
 * Plays a meeting with an animal, from its picture and text to the survey count and a possible
 * healing. `init` sets the scene and sends a finished block to `after_finish`, any other to
 * `first`. Only a player holding ANIMALNOTE goes on through `report` and `recover`; without it the
 * event ends after the first text. `flg_new_animal` is set in `init` and read in `report`.
 */
#include "events/event_animal.h"

#include "presentation/script_item_icon.h"
#include "script/script_message.h"
#include "state/data.h"

namespace orvanta {
namespace {

using enum event_mode_animal;

// The lines in `tell_goals` spell out the number 10 themselves, so they have to change together
// with this value.
constexpr int animals_for_ring = 10;

}  // namespace

event_animal::event_animal(object& owner) : event_machine(owner, "event_animal"), ev_npc(owner.find("ev_npc1")) {}

void event_animal::begin() {
  // An animal's gift stays in sight until its script is over.
  message_script.item4get = {};
  img_tree = &event_standard1.add_picture("e_tree1", vec3{0});
  img_tree->set_first_sibling();
  // Stays hidden until `init` has read from the animal's row whether a tree belongs in the scene.
  img_tree->set_active(false);
}

void event_animal::step() {
  switch (mode) {
    case INIT: return init();
    case FIRST: return first();
    case REPORT: return report();
    case RECOVER: return recover();
    case AFTER_FINISH: return after_finish();
    case END: return event_standard1.close_event();
  }
}

void event_animal::init() {
  event_standard1.start_event_sound();
  event_standard1.set_back_img_for_animal(animal().img_back);
  event_standard1.npc_disp(ev_npc, vec3{0}, event_standard1.figure(animal().img_npc));
  img_tree->set_active(animal().disp_tree);
  // Compares the old count, then raises it: a count of 0 becomes 1 and marks the animal as new, a
  // count of 3 becomes 4 and does not. Without the note the count stays as it is.
  if (holds(item_type::ANIMALNOTE)) flg_new_animal = player1.animal.at(data1.current_ev_param)++ == 0;
  enter(block_finished() ? AFTER_FINISH : FIRST);
}

void event_animal::first() {
  const bool surveying = holds(item_type::ANIMALNOTE);
  if (first_frame()) {
    say("[OPEN:60]");
    say(surveying ? animal().text1 : "ふーん\nこんな動物もいるんだね[END]");
  }
  if (take_label("GET1")) give_reward(0.5f, flourish::sound_and_leaves);
  if (!window_closed()) return;
  pf_item.set_active(false);
  enter(surveying ? REPORT : END);
}

void event_animal::report() {
  if (first_frame()) {
    message_script.middle_reset();
    // The only call in this event, so a meeting without the note does not finish the block here.
    finish_block();
    if (flg_new_animal) {
      say("この動物は<color=dark_red>未調査</color>だ");
      say("ノートにくわしく書いておこう[SE:GOOD][ENTER]");
    }
    const int surveyed = player1.total_animal_find();
    say(fmt::format("これまでに調査した動物は<color=dark_red>{0}種類</color>[ENTER]", surveyed));
    tell_goals(surveyed);
  }
  enter_on_close(RECOVER);
}

// The two goals are independent, and each falls silent once its item is held. For the ring, 8 or 9
// animals give the line that it is close and 10 or more the call to report; for the crown,
// closeness begins 3 short of `ANIMAL_MAX`.
void event_animal::tell_goals(int surveyed) {
  const auto go_and_tell = [this](event_type who) { return data1.event_p[who].name_rich + "に報告にいこう[ENTER]"; };
  if (!holds(item_type::ANIMAL_RING)) {
    if (surveyed >= animals_for_ring) {
      say("10種類を調査したので\n" + go_and_tell(event_type::ANI_LEADER));
    } else if (surveyed >= animals_for_ring - 2) {
      say("10種類まであとすこし[ENTER]");
    }
  }
  if (!holds(item_type::ANIMAL_CROWN)) {
    if (surveyed >= data::ANIMAL_MAX) {
      say("やったあああ\nすべての動物を調査した\n" + go_and_tell(event_type::ANI_DOCTOR));
    } else if (surveyed >= data::ANIMAL_MAX - 3) {
      say("調査コンプリートまで\nあとすこし[ENTER]");
    }
  }
}

void event_animal::recover() {
  if (first_frame()) {
    // The crown is preferred when both are held. With neither, this falls back to the ring, the
    // next test fails and the event ends without healing.
    const item_type charm = holds(item_type::ANIMAL_CROWN) ? item_type::ANIMAL_CROWN : item_type::ANIMAL_RING;
    if (!holds(charm)) return enter(END);
    const int health = data1.recover_of_animal_find();
    message_script.middle_reset();
    say(fmt::format("{}の力で\n体力が +{}回復した[END]", data1.item_p[charm].dispname_rich, health));
    player1.health_add(health);
  }
  end_on_close();
}

void event_animal::after_finish() {
  if (first_frame()) {
    say("[OPEN:60][JUMP:AFTER]");
    say(animal().text1);
  }
  end_on_close();
}

const animal_parameter& event_animal::animal() const {
  return data1.animal_p.at(data1.current_ev_param);
}

bool event_animal::holds(item_type item) const {
  return player1.item_have[item] > 0;
}

void event_animal::sprite_set_and_sizefit(object& target, float x, float y, float z, const sprite& picture) {
  image& look = target.get<image>();
  // Only the address is kept, so the sprite must live for as long as `target` shows it.
  look.picture = &picture;
  look.fit = image_fit::contain;
  target.size = picture.size;
  target.position = {x, y, z};
  target.set_active(true);
}

void event_animal::sprite_set_and_sizefit_under(object& target, float x, float y, float z, const sprite& picture) {
  // Raises the picture by half its height, so that `y` marks its lower edge: with `y` at 30 and a
  // height of 120 the middle goes to 90.
  sprite_set_and_sizefit(target, x, y + picture.size.y / 2, z, picture);
}

}  // namespace orvanta
