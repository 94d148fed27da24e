// The numbers of a battle, as plain functions of values.
#pragma once

#include <span>

#include "platform/base/geometry.h"
#include "state/tables/event_type.h"
#include "state/tables/item_type.h"

namespace orvanta {

class random_source;
struct event_parameter;
struct item_parameter;

inline constexpr int no_slot = -1;
inline constexpr int power_spell_bonus = 30;

// ---- The enemies

struct enemy_strength {
  int hp;
  int attack;
  int defence;

  bool operator==(const enemy_strength&) const = default;
};

// `power` is a percentage. The ancient necklace halves a ghost's attack and defence.
enemy_strength strength_of(const event_parameter& enemy, int power, bool has_necklace);

// Where a slot stands, under the figures' anchor, in a party of `size`.
vec3 formation_position(event_type battle, int size, int slot);

// When a leader falls, so do all the others.
bool is_leader(event_type enemy);
// Whether the party has room for five, however few it starts with.
bool fills_its_ranks(event_type battle);
// Whether this is a turn in which the enemies call for help, given room.
bool calls_for_help(event_type battle, int turn, bool leader_asleep);

// The live slot with the fewest hit points, the first of them on a tie; `no_slot` when none lives.
int weakest_enemy(std::span<const bool> live, std::span<const int> hp);
// For a weapon's further blows: a live slot at random, by preference one not hit yet; failing that, `current`.
int next_target(std::span<const bool> live, std::span<const bool> already_hit, int current, random_source& random);

// ---- The player's blows

// In percent.
int hit_rate(item_type weapon, attack_type attack, enemy_type target, bool has_necklace);
// Even a rate of 0 hits once in a hundred.
bool blow_hits(int rate, random_source& random);
// The player's own strength counts only with a weapon that is swung.
int blow_power(const item_parameter& weapon, attack_type attack, enemy_type target, int strength, int magic);
// A blow that lands always takes at least 1.
int blow_damage(int power, int enemy_defence, random_source& random);

// ---- The enemies' blows

bool enemy_misses(random_source& random);
int enemy_blow_damage(int attack, int defence, random_source& random);
// A parting blow is struck at a player who runs away. It misses less often and no shield counts.
bool parting_blow_misses(random_source& random);
int parting_blow_damage(int attack, int defence, float damage_factor);

// ---- Wear. `fragility` is the chance of taking it in full.

int weapon_wear(float fragility, random_source& random);
int shield_wear(int damage, float fragility, random_source& random);

}  // namespace orvanta
