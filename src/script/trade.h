// What the shops of the scripts sell, what the factory makes, and the rules of buying, selling and crafting.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "state/tables/item_type.h"

namespace orvanta {

class data;
struct player_status;

struct sell_item_set {
  item_type item = item_type::NONE;
  int value = 0;  // The count sold.
  float mul = 1;  // On the item's usual price.
};

using shop_row = std::array<sell_item_set, 4>;

std::span<const shop_row> gold_shop_rows();
std::span<const shop_row> frog_shop_rows();
int price_of(const sell_item_set& offer, const data& data1);

struct material_need {
  item_type item = item_type::NONE;
  int count = 0;
};

struct factory_set {
  item_type item_tg;
  int val_tg;
  material_need sozai[3];
};

std::span<const factory_set> factory_recipes();
bool is_short_of(const material_need& need, const player_status& player);

// Whether that many more would pass the item's carry limit.
bool would_overfill(const player_status& player, item_type item, int count);
// Adds or takes without regard to limits. Parting with the last of an equipped weapon or shield empties its slot.
void change_holding(player_status& player, item_type item, std::int64_t change);

}  // namespace orvanta
