/*
 * Pins down the arithmetic and the choices of the battle rules without starting the game. Rules
 * without chance are compared with exact numbers, and those that draw go through outcomes(), which
 * gathers the distinct results of many draws so that a whole range can be stated at once.
 * Parameter rows are built in place with just the fields that matter to the case.
 */
#include "events/battle/battle_rules.h"

#include <set>

#include <gmock/gmock.h>

#include "platform/base/random_source.h"
#include "state/tables/parameters.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using enum event_type;

// Every result that a rule gives over many draws.
template <class Rule>
std::set<int> outcomes(Rule rule) {
  // The seed is fixed, so every run sees the same draws. The set sorts its results, which is why
  // the expectations list them in rising order, false before true.
  random_source random(7);
  std::set<int> seen;
  for (int draw = 0; draw < 2000; ++draw) seen.insert(rule(random));
  return seen;
}

TEST(battle_rules, power_scales_an_enemy_and_the_necklace_halves_only_ghosts) {
  event_parameter foe{.battle_hp = 41, .battle_atk = 19, .battle_def = 7};
  // Percentages are cut, not rounded: 41 at 130 percent is 53.3 and gives 53, 19 gives 24 from
  // 24.7, and 7 gives 9 from 9.1.
  EXPECT_EQ(strength_of(foe, 130, true), (enemy_strength{53, 24, 9}));
  foe.enemytype = enemy_type::GHOST;
  EXPECT_EQ(strength_of(foe, 130, false), (enemy_strength{53, 24, 9}));
  // The necklace halves attack and defence, again cut to whole numbers (9 becomes 4), and leaves
  // the hit points alone.
  EXPECT_EQ(strength_of(foe, 130, true), (enemy_strength{53, 12, 4}));
}

TEST(battle_rules, ghosts_are_hard_to_hit_without_the_peach_sword_or_the_necklace) {
  EXPECT_EQ(hit_rate(item_type::SWORD1, attack_type::SWORD, enemy_type::GHOST, false), 30);
  EXPECT_EQ(hit_rate(item_type::SWORD1, attack_type::SWORD, enemy_type::GHOST, true), 95);
  EXPECT_EQ(hit_rate(item_type::SWORD_MOMO, attack_type::SWORD, enemy_type::GHOST, false), 100);
  EXPECT_EQ(hit_rate(item_type::NONE, attack_type::PUNCH, enemy_type::ROCK, true), 0);
  // A rate of 0 still lets a blow land now and then, while 100 never misses.
  EXPECT_THAT(outcomes([](auto& random) { return blow_hits(0, random); }), ElementsAre(false, true));
  EXPECT_THAT(outcomes([](auto& random) { return blow_hits(100, random); }), ElementsAre(true));
}

TEST(battle_rules, the_players_strength_counts_only_in_a_swung_blow) {
  const item_parameter weapon{.attack_p = 10, .atkrock_p = 20, .atkghost_p = 40};
  // The rock value 20 takes the place of the plain 10, then 5 and 30 are added. For the beam below
  // it is 40 and 30, with the 5 left out.
  EXPECT_EQ(blow_power(weapon, attack_type::HUMMER, enemy_type::ROCK, 5, 30), 55);
  EXPECT_EQ(blow_power(weapon, attack_type::BEAM, enemy_type::GHOST, 5, 30), 70);
  EXPECT_THAT(outcomes([](auto& random) { return blow_damage(20, 9, random); }), ElementsAre(17, 18, 19));
  // A defence far above the power does not bring the damage down to nothing.
  EXPECT_THAT(outcomes([](auto& random) { return blow_damage(2, 90, random); }), ElementsAre(1, 2, 3));
}

TEST(battle_rules, an_enemy_blow_never_heals) {
  EXPECT_THAT(outcomes([](auto& random) { return enemy_blow_damage(20, 5, random); }), ElementsAre(11, 12, 13));
  EXPECT_THAT(outcomes([](auto& random) { return enemy_blow_damage(10, 4, random); }), ElementsAre(1, 2, 3));
  // An overwhelming defence has its own small range, and it lies above the 1 to 3 that a defence
  // of 4 allows.
  EXPECT_THAT(outcomes([](auto& random) { return enemy_blow_damage(10, 99, random); }), ElementsAre(2, 3, 4));
  EXPECT_EQ(parting_blow_damage(15, 5, 1), 16);
  // The last argument scales the blow: 16 times 0.7 is 11.2, cut to 11.
  EXPECT_EQ(parting_blow_damage(15, 5, 0.7f), 11);
  EXPECT_EQ(parting_blow_damage(4, 4, 1), 0);
  EXPECT_EQ(parting_blow_damage(4, 40, 1), 1);
}

TEST(battle_rules, a_shield_wears_by_the_turns_damage) {
  // The pairs sit on both sides of the steps at 5, 10 and 20 damage. A factor of 0.5 sometimes
  // spares one point of wear, a factor of 1 never does.
  for (const auto& [damage, wear] : {std::pair{4, 1}, {5, 2}, {9, 2}, {10, 3}, {19, 3}, {20, 4}}) {
    EXPECT_THAT(outcomes([&](auto& random) { return shield_wear(damage, 0.5f, random); }), ElementsAre(wear - 1, wear));
    EXPECT_THAT(outcomes([&](auto& random) { return shield_wear(damage, 1, random); }), ElementsAre(wear));
  }
}

TEST(battle_rules, each_party_calls_for_help_on_its_own_turns) {
  const auto turns = [](event_type battle, bool asleep = false) {
    std::vector<int> calling;
    // Seventeen turns are enough for the patterns to come round: R12_CHITEI calls in 1, 3 and 5
    // and again eight turns later, in 9, 11 and 13.
    for (int turn = 1; turn <= 17; ++turn) {
      if (calls_for_help(battle, turn, asleep)) calling.push_back(turn);
    }
    return calling;
  };
  EXPECT_THAT(turns(CHIKEI_JASHIN2), ElementsAre(1, 5, 6, 10, 11, 12, 16, 17));
  EXPECT_THAT(turns(CHIKEI_TOUZOKU), ElementsAre(1, 4, 7, 10, 13, 16));
  EXPECT_THAT(turns(CHIKEI_TOUZOKU, true), ElementsAre());
  EXPECT_THAT(turns(R07_ZOMBIE), ElementsAre(4, 6, 10, 12, 14));
  EXPECT_THAT(turns(R12_CHITEI), ElementsAre(1, 3, 5, 9, 11, 13, 17));
  EXPECT_THAT(turns(DEVIL1), ElementsAre());
}

TEST(battle_rules, targets_are_always_live) {
  const bool live[] = {false, true, false, true, true};
  const bool nobody[5] = {};
  const int hp[] = {0, 9, 1, 4, 4};
  // Slot 2 has the fewest points but is not live, and slots 3 and 4 tie at 4, so the lower slot
  // wins.
  EXPECT_EQ(weakest_enemy(live, hp), 3);
  EXPECT_EQ(weakest_enemy(nobody, hp), no_slot);
  EXPECT_THAT(outcomes([&](auto& random) { return next_target(live, live, 0, random); }), ElementsAre(1, 3, 4));
  // With nobody left the target stays where it was.
  EXPECT_THAT(outcomes([&](auto& random) { return next_target(nobody, nobody, 2, random); }), ElementsAre(2));
}

}  // namespace
}  // namespace orvanta
