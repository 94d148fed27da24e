// The places where someone talks, gives, sells or makes something.
#include "events/special/event_special.h"
#include "presentation/script_item_icon.h"
#include "state/data.h"

namespace orvanta {

// Also serves every event that place_families does not list, so a change here reaches far more
// than one place.
void event_special::common1() {
  open_with("[OPEN:60]");
  reward_on_get1();
  end_on_close();
}

void event_special::family_common() {
  open_with();
  if (take_label("元気")) pose(ev_npc1, "img_nml2");
  reward_on_get1();
  end_on_close();
}

void event_special::king() {
  open_with();
  reward_on_get1();
  // Progress is set before the fade begins, so the player already counts as being in the ending
  // when GO_ENDING takes over.
  if (take_label("エンディングへ")) {
    player1.progress = game_progress::ENDING;
    event_standard1.close_event_fade(lookmode::GO_ENDING);
  }
  end_on_close();
}

void event_special::hangyo() {
  open_with();
  reward_on_get1();
  if (take_label("END_EFFECT")) event_standard1.close_event(lookmode::EV_AFTER_HANGYO);
  end_on_close();
}

void event_special::shopfrog() {
  open_with("[OPEN:60]");
  hand_over_purchase();
  end_on_close();
}

// Replaces the plain pose from init() with one that shows who has arrived, using the clear_time
// read there.
void event_special::nehan() {
  if (first_frame()) pose_nehan(clear_time);
  open_with();
  reward_on_get1();
  end_on_close();
}

// One bit for each parent who has come home.
void event_special::pose_nehan(int gathered) {
  // With gathered at 0b01 only ev_npc2 joins, at x 64; with 0b10 only ev_npc3, at -64; with 0b11
  // both stand there and the main figure changes to img_aft.
  pose(ev_npc1, gathered == 0b11 ? "img_aft" : "img_nml1");
  if (gathered & 0b01) pose(ev_npc2, "img_nml2", 64, 10);
  if (gathered & 0b10) pose(ev_npc3, "img_nml3", -64, 10);
}

// `clear_time` has one bit for each member of the club who has arrived.
void event_special::sakura() {
  if (first_frame()) {
    data1.log.trace("clear_time: {}", clear_time);
    const struct {
      object& figure;
      std::string_view label;
      float x;
    } members[] = {{ev_npc1, "img_nml1", 0},
                   {ev_npc2, "img_nml2", 50},
                   {ev_npc3, "img_nml3", -50},
                   {ev_npc4, "img_nml4", 100},
                   {ev_npc5, "img_nml5", -100}};
    // The order of the array fixes both the bit and the depth, since each later member is put
    // behind those before it. A clear_time of 5, binary 00101, shows ev_npc1 in the middle and
    // ev_npc3 at -50. Each figure is hidden first because init() has already posed ev_npc1, whose
    // bit may be unset.
    for (int bit = 1; const auto& member : members) {
      member.figure.set_active(false);
      member.figure.set_first_sibling();  // The outer ones stand behind.
      if (clear_time & bit) pose(member.figure, member.label, member.x);
      bit <<= 1;
    }
  }
  open_with();
  reward_on_get1();
  end_on_close();
}

void event_special::treehouse() {
  open_with();
  if (take_label("GET1")) {
    // The reward is given before the items are drawn again, so the new one can appear among them.
    // GET_HINT gives nothing and only shows an icon.
    give_reward(1, flourish::sound);
    event_standard1.disp_treehouse_items();
  }
  if (take_label("GET_HINT")) {
    event_standard1.disp_treehouse_items();
    show_item_after(1, item_type::HINT_DUMMY, 0, flourish::sound);
  }
  end_on_close();
}

// The crafting dialog has already given what it made.
void event_special::factory() {
  open_with();
  if (take_label("作成")) {
    show_item(data1.get_item1, data1.val_item1);
    after(self, 2, [this] { pf_item.set_active(false); });
  }
  end_on_close();
}

}  // namespace orvanta
