// Which item lies in which slot of the item box.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "state/tables/item_type.h"

namespace orvanta {

class data;

inline constexpr int box_pages = 4;

inline constexpr std::array<std::string_view, box_pages> item_page_titles{"植物/薬", "武器/防具",
                                                                          "呪文/レーダー/コイン", "素材/カギ"};
inline constexpr std::array<std::string_view, box_pages> treasure_page_titles{"古代のお宝", "森のお宝", "むずいお宝",
                                                                              "レアなお宝"};

// What the player holds of the page's categories, in table order. A broken treasure still counts.
std::vector<item_type> items_on_page(const data& data1, int page);

// One entry for every treasure of the page's kind, in table order; NONE for one that is still to be found.
std::vector<item_type> treasures_on_page(const data& data1, int page);

}  // namespace orvanta
