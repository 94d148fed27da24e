// Who fights: setting the enemies up, and the helpers that they call in.
#include <algorithm>

#include "events/battle/battle_rules.h"
#include "events/battle/event_battle.h"
#include "platform/text/text.h"
#include "state/data.h"

namespace orvanta {

// The list is a fresh one, in slot order, so a caller can fell enemies while walking through it.
std::vector<int> event_battle::live_slots() const {
  std::vector<int> slots;
  for (int slot = 0; slot < ENEMYMAX; ++slot) {
    if (enemy_live[slot]) slots.push_back(slot);
  }
  return slots;
}

std::vector<int> event_battle::sleeping_slots() const {
  std::vector<int> slots = live_slots();
  std::erase_if(slots, [this](int slot) { return enemy(slot).sleep_cnt == 0; });
  return slots;
}

int event_battle::alot_of_enemy_alive() const {
  return static_cast<int>(std::ranges::count(enemy_live, true));
}

// Looks at hit points, not at enemy_live, because an enemy beaten down to 0 still counts as live
// until enemy_damage() fells it. This relies on empty slots holding 0.
bool event_battle::check_enemy_live() const {
  return std::ranges::max(enemy_hp) > 0;
}

int event_battle::sleeping_enemy() const {
  return static_cast<int>(sleeping_slots().size());
}

void event_battle::multi_battle_setting(event_type event1) {
  const event_parameter& p = data1.event_p[event1];
  if (p.multi_battle1 == event_type::NONE) return line_up({event1}, false);
  line_up({p.multi_battle1, p.multi_battle2, p.multi_battle3, p.multi_battle4, p.multi_battle5}, true);
}

void event_battle::multi_battle_setting_script() {
  line_up({data1.multi_battle_script1, data1.multi_battle_script2, data1.multi_battle_script3,
           data1.multi_battle_script4, data1.multi_battle_script5},
          data1.multi_battle_script2 != event_type::NONE);
}

// Both arrays are cleared first, so that seats left empty hold no points from an earlier party.
// Slot 0 matters most: it names the group, fills the life gauge and is where the leader is looked
// for.
void event_battle::line_up(const party& members, bool plural) {
  enemy_live = {};
  enemy_hp = {};
  for (int slot = 0; slot < ENEMYMAX; ++slot) enemy_born(slot, members[slot]);
  data1.current_evname = data1.event_p[members[0]].name + (plural ? "たち" : "");
}

// Sets no hit points or strengths; the caller has to follow up with those.
void event_battle::seat_enemy(int i, event_type event1) {
  enemy_live[i] = true;
  enemy(i).disp_init();
  enemy(i).event1 = event1;
  enemy(i).event_p1 = data1.event_p[event1];
}

// Brings the slot to its full strength at the present enemy power, and answers its hit points.
int event_battle::arm_enemy(int i) {
  // Enemy power and the necklace are read afresh on each call, so calling again after either
  // changes gives new figures.
  const enemy_strength full = strength_of(enemy(i).event_p1, data1.enemy_power, player1.owns(item_type::ANCIENT_NECK));
  enemy(i).pt_atk = full.attack;
  enemy(i).pt_def = full.defence;
  if (i == 0) LIFEGAUGE_MAX = full.hp;
  return full.hp;
}

void event_battle::enemy_born(int i, event_type event1) {
  if (event1 == event_type::NONE) return enemy(i).disp_off();
  seat_enemy(i, event1);
  enemy_hp[i] = arm_enemy(i);
  // Such an enemy keeps its wounds between battles, in ev_buf of the current block, where 0 means
  // nothing is stored yet. With 200 at full strength and 120 stored it starts at 120, while
  // LIFEGAUGE_MAX stays 200 and the gauge opens partly empty.
  if (!enemy(i).event_p1.battle_hpsave) return;
  if (data1.current_block().ev_buf == 0) data1.set_current_block_evbuf(enemy_hp[i]);
  enemy_hp[i] = data1.current_block().ev_buf;
}

void event_battle::enemy_born_after() {
  seat_enemy(0, data1.current_event);
  // A single point is enough for check_enemy_live(). Attack and defence are not worked out here.
  enemy_hp[0] = 1;
  enemy_alot_max = 1;
}

// The opening script may have changed the enemy power.
void event_battle::enemy_power_reset() {
  // Hit points are refilled along with the strengths, so this belongs before the first blow.
  for (const int slot : live_slots()) enemy_hp[slot] = arm_enemy(slot);
}

// The party must be lined up beforehand, since its members are counted here. enemy_alot_max is
// both the ceiling for calling help and the size of the formation, so a battle that fills its
// ranks gets all the places from the start.
void event_battle::battle_init(event_type event1) {
  text_run.set(NOW_EVENT_P.attribute == attribute::BAD ? "にげる" : "もどる");
  ui_battle.set_active(true);
  lifegauge_onoff(false);
  disp_spells_left();
  run_cnt = data1.event_p[event1].battle_run;
  enemy_alot_max = fills_its_ranks(event1) ? ENEMYMAX : alot_of_enemy_alive();
  if (enemy_alot_max == 0) data1.log.error("マルチバトルの設定がおかしい");
  calc_battle_penalty();
}

// What the next start-up charges if the game is quit in mid-battle.
void event_battle::calc_battle_penalty() {
  // Adds up the listed attack values, not those scaled by enemy power: enemies of 10 and 15 make
  // 25.
  player1.battle_interrupt_penalty = 0;
  for (const int slot : live_slots()) player1.battle_interrupt_penalty += enemy(slot).event_p1.battle_atk;
}

// Uses the planned size rather than the number alive, so the others keep their places when one
// falls.
vec3 event_battle::set_enemy_pos(int n) const {
  return formation_position(data1.current_event, enemy_alot_max, n);
}

// Null when every slot is taken.
script_enemy* event_battle::call_in(event_type event1) {
  // The first free seat may be one that a fallen enemy has left. If none is free, find() returns
  // the end and the index equals ENEMYMAX.
  const int slot = static_cast<int>(std::ranges::find(enemy_live, false) - enemy_live.begin());
  if (slot == ENEMYMAX) return nullptr;
  enemy_born(slot, event1);
  return &placed_enemy(slot);
}

void event_battle::enemy_born_in_battle_mamono(float delay) {
  constexpr event_type devils[] = {event_type::DEVIL1, event_type::DEVIL2, event_type::DEVIL4};
  if (auto* devil = call_in(devils[data1.random.range(0, std::size(devils))])) devil->disp_born_in_battle(delay);
}

void event_battle::enemy_born_in_battle_touzoku() {
  if (auto* thief = call_in(event_type::TOUZOKU5)) thief->disp_born_in_battle_side();
}

void event_battle::enemy_born_in_battle_zombie() {
  if (auto* zombie = call_in(event_type::R07_ZOMBIE)) zombie->disp_born_in_battle_side();
}

void event_battle::enemy_born_in_battle_chitei() {
  if (auto* dweller = call_in(event_type::R12_CHITEI)) dweller->disp_born_in_battle_hole();
}

}  // namespace orvanta
