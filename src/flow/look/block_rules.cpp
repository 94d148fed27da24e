/*
 * Works out which block a tap means, opens patches of empty blocks and names the picture for each
 * block. Blocks are numbered row by row from the top left, so column and row come from the
 * remainder and quotient by block_columns. flood_open() changes the statuses in the caller's area
 * and returns the positions it opened; the other functions only read.
 */
#include "flow/look/block_rules.h"

#include <algorithm>

#include <fmt/core.h>

#include "state/data.h"

namespace orvanta {

namespace {

struct direction {
  int columns;
  int rows;
};

// Rows count downwards. The budget may run out partway, so the direction tried first decides
// whether a patch tends to stretch up and down or sideways.
constexpr std::array<direction, 4> downwards_first{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
constexpr std::array<direction, 4> rightwards_first{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

struct flood {
  area_data& area;
  random_source& random;
  float budget;
  flood_list opened{};
  int empty_open_cnt = 0;
  float empty_open_pow = 0;

  bool reaches(const block_data& block) const {
    // Stops one short of the array's size, so at least one -1 always remains as the end mark.
    const bool list_full = empty_open_cnt + 1 == static_cast<int>(opened.size());
    // The budget is tested before a block is paid for, so the last one may overspend it. With a
    // budget of 3 and a cost of 2, the total goes 0, 2, 4 and two blocks open. The event test
    // relies on the order of event_type up to LAKE.
    return block.status == block_status::CLOSE && block.event1 <= event_type::LAKE && empty_open_pow < budget &&
           !list_full;
  }

  void empty_open_check(int pos) {
    block_data& block = area.block[pos];
    if (!reaches(block)) return;
    // Marked before the neighbours are visited; otherwise two adjacent blocks would keep calling
    // each other.
    block.status = block_status::EVENT_FINISH;
    opened[empty_open_cnt++] = pos;
    empty_open_pow += continue_open_power[area.jungle];
    if (block.event1 != event_type::NONE) empty_open_pow += 1;

    for (const direction way : random.range(0, 2) == 1 ? downwards_first : rightwards_first) {
      const int neighbour = block_at(pos % block_columns + way.columns, pos / block_columns + way.rows);
      if (neighbour >= 0) empty_open_check(neighbour);
    }
  }
};

}  // namespace

std::optional<int> tapped_block(const area_data& area, vec2 point) {
  if (point.x < TOUCH_LIMIT_X1 || point.x > TOUCH_LIMIT_X2 || point.y > TOUCH_LIMIT_Y1 || point.y < TOUCH_LIMIT_Y2) {
    return std::nullopt;
  }
  // The point (0, 200) gives column 320 / 80 = 4 and row 184 / 80 = 2, rounded down. A point
  // exactly on the right limit gives column 8, so block_at() still has to be checked.
  const int pos = block_at(static_cast<int>((point.x - TOUCH_LIMIT_X1) / block_side),
                           static_cast<int>((TOUCH_LIMIT_Y1 - point.y) / block_side));
  if (pos < 0) return std::nullopt;
  const block_data& block = area.block[pos];
  // The other parts of a landmark keep the position of its main block in ev_param.
  return block.event1 == event_type::CHIKEI_DUMMY ? block.ev_param : pos;
}

flood_list flood_open(area_data& area, int start, float budget, random_source& random) {
  flood spreading{area, random, budget};
  spreading.opened.fill(-1);
  spreading.empty_open_check(start);
  return spreading.opened;
}

int closed_good_blocks(const data& data1) {
  return static_cast<int>(std::ranges::count_if(data1.current_area().block, [&](const block_data& block) {
    return block.status == block_status::CLOSE && data1.event_p[block.event1].attribute == attribute::GOOD;
  }));
}

std::string jungle_picture(int jungle) {
  return fmt::format("jungle{}", jungle + 1);
}

std::string ground_picture(int pos) {
  // Evaluated from left to right with whole numbers: for 7, 7 / 3 = 2, times 7 is 14, and the
  // remainder by 4 is 2, so chip02. It depends on the position alone, so a redraw never changes
  // the ground.
  return fmt::format("chip0{}", pos / 3 * pos % 4);
}

// The closed test comes first so that nothing hidden shows through. People and animals use their
// own icons whatever the open block's status; other events use one icon while enabled and another
// once finished.
std::string block_picture(const data& data1, int pos) {
  const block_data block = data1.block(pos);
  if (block.status == block_status::CLOSE) return jungle_picture(data1.current_area().jungle);
  if (block.event1 == event_type::HUMAN) return data1.human_p[block.ev_param].icon;
  if (block.event1 == event_type::ANIMAL) return data1.animal_p[block.ev_param].icon;
  const event_parameter& row = data1.event_p[block.event1];
  if (block.status == block_status::EVENT_ENABLE) return row.map_icon1;
  return block.event1 == event_type::NONE ? ground_picture(pos) : row.map_icon2;
}

}  // namespace orvanta
