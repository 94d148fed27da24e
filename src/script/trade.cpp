/*
 * Keeps the fixed tables of the shops and the factory and answers questions about them. The row
 * functions hand out views of the constant tables, and price_of turns one offer into a total with
 * the item table of the shared state. is_short_of and would_overfill only read the player;
 * change_holding alone writes, and it asks neither of them, so a caller has to check before it
 * trades.
 */
#include "script/trade.h"

#include <algorithm>

#include "state/data.h"

namespace orvanta {
namespace {

using enum item_type;

// A third number multiplies the usual price and is 1 when left out: {NUTS1, 3, 3} sells three
// NUTS1 at three times their usual price.
constexpr shop_row gold_rows[] = {
    {{{RADAR_ITEM, 4}, {RADAR_PLANT, 4}, {RADAR_FAIRY, 4}, {RADAR_ANCIENT, 4}}},
    {{{SWORD1, 3}, {SWORD2, 1}, {SHIELD2, 1}, {HUMMER1, 5}}},
    {{{MAGIC_FIR, 2}, {MAGIC_POW, 2}, {MAGIC_WIN, 2}, {MAGIC_SLP, 2}}},
    {{{KEY_SILVER, 1}, {KEY_SILVER, 1}, {KEY_SILVER, 1}, {KEY_SILVER, 1}}},
    {{{NUTS1, 2}, {NUTS2, 2}, {NUTS3, 1}, {MUSH2, 1}}},
    {{{SWORD_MOMO, 5}, {SHIELD3, 1}, {KEY_GOLD, 1}, {KEY_GOLD, 1}}},
    {{{NUTS1, 3}, {HUMMER2, 1}, {SWORD_MOMO, 5}, {RADAR_ANIMAL, 10}}},
    {{{NUTS2, 2}, {SLINGSHOT, 2}, {RADAR_HUMAN, 5}, {MAGIC_FIR, 5}}},
    {{{NUTS2, 2}, {SWORD3, 2}, {SHIELD1, 10}, {MAGIC_SLP, 5}}},
    {{{NUTS3, 1}, {SWORD2, 1}, {SHIELD2, 1}, {MAGIC_POW, 1}}},
    {{{KEY_SILVER, 1, 6}, {KEY_SILVER, 1, 6}, {KEY_GOLD, 1, 18}, {KEY_GOLD, 1, 18}}},
    {{{NUTS1, 3, 3}, {NUTS2, 1, 3}, {NUTS2, 1, 3}, {NUTS3, 1, 2}}},
    {{{SHIELD3, 5, 3}, {SWORD3, 5, 3}, {HUMMER1, 20, 3}, {HUMMER2, 5, 4}}},
    {{{MAGIC_WIN, 30, 2}, {MAGIC_SLP, 30, 2}, {MAGIC_FIR, 30, 2}, {KEY_RED, 1}}},
};

// The empty row still holds four offers, each of NONE with a count of 0, so price_of answers 0 for
// them.
constexpr shop_row frog_rows[] = {
    {{{POTION1, 1}, {POTION1, 1}, {FROGGUN, 2}, {BAZOOKA, 1}}},
    {},
};

// GOLD stands among the materials like any other item. Places left out of sozai stay NONE.
constexpr factory_set fc_tbl[] = {
    {SLINGSHOT, 2, {{GOLD, 100}, {SWORD1, 8}}},
    {SWORD2, 1, {{GOLD, 100}, {SWORD1, 4}}},
    {SWORD3, 1, {{GOLD, 100}, {SWORD1, 4}, {FAIRY_POWDER, 1}}},
    {SWORD4, 1, {{GOLD, 200}, {SWORD1, 8}, {ANCPOW, 1}}},
    {SHIELD2, 1, {{GOLD, 100}, {SHIELD1, 4}}},
    {SHIELD3, 1, {{GOLD, 200}, {SHIELD1, 8}, {ANCPOW, 1}}},
    {HUMMER2, 1, {{GOLD, 200}, {HUMMER1, 3}}},
    {MORNINGSTAR, 1, {{GOLD, 200}, {HUMMER1, 4}, {ANCPOW, 1}}},
    {MAGIC_SLP, 4, {{MAGIC_LEAF, 8}, {FAIRY_POWDER, 1}}},
    {MAGIC_WIN, 4, {{MAGIC_LEAF, 8}, {FAIRY_POWDER, 1}}},
    {MAGIC_POW, 4, {{MAGIC_LEAF, 8}, {FAIRY_POWDER, 1}}},
    {MAGIC_FIR, 4, {{MAGIC_LEAF, 8}, {FAIRY_POWDER, 1}}},
    {RADAR_PLANT, 4, {{MAGIC_LEAF, 2}, {ANCPOW, 4}}},
    {RADAR_ITEM, 4, {{MAGIC_LEAF, 2}, {ANCPOW, 4}}},
    {RADAR_FAIRY, 4, {{MAGIC_LEAF, 2}, {ANCPOW, 4}}},
    {RADAR_ANIMAL, 4, {{MAGIC_LEAF, 2}, {ANCPOW, 4}}},
    {RADAR_HUMAN, 4, {{MAGIC_LEAF, 2}, {ANCPOW, 4}}},
    {RADAR_ANCIENT, 4, {{MAGIC_LEAF, 2}, {ANCPOW, 4}}},
};

}  // namespace

std::span<const shop_row> gold_shop_rows() {
  return gold_rows;
}

std::span<const shop_row> frog_shop_rows() {
  return frog_rows;
}

int price_of(const sell_item_set& offer, const data& data1) {
  // Price and count are multiplied before mul is applied, and the cast cuts off any fraction last:
  // a price of 10 for {NUTS1, 3, 3} gives 30, then 90.
  return static_cast<int>(offer.mul * static_cast<float>(data1.item_p[offer.item].price * offer.value));
}

std::span<const factory_set> factory_recipes() {
  return fc_tbl;
}

bool is_short_of(const material_need& need, const player_status& player) {
  // An unused place is never short. Holding exactly the count is enough.
  return need.item != NONE && player.item_have[need.item] < need.count;
}

bool would_overfill(const player_status& player, item_type item, int count) {
  // Reaching the limit exactly is allowed: with 98 held and a limit of 99, one more fits and two
  // do not.
  return player.item_have[item] + count > player.item_max[item];
}

void change_holding(player_status& player, item_type item, std::int64_t change) {
  // The 64-bit change makes the sum 64-bit too, before saturated brings it back to a holding.
  player.item_have[item] = saturated(player.item_have[item] + change);
  if (player.item_have[item] > 0) return;
  if (player.equip1 == item) player.equip1 = NONE;
  if (player.equip2 == item) player.equip2 = NONE;
}

}  // namespace orvanta
