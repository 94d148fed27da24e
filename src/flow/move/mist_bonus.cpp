/*
 * Chooses the three bonuses from the number of the mist. Early mists read a fixed table in order,
 * while later ones draw one bonus from each of three lists, taken from either a generous or a lean
 * group. The random source is passed in by the caller, and no state is kept between calls.
 */
#include "flow/move/mist_bonus.h"

#include <span>

#include "platform/base/random_source.h"

namespace orvanta {
namespace {

using enum item_type;

constexpr bonus_offer place_radars{{{RADAR_ANCIENT, 8}, {RADAR_PLANT, 8}, {RADAR_ITEM, 8}}};
constexpr bonus_offer being_radars{{{RADAR_HUMAN, 8}, {RADAR_FAIRY, 8}, {RADAR_ANIMAL, 8}}};
constexpr bonus_offer bonus_pat[] = {
    place_radars,
    being_radars,
    {{{SWORD2, 3}, {HUMMER1, 8}, {MAGIC_WIN, 5}}},
    place_radars,
    {{{NUTS3, 1}, {HUMMER2, 3}, {SWORD_MOMO, 3}}},
    being_radars,
    {{{GOLD, 1500}, {MAGIC_FIR, 8}, {MAGIC_WIN, 8}}},
    place_radars,
};

// A repeated entry weighs the draw: 800 gold fills three of the six places, so it comes up about
// half the time.
constexpr bonus_set bonus1a[] = {{GOLD, 800}, {GOLD, 800}, {GOLD, 800}, {GOLD, 1000}, {GOLD, 1000}, {FLOWERG, 1}};
constexpr bonus_set bonus1b[] = {{SWORD2, 2}, {SWORD_MOMO, 3}, {HUMMER1, 8}, {HUMMER2, 2}, {SHIELD2, 2}};
constexpr bonus_set bonus1c[] = {{KEY_SILVER, 2},  {RADAR_ANIMAL, 5}, {RADAR_HUMAN, 5},
                                 {RADAR_FAIRY, 5}, {RADAR_PLANT, 5},  {RADAR_ITEM, 5}};
constexpr bonus_set bonus2a[] = {{GOLD, 100}, {GOLD, 100}, {GOLD, 200}, {KEY_SILVER, 1}};
constexpr bonus_set bonus2b[] = {{RADAR_ANIMAL, 2}, {RADAR_HUMAN, 2}, {RADAR_FAIRY, 2},
                                 {RADAR_PLANT, 2},  {RADAR_ITEM, 2},  {SWORD2, 1},
                                 {SLINGSHOT, 1},    {HUMMER1, 3},     {SHIELD2, 1}};
constexpr bonus_set bonus2c[] = {{MAGIC_FIR, 1}, {MAGIC_POW, 1}, {MAGIC_SLP, 1}, {MAGIC_WIN, 1}, {FLOWERH, 1},
                                 {FLOWERH, 1},   {NUTS1, 2},     {NUTS2, 1},     {NUTS2, 1}};

constexpr int first_lean_mist = 20;

// The list must not be empty, since its size is the divisor. A roll of 20 on a list of six picks
// entry 2.
bonus_set draw(std::span<const bonus_set> list, random_source& random) {
  return list[random.range(0, 1024) % list.size()];
}

}  // namespace

bonus_offer offer_of_mist(int mist_count, random_source& random) {
  // Counts start at 1, so mist 1 reads entry 0 and mist 8 entry 7. Any other count, 0 included,
  // goes on to the draw.
  if (mist_count >= 1 && mist_count <= std::ssize(bonus_pat)) return bonus_pat[mist_count - 1];
  const float generous_chance = mist_count < first_lean_mist ? 1 : 0.05f;
  // One bonus comes from each list, so the offer keeps its three kinds: the b list holds gear, for
  // instance, and never gold.
  if (random.real(0, 1) < generous_chance) return {draw(bonus1a, random), draw(bonus1b, random), draw(bonus1c, random)};
  return {draw(bonus2a, random), draw(bonus2b, random), draw(bonus2c, random)};
}

}  // namespace orvanta
