// What the player finds, uses up and pays, and what the holdings are worth.
#include <algorithm>

#include "state/data.h"

namespace orvanta {
namespace {

using enum item_type;

constexpr int health_of_a_treasure = 500;
constexpr int unlimited_holding = 999999;

// The slot of the area's found list that holds the item, else the first empty one; -1 when the list is full.
int found_slot(const area_data& area, item_type item) {
  auto slot = std::ranges::find(area.find_item, item);
  // The item itself is looked for first, so one already listed never takes a second slot when an
  // empty one comes earlier.
  if (slot == area.find_item.end()) slot = std::ranges::find(area.find_item, NONE);
  return slot == area.find_item.end() ? -1 : static_cast<int>(slot - area.find_item.begin());
}

// A full list drops the entry without a word, while the callers still change the holdings. When
// `adds_up` is false, an item already listed keeps its value.
void list_as_found(area_data& area, item_type item, int amount, bool adds_up) {
  const int slot = found_slot(area, item);
  if (slot < 0) return;
  if (area.find_item[slot] != item) {
    area.find_item[slot] = item;
    area.find_val[slot] = amount;
  } else if (adds_up) {
    area.find_val[slot] = saturated(std::int64_t{area.find_val[slot]} + amount);
  }
}

int holding_limit(limit_type limit) {
  switch (limit) {
    case limit_type::ITEM: return player_status::item_have_max();
    case limit_type::TREASURE: return 1;
    default: return unlimited_holding;
  }
}

}  // namespace

// Any rank or table change that bears on limits or weapon strength takes effect in item_max and
// item_p only once this has run.
void data::renew_parameter() {
  for (item_type item : enum_values<item_type>) player1.item_max[item] = holding_limit(item_p[item].limit);
  renew_treasure_weapons();
}

void data::renew_treasure_weapons() {
  const auto& rank = player1.treasure;
  // Rank 0, not owned, gives the sword 1 and the shield 3; rank 4 gives 5 and 11.
  item_p[SWORD_ANCIENT].durable_p = rank[SWORD_ANCIENT] + 1;
  item_p[SHIELD_ANCIENT].durable_p = 2 * rank[SHIELD_ANCIENT] + 3;

  item_parameter& sword = item_p[SWORD_DRAGON];
  // Rank 1 gives 120 and rank 4 gives 270.
  sword.attack_p = 50 * rank[SWORD_DRAGON] + 70;
  sword.atkrock_p = rank[SWORD_DRAGON];
  sword.atkghost_p = rank[SWORD_DRAGON];

  item_parameter& hammer = item_p[HUMMER_DRAGON];
  hammer.attack_p = 5 * rank[HUMMER_DRAGON] + 45;
  hammer.atkrock_p = 30 * rank[HUMMER_DRAGON] + 150;
  hammer.atkghost_p = 0;
}

void data::item_get_from_field(item_type item, int amount) {
  if (item_p[item].treasure_lv > 0) return treasure_get(item);

  list_as_found(current_area(), item, amount, true);
  // item_max starts at 0 in a fresh record, so it must be filled before this or the find is cut to
  // nothing. With 95 held and a limit of 99, a find of 10 leaves 99.
  player1.item_have[item] = std::min(player1.item_have[item] + amount, player1.item_max[item]);
  player1.item_got_flg[item] = true;
  log.trace("item get:{}", enum_name(item));
}

// A first find takes its rank from the item table; each later one adds 1, up to rank 4, and makes
// a used treasure ready again.
void data::treasure_get(item_type item) {
  if (item_p[item].treasure_lv <= 0) return;

  player1.item_have[item] = 1;
  player1.item_got_flg[item] = true;
  const int rank = player1.owns(item) ? player1.treasure[item] + 1 : item_p[item].treasure_lv;
  player1.treasure[item] = std::min(rank, player_status::highest_rank);
  player1.recent_treasure = item;
  // This comes after the rank is set, because a new treasure raises health_max(). With a tenth
  // treasure the ceiling is already 150 when the gain is cut to it.
  player1.health_add(health_of_a_treasure);
  list_as_found(current_area(), item, 1, false);
  renew_treasure_weapons();
}

// Bounded by most_held, not by item_max. The sum is taken in 64 bits so that a huge `val` cannot
// overflow, and a negative one takes away.
void data::item_plus(item_type item, int val) {
  if (item != NONE) player1.item_have[item] = saturated(std::int64_t{player1.item_have[item]} + val);
  renew_parameter();
}

void data::item_consume(item_type item) {
  myitem_dec(item);
  // A radar cannot go on running once its last item is used up.
  if (player1.item_have[item] == 0 && player1.radar_running == item) player1.radar_running = NONE;
}

void data::myitem_dec(item_type item) {
  if (player1.item_have[item] > 0) --player1.item_have[item];
}

// All or nothing: with 30 held and a price of 50, the 30 stay, and the caller is not told.
void data::pay(item_type currency, int val) {
  if (player1.item_have[currency] >= val) player1.item_have[currency] -= val;
  renew_parameter();
}

bool data::check_hint_new() const {
  constexpr int unread = 1;
  return std::ranges::count(player1.hint_have, unread) > 0;
}

void data::battle_penalty() {
  log.trace("バトルを中断したのでペナルティ:{}", player1.battle_interrupt_penalty);
  player1.health_add(-player1.battle_interrupt_penalty);
  // Cleared so that the same interruption is charged only once.
  player1.battle_interrupt_penalty = 0;
}

// The two ownership flags add up to 0, 1 or 2, so neither treasure gives no recovery and both give
// double.
int data::recover_of_animal_find() const {
  return animal_p[current_ev_param].recover * (player1.owns(ANIMAL_RING) + player1.owns(ANIMAL_CROWN));
}

// A treasure not owned has rank 0 and is worth 0. The clamp keeps the index inside the five
// factors, and the cast drops the fraction: a price of 5 at rank 2 gives 6.
int data::price_of_treasure(item_type item) const {
  constexpr float factor_by_rank[] = {0, 1, 1.3f, 1.6f, 2};
  const int rank = std::clamp(player1.treasure[item], 0, player_status::highest_rank);
  return static_cast<int>(item_p[item].price * factor_by_rank[rank]);
}

// Prices count in 万, and 10000 of them make one 億: 12345 reads 1億2345万G and 20000 reads 2億G. Zero
// is tested before the other cases, or it would read 0万G.
std::string data::total_gold_of_treasure() const {
  int total = 0;
  for (item_type item : enum_values<item_type>) total += price_of_treasure(item);

  const int oku = total / 10000;
  const int man = total % 10000;
  if (total == 0) return "0 G";
  if (oku == 0) return fmt::format("{}万G", man);
  if (man == 0) return fmt::format("{}億G", oku);
  return fmt::format("{}億{}万G", oku, man);
}

}  // namespace orvanta
