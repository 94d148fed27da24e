// The fixed shape of the kingdom: the grid of areas, their lands, and the grid of blocks within an area.
#pragma once

#include <array>
#include <span>
#include <string>

#include "state/tables/place_types.h"

namespace orvanta {

// An area is row × 14 + column, row 0 at the top.
inline constexpr int map_side = 14;
inline constexpr int area_count = map_side * map_side;

// A block is row × 8 + column, row 0 at the top.
inline constexpr int block_columns = 8;
inline constexpr int block_rows = 9;
inline constexpr int block_count = block_columns * block_rows;

// Where most landmarks are anchored, the volcanoes among them.
inline constexpr int central_landmark_block = 26;

// The event group of each area.
using group_map = std::array<int, area_count>;

// The area at that cell, or -1 off the map.
constexpr int area_at(int column, int row) {
  const bool on_map = column >= 0 && column < map_side && row >= 0 && row < map_side;
  return on_map ? row * map_side + column : -1;
}

// The block at that cell, or -1 off the field.
constexpr int block_at(int column, int row) {
  const bool on_field = column >= 0 && column < block_columns && row >= 0 && row < block_rows;
  return on_field ? row * block_columns + column : -1;
}

// A running number as an index in 0..count - 1.
constexpr int wrapped(int n, int count) {
  return (n % count + count) % count;
}

// "エリア1" for area 0: the player counts from 1.
std::string area_label(int area);

land_type land_of_area(int area);

// In ascending order; empty for NONE.
std::span<const int> areas_of_land(land_type land);

}  // namespace orvanta
