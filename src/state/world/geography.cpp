/*
 * Tells which land an area lies in and which areas a land has. One table drawn like the map gives
 * the land of each cell, and the reverse lists are built from it at compile time, so the two
 * cannot disagree.
 */
#include "state/world/geography.h"

namespace orvanta {
namespace {

constexpr int land_map[area_count] = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,  //
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,  //
    0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1,  //
    3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1,  //
    3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1,  //
    3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5,  //
    3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5,  //
    6, 6, 6, 6, 6, 4, 4, 4, 4, 5, 5, 5, 5, 5,  //
    6, 6, 6, 6, 6, 4, 4, 4, 4, 5, 5, 5, 5, 5,  //
    6, 6, 6, 6, 6, 4, 4, 4, 8, 8, 9, 9, 9, 9,  //
    6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9,  //
    7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9,  //
    7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9,  //
    7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9,  //
};

struct area_list {
  std::array<int, 21> areas{};
  std::size_t size = 0;
};

// Scanning areas upwards keeps each list ascending. 21 is the largest land's size: a 22nd area
// would index past the array, which a constant expression may not do, so the build stops.
constexpr auto land_areas = [] {
  enum_array<land_type, area_list> lists{};
  for (int area = 0; area < area_count; ++area) {
    area_list& list = lists[static_cast<land_type>(land_map[area])];
    list.areas[list.size++] = area;
  }
  return lists;
}();

}  // namespace

std::string area_label(int area) {
  return "エリア" + std::to_string(area + 1);
}

land_type land_of_area(int area) {
  return static_cast<land_type>(land_map[area]);
}

std::span<const int> areas_of_land(land_type land) {
  // A value that is no land must not index the lists.
  if (!is_member(land)) return {};
  return std::span(land_areas[land].areas).first(land_areas[land].size);
}

}  // namespace orvanta
