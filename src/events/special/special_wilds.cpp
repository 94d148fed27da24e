// The spirits, springs, caves and traps of the jungle.
#include "events/special/event_special.h"
#include "presentation/effect_controller.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {

using enum event_mode_sp;

void event_special::sparkle() {
  // Holds the shine back for the first 30 frames of the state.
  if (cnt1 > 30) event_standard1.effect_shine(ev_npc1);
}

void event_special::fairy() {
  if (first_frame()) event_standard1.npc_float(ev_npc1, vec3{0});
  open_with();
  sparkle();
  reward_on_get1();
  if (take_label("RECOVER")) {
    play_event_sound();
    pf_item.disp_item(data1.current_item, 1);
    pf_item.recover_treasure({0, row().item_appear_dy, 0});
  }
  end_on_close();
}

void event_special::lake_fairy() {
  if (first_frame()) event_standard1.set_fairies();
  // Called in the same frame as the line above, so first_frame() is still true inside fairy() and
  // the main figure starts to float as well.
  fairy();
}

void event_special::frogzou_first() {
  // Counted on arrival, whether or not the script goes on to give coins.
  if (first_frame()) ++player1.times_frog;
  open_with();
  sparkle();
  if (take_label("GET1")) {
    // Worked out once, so the number given and the number shown are the same.
    const int coins = player1.coin_frog_value();
    data1.item_get_from_field(item_type::COIN_FROG, coins);
    show_item(item_type::COIN_FROG, coins, flourish::sound);
  }
  end_on_close();
}

void event_special::old_spring() {
  open_with();
  if (take_label("水なくなる")) pose(ev_npc1, "img_aft");
  end_on_close();
}

// At most one branch runs in a frame. The last one catches a script that closes its window without
// choosing a way; the closing() test keeps it from firing while the event is already on its way
// out.
void event_special::windcave() {
  open_with();
  if (take_label("風演出")) {
    sound1.PlaySound_one(se_name::MAGIC_WIND, 1);
    event_standard1.fadeout_back_img();
  } else if (take_label("エリア移動")) {
    // The area changes before the event closes, because mode_look::start_on_windcave() reads the
    // player's area to name, record and draw the place.
    player1.area = search_hole_temple();
    event_standard1.close_event_suddenly(lookmode::START_ON_WINDCAVE);
  } else if (take_label("ひき返す")) {
    enter(END);
  } else if (window_closed() && !event_standard1.closing()) {
    data1.log.error("風穴のスクリプトが行き先を決めずに終わった");
    enter(END);
  }
}

// The two ends of a wind cave bear the same comment.
int event_special::search_hole_temple() const {
  const std::string& comment = data1.group_of_area(player1.area).comment;
  // Takes the lowest-numbered other wind cave with an equal comment, so a comment shared by more
  // than two caves would make the choice depend on their order.
  for (int area = 0; area < data::AREAMAX; ++area) {
    const event_group_data& group = data1.group_of_area(area);
    if (area != player1.area && group.special == special_area::WINDCAVE && group.comment == comment) return area;
  }
  return 0;
}

void event_special::jungleman_first() {
  open_with();
  if (take_label("EFF")) {
    play_event_sound();
    for (int leaf = 0; leaf < 30; ++leaf) {
      const float radius = data1.random.real(30, 90);
      effect1.leaf_fall({0, 80, 0}, radius, data1.random.real(30, 150), root_pos);
    }
  }
  // Closes straight into a look mode of its own instead of passing through END.
  if (window_closed()) event_standard1.close_event(lookmode::EV_AFTER_JUNGLER);
}

void event_special::flower_bomb_first() {
  open_with();
  enter_on_close(FLOWER_BOMB_ACTION);
}

// Bursts come at frames 10, 30, 50, 70 and 90, and the plain picture returns at 20, 40, 60, 80 and
// 100. The close at 120 has to be tested before the early return, which cuts off everything past
// 100.
void event_special::flower_bomb_action() {
  if (cnt1 == 120) event_standard1.close_event(lookmode::EV_AFTER_FLOWERBOMB);
  if (cnt1 > 100) return;
  if (cnt1 % 20 == 10) {
    pose(ev_npc1, "img_nml2");
    effect1.flower_bomb_group();
    sound1.PlaySound(se_name::PON, 1);
  } else if (cnt1 % 20 == 0) {
    pose(ev_npc1, "img_nml1");
  }
}

void event_special::trap_old_first() {
  open_with("[OPEN:120]");
  // The arrows fly at frame 60 and the hurt follows at 80, counted in frames and not tied to a
  // label of the script.
  if (cnt1 == 60) {
    effect1.trap_old_arrow({0, 30, 0});
    effect1.smoke_ring({0, 30, 0});
    play_event_sound();
  }
  if (cnt1 == 80) spring_trap(row().battle_atk, se_name::DAMAGE, {120 + data1.random.real(-30, 30), -360, 0});
  end_on_close();
}

void event_special::trap_flower_first() {
  open_with();
  // At frames 59, 119 and so on, five flowers spread in a fan from 10 to 170 degrees, even on both
  // sides of 90.
  if (cnt1 % 60 == 59) {
    for (const float angle : {90, 50, 130, 10, 170}) effect1.trap_flower(vec3{0}, 80, 1, angle);
  }
  if (take_label("DMG")) spring_trap(player1.health_max() * 0.3f, row().se, {120, -440, 0});
  end_on_close();
}

// The player's trap value is used as a plain factor and the product is cut to a whole number: a
// strength of 25 with a factor of 0.5 gives 12. The same dmg is taken from health and shown as the
// number.
void event_special::spring_trap(float strength, se_name sound, vec3 number_pos) {
  dmg = static_cast<int>(strength * player1.run_trap_damage_percent());
  player1.health_add(-dmg);
  sound1.PlaySound(sound, 1);
  effect1.slash_damage();
  effect1.damage(number_pos, dmg, -10);
}

}  // namespace orvanta
