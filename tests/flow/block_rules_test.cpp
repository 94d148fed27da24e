/*
 * Checks the field rules that need no running game: which block a point falls on, how far a flood
 * spreads on its budget, and which ground picture a position has. Each test fills an area_data by
 * hand, calls the rule and compares the result. Floods draw on a seeded random source, so a run
 * can be repeated.
 */
#include "flow/look/block_rules.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "platform/base/random_source.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Changes the area in place and returns the opened blocks in order, cut at the first -1 of the
// list.
std::vector<int> flood(area_data& area, int start, float budget, int seed = 1) {
  random_source random(seed);
  const flood_list list = flood_open(area, start, budget, random);
  return {list.begin(), std::ranges::find(list, -1)};
}

TEST(block_rules, a_tap_finds_its_block_up_to_the_edges_of_the_field) {
  area_data area;
  // A dummy answers with the block in its ev_param, so a tap on 28 gives 27.
  area.block[28] = {.event1 = event_type::CHIKEI_DUMMY, .ev_param = 27};
  // Blocks are 80 wide and high, eight to a row, counted from the top left. The point (-240, 304)
  // is the first of column 1 and row 1, so 1 * 8 + 1 = 9.
  const struct {
    vec2 point;
    std::optional<int> block;
  } cases[] = {{{-320, 384}, 0}, {{319, 384}, 7},  {{320, 384}, {}},  {{-321, 0}, {}}, {{0, 385}, {}},
               {{-241, 305}, 0}, {{-240, 304}, 9}, {{319, -334}, 71}, {{0, -335}, {}}, {pos_vec(28), 27}};
  for (const auto& [point, block] : cases) EXPECT_EQ(tapped_block(area, point), block) << point.x << " " << point.y;
}

TEST(block_rules, a_flood_opens_as_many_blocks_as_its_budget_starts_paying_for) {
  // At jungle 1 the figures fit a price of 2: a budget of 9 falls to 7, 5, 3 and 1, and that last
  // 1 still opens a fifth block. A budget of 100 stops at 19 blocks.
  const struct {
    int jungle;
    float budget;
    std::size_t opened;
  } cases[] = {{0, 2, 2}, {0, 9, 9}, {1, 2, 1}, {1, 9, 5}, {2, 6, 2}, {2, 9, 3}, {0, 100, 19}};
  for (const auto& [jungle, budget, opened] : cases) {
    area_data area;
    area.jungle = jungle;
    const std::vector<int> blocks = flood(area, 35, budget);
    ASSERT_EQ(blocks.size(), opened) << jungle << " " << budget;
    EXPECT_EQ(blocks.front(), 35);
    for (int pos = 0; pos < block_count; ++pos) {
      EXPECT_EQ(area.block[pos].status == block_status::EVENT_FINISH, std::ranges::count(blocks, pos) == 1) << pos;
    }
  }
}

TEST(block_rules, a_flood_pays_extra_for_marks_and_stops_at_events_and_edges) {
  area_data corridor;
  // Walls off the second row, so the flood can only run along the top and its order is fixed. Six
  // plain blocks would fit the budget, but the two marks leave room for four.
  for (int pos = 8; pos < 16; ++pos) corridor.block[pos].event1 = event_type::DEVIL1;
  corridor.block[1].event1 = event_type::FOOT1;
  corridor.block[2].event1 = event_type::LAKE;
  EXPECT_THAT(flood(corridor, 0, 6), ElementsAre(0, 1, 2, 3));

  // Several seeds, because the result must not depend on the random order of spreading.
  for (int seed = 0; seed < 8; ++seed) {
    area_data corner;  // Block 16 follows 15 in the list, but lies on the far side of the field.
    corner.block[6].event1 = event_type::RUIN;
    corner.block[14].event1 = event_type::DEVIL1;
    corner.block[23].status = block_status::EVENT_FINISH;
    EXPECT_THAT(flood(corner, 15, 9, seed), UnorderedElementsAre(7, 15));
  }
}

TEST(block_rules, the_ground_picture_is_fixed_by_the_place) {
  std::vector<std::string> pictures;
  for (int pos = 0; pos < 6; ++pos) pictures.push_back(ground_picture(pos));
  EXPECT_THAT(pictures, ElementsAre("chip00", "chip00", "chip00", "chip03", "chip00", "chip01"));
}

}  // namespace
}  // namespace orvanta
