/*
 * Holds the fixed tables of pots and decides what each slot offers. draw_offers stores only a
 * place in the slot's table in the player's status, and current_offer turns that place back into
 * the offer. Prices and contents are therefore read from the tables each time, and can_take_pot
 * checks them against what the player holds.
 */
#include "menus/shop/offers.h"

#include <algorithm>

#include "platform/base/random_source.h"
#include "state/player/player_status.h"

namespace orvanta {
namespace {

using enum item_type;

constexpr std::string_view pot_blue = "#115BA6";
constexpr int draw_range = 32768;

constexpr shop_priset advert_pot(offered_item only) {
  return {boxtype::MOVIE, 0, "item111", "広告つぼ", pot_blue, {only}};
}

// A pot with one kind of item leaves second at NONE, which item_count skips.
constexpr shop_priset gold_pot(int price, offered_item first, offered_item second = {}) {
  return {boxtype::GOLD, price, "item110", "ゴールドつぼ", pot_blue, {first, second}};
}

constexpr shop_priset dark_pot(int price, offered_item first, offered_item second = {}) {
  return {boxtype::EVILCOIN, price, "item112", "闇のつぼ", pot_blue, {first, second}};
}

// Saves hold places in these tables: only ever append.
constexpr shop_priset tsubo_movie[] = {
    advert_pot({NUTS2, 2}),
    advert_pot({SWORD2, 2}),
    advert_pot({MAGIC_WIN, 2}),
    advert_pot({SHIELD1, 8}),
};

constexpr shop_priset tsubo_gold[] = {
    gold_pot(1600, {NUTS3, 1}),
    gold_pot(1000, {SLINGSHOT, 5}),
    gold_pot(1000, {RADAR_ITEM, 3}, {RADAR_FAIRY, 3}),
    gold_pot(1000, {RADAR_ANCIENT, 3}, {RADAR_PLANT, 3}),
    gold_pot(1000, {RADAR_HUMAN, 3}, {RADAR_ANIMAL, 3}),
};

constexpr shop_priset tsubo_dark[] = {
    dark_pot(20, {SMOKEBALL, 5}, {LIGHT_DEVIL, 5}),
    dark_pot(30, {MORNINGSTAR, 3}),
    dark_pot(40, {SWORD4, 3}),
    dark_pot(80, {MAGIC_FLY, 1}),
};

// The order gives the slot numbers; the advert table must stay at advert_slot, which is 0.
constexpr std::array<std::span<const shop_priset>, shop_slots> slot_tables{tsubo_movie, tsubo_gold, tsubo_dark};

}  // namespace

int shop_priset::item_count() const {
  // A pot with SMOKEBALL and LIGHT_DEVIL has four places at NONE, so 6 - 4 = 2. Callers take the
  // first places as the filled ones, so a table entry must leave no gap.
  return most_items - static_cast<int>(std::ranges::count(items, NONE, &offered_item::item));
}

item_type shop_priset::currency() const {
  if (type == boxtype::GOLD) return GOLD;
  return type == boxtype::EVILCOIN ? COIN_EVIL : NONE;
}

std::span<const shop_priset> offers_of_slot(int slot) {
  // at() throws for a slot outside 0 to 2.
  return slot_tables.at(slot);
}

// A damaged save may hold any index.
const shop_priset& current_offer(const player_status& player, int slot) {
  const auto offers = offers_of_slot(slot);
  // A stored 9 in the gold table of five reads place 4. The reference points into a constant table
  // and stays valid after a new draw.
  return offers[player.shop_item[slot] % offers.size()];
}

void draw_offers(player_status& player, random_source& random) {
  for (int slot = 0; slot < shop_slots; ++slot) {
    // A draw of 10007 in the gold table of five gives place 2, the pot with RADAR_ITEM and
    // RADAR_FAIRY.
    player.shop_item[slot] = random.range(0, draw_range) % static_cast<int>(offers_of_slot(slot).size());
    player.shop_done[slot] = false;
  }
}

bool can_take_pot(const player_status& player, int slot, bool advert_ready) {
  if (player.shop_done[slot]) return false;
  const shop_priset& offer = current_offer(player, slot);
  // An advert pot has no currency, so only the advert counts. For the others, holding exactly the
  // price is enough.
  return offer.type == boxtype::MOVIE ? advert_ready : player.item_have[offer.currency()] >= offer.price;
}

}  // namespace orvanta
