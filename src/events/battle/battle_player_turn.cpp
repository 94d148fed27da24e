// The player's blows, the wear that they cause, and the fall of the enemies.
#include <algorithm>

#include "events/battle/battle_rules.h"
#include "events/battle/event_battle.h"
#include "presentation/effect_controller.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

using enum event_mode_battle;

// How a blow sets out, and how long it takes to arrive.
struct delivery {
  // Chooses between the swing effect and the line of a shot.
  bool swung;
  se_name sound;
  float seconds;
};

// Looked up by attack_type, so the rows must stay in the order of that enum.
constexpr enum_array<attack_type, delivery> deliveries = {{{
    {true, se_name::ATTACK_SWING, 0.4f},  // PUNCH
    {true, se_name::ATTACK_SWING, 0.4f},  // SWORD
    {true, se_name::ATTACK_SWING, 0.4f},  // HUMMER
    {false, se_name::SLINGSHOT, 0.1f},    // SHOT
    {false, se_name::BAZOOKA, 0.3f},      // BOMB
    {false, se_name::BEAM, 0.1f},         // BEAM
}}};

constexpr float all_round[] = {0, 45, 90, 135, 180, 225, 270, 315};

}  // namespace

// Runs once a turn, before the first blow. The resets can't go into PLAYER_TURN, which is entered
// again for each blow and would then lose the count.
void event_battle::player_turn_first() {
  player_attack_times = 0;
  enemy_is_attacked = {};
  ui_onoff(true, false);
  enter(PLAYER_TURN);
}

// One pass through the mode is one blow. It waits for the flag that the timeline raises, then
// either stops or picks a new target and enters PLAYER_TURN again, which makes the next frame a
// first frame. With times_p at 3 there are three blows and two changes of target.
void event_battle::player_blows() {
  if (first_frame()) player_turn();
  if (!flg_player_attack_end) return;
  flg_player_attack_end = false;
  ++player_attack_times;
  if (!check_enemy_live() || player_attack_times >= data1.item_p[player1.equip2].times_p) return enter(SWORD_CONSUME);
  random_target_of_enemy();
  enter(PLAYER_TURN);
}

void event_battle::random_target_of_enemy() {
  now_target = next_target(enemy_live, enemy_is_attacked, now_target, data1.random);
}

void event_battle::player_turn() {
  flg_player_attack_end = false;
  current_attack_type = player1.equip2 == item_type::NONE ? attack_type::PUNCH : data1.item_p[player1.equip2].attcktype;
  // Kept for the whole flight, because hit_effect_sound() still needs the type of the enemy aimed
  // at when the blow lands.
  current_target_type = enemy(now_target).event_p1.enemytype;
  player_weapon_attack();
}

void event_battle::player_weapon_attack() {
  // The player may tap another enemy while the blow is on its way.
  const int slot = now_target;
  // The result is fixed as the blow sets out; land_blow() only carries it out. A sword needs 0.4
  // seconds to arrive and another 0.4 before the next blow may start.
  const int damage = attack_calc(slot);
  const vec3 point = enemy(slot).devil_dmg_pos;
  // Marked even if the blow misses, so that the following blows favour enemies not yet aimed at.
  enemy_is_attacked[slot] = true;

  const delivery& blow = deliveries[current_attack_type];
  if (blow.swung) {
    effect1.battle_swing(point + vec3{60, -30, 0});
  } else {
    effect1.battle_line(point + vec3{40, -200, 0});
  }
  sound1.PlaySound(blow.sound, 1);
  sequence(self).wait(blow.seconds).then([=, this] { land_blow(slot, damage, point); }).wait(0.4f).then([this] {
    flg_player_attack_end = true;
  });
}

// 0 is a miss.
int event_battle::attack_calc(int tg1) {
  const bool has_necklace = player1.owns(item_type::ANCIENT_NECK);
  const int rate = hit_rate(player1.equip2, current_attack_type, current_target_type, has_necklace);
  if (!blow_hits(rate, data1.random)) return 0;
  const int power = blow_power(data1.item_p[player1.equip2], current_attack_type, current_target_type,
                               player1.attack_point(), magic_power_plus);
  const int damage = blow_damage(power, enemy(tg1).pt_def, data1.random);
  // The witch can't be hurt while anyone else is alive. Her 0 is then shown as a miss like any
  // other, since a real hit does at least 1.
  const bool shielded_by_company = enemy(tg1).event1 == event_type::MAJO && alot_of_enemy_alive() >= 2;
  return shielded_by_company ? 0 : damage;
}

void event_battle::land_blow(int slot, int damage, vec3 point) {
  if (damage > 0) {
    enemy(slot).damage(damage);
    current_defeat = defeat_type::BREAK;
    hit_effect_sound(point);
  } else {
    current_defeat = defeat_type::MISS;
    effect1.battle_miss(point + vec3{-80, 0, 0});
    sound1.PlaySound_one(se_name::MISS, 1);
  }
  // A bomb is used up whether or not it hits; other weapons wear only on a hit.
  if (damage > 0 || current_attack_type == attack_type::BOMB) weapon_pile_dmg();

  enemy_hp[slot] = std::max(0, enemy_hp[slot] - damage);
  // Stores the wounds of slot 0 after each blow, for enemy_born() to pick up in a later battle.
  if (NOW_EVENT_P.battle_hpsave && slot == 0) data1.set_current_block_evbuf(enemy_hp[0]);
  disp_renew();
}

void event_battle::hit_effect_sound(vec3 pos1) {
  const auto thump = [&](float size, se_name sound, float pitch) {
    effect1.battle_blow(pos1, size, 0);
    sound1.PlaySound(sound, pitch);
  };
  switch (current_attack_type) {
    case attack_type::PUNCH: return thump(0.6f, se_name::PUNCH, 1);
    case attack_type::HUMMER: return thump(1, se_name::HUMMER, 1);
    case attack_type::SHOT:
    case attack_type::BEAM: return thump(0.3f, se_name::PUNCH, 2);
    case attack_type::SWORD:
      // Rock gives a sword a different sound. Swords show no blow effect in either case.
      if (current_target_type == enemy_type::ROCK) return sound1.PlaySound(se_name::SWORD_ROCK, 1);
      return sound1.PlaySound(se_name::ATTACK, 1.5f);
    case attack_type::BOMB:
      sound1.PlaySound(se_name::HUMMER, 1);
      sound1.PlaySound(se_name::BOMB, 1);
      for (const float angle : all_round) effect1.smoke_one(pos1, 40, 0.3f, angle, event_standard1.mask);
      return effect1.smoke_one(pos1, 0, 0.8f, 0, event_standard1.mask);
  }
}

void event_battle::weapon_pile_dmg() {
  player1.item_dmg[player1.equip2] += weapon_wear(player1.weapon_hard_break(), data1.random);
}

void event_battle::sword_consume() {
  if (first_frame()) break_if_worn(player1.equip2, equipment2, 0.3f, ENEMY_DAMAGE);
}

// Goes on to `next`: at once, or after the pause when the piece of equipment breaks.
void event_battle::break_if_worn(item_type& worn, script_item_icon& icon, float pause, event_mode_battle next) {
  // `worn` refers to the player's own equipment slot, so setting it to NONE takes the piece off.
  // That has to come last, as the lines before it still use it as an index. With a durability of
  // 50 and two in stock, reaching 50 leaves one, still equipped and with its wear back at 0.
  if (worn == item_type::NONE || player1.item_dmg[worn] < data1.item_p[worn].durable_p) return enter(next);
  data1.myitem_dec(worn);
  player1.item_dmg[worn] = 0;
  if (player1.item_have[worn] <= 0) worn = item_type::NONE;

  icon.effect_number();
  sound1.PlaySound(se_name::CRASH, 1.5f);
  // Must follow the change to `worn`, or the icon would go on showing the broken piece.
  equip_item_disp();
  for (const float angle : all_round) effect1.break_equipment(icon.self.position, 30, 1, angle, ui_battle);
  after(self, pause, [this, next] { enter(next); });
}

void event_battle::enemy_damage() {
  // Beaten but not yet felled: land_blow() and burn_enemies() lower the points and leave the slot
  // live for this mode to finish.
  const auto is_spent = [this](int slot) { return enemy_live[slot] && enemy_hp[slot] <= 0; };
  if (first_frame() && std::ranges::none_of(live_slots(), is_spent)) return enter(ENEMY_TURN);
  if (cnt1 == 20) {
    int fallen = 0;
    for (int slot = 0; slot < ENEMYMAX; ++slot) {
      // Tested anew for each slot, since a leader's fall may already have felled the followers
      // further on. They are skipped and take no share of the 0.1 second stagger.
      if (!is_spent(slot)) continue;
      fell(slot, 0.1f * fallen++, current_defeat);
      judge_all_enemy_death(slot);
    }
    for (const int slot : live_slots()) enemy(slot).tween_move_end();
  }
  if (cnt1 == 110) enter(ENEMY_TURN);
}

// The points are zeroed as well because followers can fall while still healthy, and
// check_enemy_live() would otherwise count them as standing.
void event_battle::fell(int slot, float delay, defeat_type how) {
  enemy_hp[slot] = 0;
  enemy_live[slot] = false;
  enemy(slot).defeat(delay, how);
}

// Call this after the leader itself has been felled, so that live_slots() holds only the
// followers.
void event_battle::judge_all_enemy_death(int num) {
  if (!is_leader(enemy(num).event1)) return;
  for (const int follower : live_slots()) fell(follower, 0, defeat_type::BREAK);
}

}  // namespace orvanta
