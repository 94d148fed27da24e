// What the shop's three pots can hold, and the rules for drawing and taking them.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "state/tables/item_type.h"

namespace orvanta {

class random_source;
struct player_status;

enum class boxtype { NONE, GOLD, EVILCOIN, MOVIE };

struct offered_item {
  item_type item = item_type::NONE;
  int val = 0;
};

struct shop_priset {
  static constexpr int most_items = 6;

  boxtype type = boxtype::NONE;
  int price = 0;
  std::string_view img;
  std::string_view name;
  std::string_view col16h;
  std::array<offered_item, most_items> items{};

  int item_count() const;
  // NONE for an offer that costs nothing.
  item_type currency() const;
};

// The slots are the advert pot, the gold pot and the dark pot.
inline constexpr int shop_slots = 3;
inline constexpr int advert_slot = 0;

std::span<const shop_priset> offers_of_slot(int slot);
const shop_priset& current_offer(const player_status& player, int slot);

// Fills every pot anew.
void draw_offers(player_status& player, random_source& random);

// The pot is still there, and the player has its price or there is an advert to watch.
bool can_take_pot(const player_status& player, int slot, bool advert_ready);

}  // namespace orvanta
