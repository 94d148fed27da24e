// What the enemies do: strike, call for help, flee, sleep and wake; and their parting blows when the player runs.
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

// The default serves the two idol battles: calls_for_help() answers true for no others beyond the
// three named here.
event_mode_battle summons_of(event_type battle) {
  switch (battle) {
    case event_type::CHIKEI_TOUZOKU: return ENEMY_SUMMON_TOUZOKU;
    case event_type::R07_ZOMBIE: return ENEMY_SUMMON_ZOMBIE;
    case event_type::R12_CHITEI: return ENEMY_SUMMON_CHITEI;
    default: return ENEMY_SUMMON_MAMONO;
  }
}

bool can_strike(const script_enemy& foe) {
  return foe.sleep_cnt == 0 && !foe.event_p1.no_attack;
}

}  // namespace

// Everything is decided on the first frame; later frames do nothing while the timeline built by
// enemy_turn() plays. The win test comes first, so nobody strikes or calls for help after the last
// enemy has fallen.
void event_battle::choose_enemy_action() {
  if (!first_frame()) return;
  if (alot_of_enemy_alive() == 0) return win_goto();
  const event_type battle = data1.current_event;
  if (battle == event_type::GOLEM1 || battle == event_type::GOLEM2) return enter(ENEMY_TURN_GOLEM);
  const bool has_room = alot_of_enemy_alive() < enemy_alot_max;
  if (has_room && calls_for_help(battle, turn1, enemy(0).sleep_cnt > 0)) return enter(summons_of(battle));
  enemy_turn();
}

// Who strikes is settled while the timeline is being built; the blows themselves land later, at
// 0.7 seconds each. The damage is summed in a member because the steps run on different frames.
// Shield wear is taken once from the sum: three blows of 5 make 15, which costs at most 3 points,
// where three separate charges of 2 could cost 6.
void event_battle::enemy_turn() {
  turn_damage_ = 0;
  timeline turn = sequence(self).wait(0.1f);
  for (const int slot : live_slots()) {
    // The witch's test has effects of its own and must run just once for each slot. If she calls,
    // she gives up her blow.
    if (witch_calls_sleepers(slot) || !can_strike(enemy(slot))) continue;
    turn.then([this, slot] { enemy(slot).attack(); }).wait(0.5f);
    turn.then([this, slot] { turn_damage_ += damage_calc_normal(slot); }).wait(0.2f);
  }
  turn.wait(0.3f).then([this] {
    // A blow that lands does at least 1 damage, so 0 means that all missed or nobody could strike,
    // and the shield is spared.
    if (turn_damage_ == 0) return enter(ENEMY_AFTER);
    shield_pile_dmg(turn_damage_);
    enter(SHIELD_CONSUME);
  });
}

// True when the slot holds a witch who spends her turn on waking the others.
bool event_battle::witch_calls_sleepers(int slot) {
  // She must be awake herself, so any sleeper counted is somebody else. The coin is tossed only
  // when a call is possible.
  const bool may_call = enemy(slot).event1 == event_type::MAJO && enemy(slot).sleep_cnt == 0 && sleeping_enemy() > 0;
  if (!may_call || data1.random.real(0, 1) >= 0.5f) return false;
  // Nobody wakes yet: enemy_after() reads this flag once the blows are over.
  flg_magic_wakeup = true;
  draw_magic_circles({0, 120, 0}, 0.5f, colours::yellow, colours::red);
  sound1.PlaySound_one(se_name::MAGIC_SLEEP, 2);
  return true;
}

// The bonus from the power spell counts as defence too. A shield adds its own defence_p, and its
// presence also changes the sound.
int event_battle::damage_calc_normal(int num) {
  if (enemy_misses(data1.random)) {
    show_enemy_miss();
    return 0;
  }
  int defence = player1.defense_point() + magic_power_plus;
  if (player1.equip1 != item_type::NONE) {
    defence += data1.item_p[player1.equip1].defence_p;
    sound1.PlaySound(se_name::DEFENCE, 0.8f);
    play(shake(equipment1, 0.8f, 6, 20, 90));
  } else {
    sound1.PlaySound(se_name::DAMAGE, 1);
  }
  const int damage = enemy_blow_damage(enemy(num).pt_atk, defence, data1.random);
  hurt_player(num, damage);
  return damage;
}

void event_battle::show_enemy_miss() {
  effect1.battle_miss({60, -300, 0});
  sound1.PlaySound_one(se_name::MISS, 1);
}

void event_battle::hurt_player(int num, int damage) {
  player1.health_add(-damage);
  effect1.damage(vec3{enemy(num).self.position.x, -260, 0} + pos_disperse_for_dmg(), damage, 10);
  effect1.slash_damage();
}

vec3 event_battle::pos_disperse_for_dmg() {
  return {data1.random.real(-30, 30), data1.random.real(-30, 30), 0};
}

void event_battle::shield_pile_dmg(int dmg) {
  player1.item_dmg[player1.equip1] += shield_wear(dmg, player1.weapon_hard_break(), data1.random);
}

// Only the first frame acts. If the shield breaks, the timer set in break_if_worn() moves the
// battle on.
void event_battle::shield_consume() {
  if (first_frame()) break_if_worn(player1.equip1, equipment1, 1, ENEMY_AFTER);
}

// The golem leaves when run_cnt runs out. From 3 it attacks, then curls up, then flees on the
// third turn. A count that starts at 0 stays there, and the golem just keeps attacking. Sleep
// stops the countdown, because that return comes before the decrement.
void event_battle::enemy_turn_golem() {
  script_enemy& golem = enemy(0);
  if (!first_frame()) {
    // Only a sleeping or curled-up golem is waited for here. After an ordinary attack the timeline
    // of enemy_turn() makes the change, and entering a mode from here as well would cut it short.
    if (golem.sleep_cnt > 0 || golem.golem_round) enter_on_close(ENEMY_AFTER);
    return;
  }
  if (alot_of_enemy_alive() == 0) return win_goto();
  if (golem.sleep_cnt > 0) return;
  const int turns_left = run_cnt;
  if (run_cnt > 0) --run_cnt;
  if (turns_left == 1) return enter(ENEMY_RUN);
  if (turns_left != 2) return enemy_turn();
  golem.golem_round = true;
  disp_renew();
  say("[OPEN:10]evnameは丸くなった[END]");
}

void event_battle::enemy_run() {
  if (first_frame()) {
    finish_block();
    enemy(0).disp_golem_run2();
    say("[OPEN:90]evnameは逃げてしまった[END]");
  }
  end_on_close();
}

// The helpers arrive half a second apart. With a single free slot the first takes it and the
// second call does nothing.
void event_battle::enemy_summon_mamono() {
  if (first_frame()) {
    say("[OPEN:10]");
    say("evnameは仲間をよびよせた[END]");
    enemy_born_in_battle_mamono(0.5f);
    enemy_born_in_battle_mamono(1);
  }
  enter_on_close(ENEMY_AFTER);
}

void event_battle::enemy_summon(std::string_view cry, void (event_battle::*helper)(), int helpers) {
  if (first_frame()) {
    say("[OPEN:10]");
    say(cry);
  }
  // An exact match, so the helpers are called once. The window may close the mode only after frame
  // 120, which leaves time to see them arrive.
  if (cnt1 == 60) {
    for (int i = 0; i < helpers; ++i) (this->*helper)();
  }
  if (cnt1 > 120) enter_on_close(ENEMY_AFTER);
}

// The witch's call takes the place of the usual countdown, so sleepers lose no turn from their
// counters in that round. With neither a call nor a sleeper there is no message to wait for, and
// the next turn starts at once.
void event_battle::enemy_after() {
  if (!first_frame()) return enter_on_close(TURN_START);
  if (flg_magic_wakeup) {
    flg_magic_wakeup = false;
    say("[OPEN:10]さあ\n目をさまして[END]");
    all_enemy_wakeup();
    disp_renew();
  } else if (enemy_sleep_proc() == 0) {
    enter(TURN_START);
  }
}

// Counts the sleepers' turns down and says how each is doing. Answers how many there were.
int event_battle::enemy_sleep_proc() {
  const std::vector<int> sleepers = sleeping_slots();
  if (sleepers.empty()) return 0;
  std::string lines;
  for (const int slot : sleepers) {
    if (!lines.empty()) lines += '\n';
    // The counter drops before it is tested: 1 becomes 0 and the enemy is reported awake, while 3
    // becomes 2 and it sleeps on.
    lines += enemy(slot).event_p1.name + (--enemy(slot).sleep_cnt == 0 ? "は目をさました" : "はねむっている");
  }
  disp_renew();
  say("[OPEN:5]" + lines + "[END]");
  return static_cast<int>(sleepers.size());
}

void event_battle::all_enemy_wakeup() {
  const std::vector<int> sleepers = sleeping_slots();
  // The upper bound of range() is excluded, so one or two wake, and no more than are asleep. The
  // lowest slots go first.
  const int woken = std::min(data1.random.range(1, 3), static_cast<int>(sleepers.size()));
  for (int i = 0; i < woken; ++i) {
    after(self, 0.15f * (i + 1), [this, slot = sleepers[i]] {
      enemy(slot).sleep_cnt = 0;
      enemy(slot).effect_smoke();
      sound1.PlaySound(se_name::PON, 1);
      disp_renew();
    });
  }
}

void event_battle::player_run() {
  if (!first_frame()) return;
  run_from_enemy();
  ui_onoff(false, false);
}

// Enemies that sleep or cannot attack get no parting blow, and if none can strike the battle ends
// at once. Otherwise each pursuer takes 0.6 seconds and the departure 1.8 more, so two pursuers
// make 3 seconds.
void event_battle::run_from_enemy() {
  std::vector<int> pursuers = live_slots();
  std::erase_if(pursuers, [this](int slot) { return !can_strike(enemy(slot)); });
  if (pursuers.empty()) return enter(END);

  timeline escape = sequence(self);
  for (const int slot : pursuers) {
    escape.then([this, slot] { enemy(slot).attack(); }).wait(0.5f);
    escape.then([this, slot] { damage_calc_run(slot); }).wait(0.1f);
  }
  escape.wait(0.8f).then([this] {
    sound1.PlaySound(se_name::WALK, 1);
    sound1.bgm_fadeout();
  });
  escape.wait(1).then([this] { enter(END); });
}

// Unlike damage_calc_normal(), this leaves out the shield's defence_p and books no wear on it.
void event_battle::damage_calc_run(int num) {
  if (parting_blow_misses(data1.random)) return show_enemy_miss();
  const int defence = player1.defense_point() + magic_power_plus;
  hurt_player(num, parting_blow_damage(enemy(num).pt_atk, defence, player1.run_trap_damage_percent()));
  sound1.PlaySound(se_name::DAMAGE, 1);
}

}  // namespace orvanta
