/*
 * Sorts the item table into the four pages of the item box by scanning every item in enum order
 * and keeping those that belong to the page asked for. One list holds only what the player has, so
 * it closes up around gaps; the other keeps a place for each treasure.
 */
#include "menus/item_box/item_pages.h"

#include "state/data.h"

namespace orvanta {
namespace {

constexpr int no_page = -1;

constexpr std::array<treasure_type, box_pages> treasure_kinds{treasure_type::KODAI, treasure_type::MORI,
                                                              treasure_type::HIGH, treasure_type::RARE};

int page_of(disp_type category) {
  using enum disp_type;
  switch (category) {
    case FOOD:
    case FLOWER:
    case PLANT: return 0;
    case WEAPON:
    case SHIELD: return 1;
    case COIN:
    case RADAR:
    case MAGIC:
    case BOOK: return 2;
    case ITEM:
    case KEY: return 3;
    case NONE: break;
  }
  // Matches none of the pages 0 to 3, so an item of category NONE is never listed.
  return no_page;
}

}  // namespace

std::vector<item_type> items_on_page(const data& data1, int page) {
  std::vector<item_type> listed;
  for (const item_type item : enum_values<item_type>) {
    const item_parameter& row = data1.item_p[item];
    // Items with a treasure level go by owns(), the rest by a count other than zero.
    const bool held = row.treasure_lv != 0 ? data1.player1.owns(item) : data1.player1.item_have[item] != 0;
    if (row.box && held && page_of(row.disptype) == page) listed.push_back(item);
  }
  return listed;
}

std::vector<item_type> treasures_on_page(const data& data1, int page) {
  std::vector<item_type> listed;
  for (const item_type item : enum_values<item_type>) {
    // at() throws for a page outside 0 to 3 instead of reading past the array.
    if (data1.item_p[item].treasure_type != treasure_kinds.at(page)) continue;
    listed.push_back(data1.player1.owns(item) ? item : item_type::NONE);
  }
  return listed;
}

}  // namespace orvanta
