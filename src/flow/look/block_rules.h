// The rules of an area's field, apart from what shows them: where the blocks lie, what opening one costs, and how far
// a patch of empty blocks opens by itself.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/base/geometry.h"
#include "state/world/area_data.h"

namespace orvanta {

class data;
class random_source;

inline constexpr float block_side = 80;

inline constexpr float TOUCH_LIMIT_Y1 = 384;
inline constexpr float TOUCH_LIMIT_Y2 = -334;
inline constexpr float TOUCH_LIMIT_X1 = -320;
inline constexpr float TOUCH_LIMIT_X2 = 320;

// By jungle level: the health that opening a block takes, and what each block of a flood takes from its budget.
inline constexpr std::array hp_minus_jungle{1, 3, 5, 5, 5};
inline constexpr std::array continue_open_power{1.0f, 2.0f, 4.0f, 5.0f, 5.0f};

// The blocks that a flood opened, in their order; -1 after the last.
using flood_list = std::array<int, 20>;

// The block's centre. Later blocks lie in front, so that a landmark overlaps the row above it.
constexpr vec3 pos_vec(int pos) {
  const int column = pos % block_columns;
  const int row = pos / block_columns;
  return {TOUCH_LIMIT_X1 + (column + 0.5f) * block_side, TOUCH_LIMIT_Y1 - (row + 0.5f) * block_side, -pos};
}

// The block that a tap acts on: for any part of a landmark, its main block.
std::optional<int> tapped_block(const area_data& area, vec2 point);

// Opens the closed blocks around `start` that hold nothing but ground or a mark, until `budget` is spent.
flood_list flood_open(area_data& area, int start, float budget, random_source& random);

// The closed blocks of the current area that hide something good.
int closed_good_blocks(const data& data1);

// The names of the sprites.
std::string jungle_picture(int jungle);
std::string ground_picture(int pos);
std::string block_picture(const data& data1, int pos);

}  // namespace orvanta
