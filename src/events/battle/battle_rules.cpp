/*
 * Works out the numbers of a battle from its arguments and fixed tables, and keeps no state;
 * chance comes from the random_source passed in. A player's blow goes through hit_rate(),
 * blow_hits(), blow_power() and blow_damage() in that order, each fed by the one before or by the
 * same weapon and target. The enemies' blows, the wear on equipment, the calls for help, the
 * choice of target and the places on screen are separate rules. The upper bound of range() is
 * excluded throughout.
 */
#include "events/battle/battle_rules.h"

#include <algorithm>
#include <array>

#include "platform/base/random_source.h"
#include "state/tables/parameters.h"

namespace orvanta {
namespace {

using enum event_type;

// Added for ghosts only: a sword rises from 30 to 95 and a bare fist from 0 to 65. A bomb reaches
// 125, which simply can't miss.
constexpr int necklace_hit_bonus = 65;

constexpr int hit_rates[enum_count<attack_type>][enum_count<enemy_type>] = {
    // NORMAL, ROCK, GHOST
    {90, 0, 0},      // PUNCH
    {95, 100, 30},   // SWORD
    {60, 90, 0},     // HUMMER
    {85, 100, 30},   // SHOT
    {100, 100, 60},  // BOMB
    {95, 100, 30},   // BEAM
};

using turn_cycle = std::array<bool, 16>;
// Looked up by the turn number modulo 16, so turn 16 repeats turn 0. In this table help comes on
// turns 0, 1, 5, 6, 10, 11 and 12.
constexpr turn_cycle summon_table = {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0};
constexpr turn_cycle summon_table_zombie = {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0};
constexpr turn_cycle summon_table_chitei = {0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0};

using formation = vec2[5];
// The row is the size of the party and the column the slot: slot 1 of a pair stands at x = 80.
constexpr formation formation_by_size[] = {
    {},
    {},
    {{-80, 0}, {80, 0}},
    {{0, 5}, {-120, 0}, {120, 0}},
    {{-45, 0}, {135, 5}, {45, 2}, {-135, 10}},
    {{0, 10}, {-160, 10}, {160, 10}, {80, -10}, {-80, -10}},
};
constexpr formation idol_formation = {{0, 0}, {-160, 30}, {160, 30}, {100, -80}, {-100, -80}};
constexpr formation thieves_formation = {{0, 0}, {-200, -20}, {200, -20}, {170, -90}, {-170, -90}};

bool is_idol(event_type event) {
  return event == CHIKEI_JASHIN1 || event == CHIKEI_JASHIN2;
}

int scatter(random_source& random) {
  return random.range(1, 4);
}

}  // namespace

// Power is a percentage, and multiplying before dividing keeps the fraction until the end. The
// necklace halves a ghost's attack and defence but not its hit points: 15 attack at power 150
// gives 22, then 11.
enemy_strength strength_of(const event_parameter& enemy, int power, bool has_necklace) {
  const int divisor = enemy.enemytype == enemy_type::GHOST && has_necklace ? 2 : 1;
  return {.hp = enemy.battle_hp * power / 100,
          .attack = enemy.battle_atk * power / 100 / divisor,
          .defence = enemy.battle_def * power / 100 / divisor};
}

vec3 formation_position(event_type battle, int size, int slot) {
  if (is_idol(battle)) return {idol_formation[slot], 0};
  if (battle == CHIKEI_TOUZOKU) return {thieves_formation[slot], 0};
  return {formation_by_size[size][slot], 0};
}

bool is_leader(event_type enemy) {
  return is_idol(enemy) || enemy == CHIKEI_TOUZOKU;
}

// The zombie battle calls for help too but is left out here, so its calls only replace the fallen.
bool fills_its_ranks(event_type battle) {
  return is_leader(battle) || battle == R12_CHITEI;
}

bool calls_for_help(event_type battle, int turn, bool leader_asleep) {
  const std::size_t beat = turn % summon_table.size();
  if (is_idol(battle)) return summon_table[beat];
  // Thieves call on turns 1, 4, 7 and so on, and theirs is the only call that a sleeping leader
  // prevents.
  if (battle == CHIKEI_TOUZOKU) return !leader_asleep && turn % 3 == 1;
  if (battle == R07_ZOMBIE) return summon_table_zombie[beat];
  return battle == R12_CHITEI && summon_table_chitei[beat];
}

int weakest_enemy(std::span<const bool> live, std::span<const int> hp) {
  int weakest = no_slot;
  for (int slot = 0; slot < std::ssize(live); ++slot) {
    // The strict comparison lets the lowest slot win a tie.
    if (live[slot] && (weakest == no_slot || hp[slot] < hp[weakest])) weakest = slot;
  }
  return weakest;
}

// The first 10 draws turn down enemies already aimed at; the next 100 take anyone alive. The fixed
// limit guarantees an end even if nobody lives, and then the current target stands.
int next_target(std::span<const bool> live, std::span<const bool> already_hit, int current, random_source& random) {
  constexpr int choosy_draws = 10;
  constexpr int further_draws = 100;
  for (int draw = 0; draw < choosy_draws + further_draws; ++draw) {
    const int slot = random.range(0, static_cast<int>(live.size()));
    if (live[slot] && (draw >= choosy_draws || !already_hit[slot])) return slot;
  }
  return current;
}

int hit_rate(item_type weapon, attack_type attack, enemy_type target, bool has_necklace) {
  const int rate = hit_rates[to_int(attack)][to_int(target)];
  if (target != enemy_type::GHOST) return rate;
  if (weapon == item_type::SWORD_MOMO) return 100;
  return has_necklace ? rate + necklace_hit_bonus : rate;
}

bool blow_hits(int rate, random_source& random) {
  return random.range(0, 100) <= rate;
}

int blow_power(const item_parameter& weapon, attack_type attack, enemy_type target, int strength, int magic) {
  // Listed in the order of enemy_type. The player's strength helps only blows swung by hand, while
  // magic helps all: 20 attack with 15 strength gives 35 for a sword and 20 for a shot.
  const enum_array<enemy_type, int> against = {{weapon.attack_p, weapon.atkrock_p, weapon.atkghost_p}};
  const bool swung = is_between(attack, attack_type::PUNCH, attack_type::HUMMER);
  return against[target] + (swung ? strength : 0) + magic;
}

int blow_damage(int power, int enemy_defence, random_source& random) {
  // Power 30 against defence 25 leaves 18, as half of 25 rounds down to 12, and the scatter makes
  // it 19 to 21.
  return std::max(0, power - enemy_defence / 2) + scatter(random);
}

bool enemy_misses(random_source& random) {
  return random.range(0, 12) == 0;
}

int enemy_blow_damage(int attack, int defence, random_source& random) {
  // Attack 40 against defence 30 gives 17, then 18 to 20 with the scatter.
  const int base = attack - defence / 2 - 8;
  return (base < 0 ? 1 : base) + scatter(random);
}

bool parting_blow_misses(random_source& random) {
  return random.range(0, 16) == 0;
}

int parting_blow_damage(int attack, int defence, float damage_factor) {
  // Half as strong again as the listed attack, with no scatter. Attack 40 and defence 30 give 41;
  // a factor of 0.5 makes that 20, the fraction being cut off.
  const int damage = static_cast<int>(damage_factor * static_cast<float>(attack * 3 / 2 - defence / 2 - 4));
  return damage < 0 ? 1 : damage;
}

int weapon_wear(float fragility, random_source& random) {
  return random.real(0, 1) <= fragility ? 1 : 0;
}

int shield_wear(int damage, float fragility, random_source& random) {
  // Damage of 12 costs 3 points, or 2 when the roll spares the shield; below 5 it costs 1 or
  // nothing.
  const int wear = damage >= 20 ? 4 : damage >= 10 ? 3 : damage >= 5 ? 2 : 1;
  return random.real(0, 1) <= fragility ? wear : wear - 1;
}

}  // namespace orvanta
