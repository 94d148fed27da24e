/*
 * Checks how an area is filled with blocks, from landmarks and guards to animals and people, and
 * how hints, lists of open events and hidden contents are derived from them. Most tests set up
 * event group 3, generate an area that points to it and look at the blocks that result. They work
 * on the shared `data1`, so within a test each generation also sees the player's progress and
 * finished events left by the steps before. Positions run eight to a row: one less is the block to
 * the left, eight less the block above.
 */
#include <gtest/gtest.h>

#include "support/small_game.h"

namespace orvanta {
namespace {

using enum event_type;

class blocks_test : public testing::Test, public small_game {
 protected:
  // Must be the area the game starts in, because one test changes blocks through `blocks()` and
  // expects current_area() to list them.
  static constexpr int here = 104;

  // Points the area at group 3 through `fieldmap` and builds its blocks. The event table is
  // replaced on each call, so leaving out `events` clears the list of the call before.
  void generate(special_area special, std::vector<event_type> events = {}) {
    data1->event_group[3].special = special;
    data1->event_group[3].evtable = std::move(events);
    data1->fieldmap[here] = 3;
    data1->make_block_data(here, true);
  }

  auto& blocks() { return data1->area[here].block; }
  int count(event_type event) { return std::ranges::count(blocks(), event, &block_data::event1); }
  // Finds the block made from entry k of group 3, whose number is 3 * 32 + k: entry 2 has 98. The
  // entry must have been placed, as the result of the search is used unchecked.
  block_data listed(int k) { return *std::ranges::find(blocks(), 3 * 32 + k, &block_data::vcid); }

  // Overwrites block 0 as a whole, so fields not named here return to their defaults, then has the
  // contents of the area worked out again.
  block_data_tmp contents(event_type event, int param) {
    blocks()[0] = {.event1 = event, .ev_param = param};
    data1->make_block_tmp(here);
    return data1->block_tmp[here][0];
  }
};

TEST_F(blocks_test, each_family_of_places_gets_its_own_landmark) {
  using place = special_area;
  // The number is the landmark's anchor block. The block to its right is a dummy whose parameter
  // leads back to the anchor: KING stands at 3, so block 4 holds 3.
  const std::tuple<place, event_type, int> cases[] = {
      {place::KING, CHIKEI_KING, 3},
      {place::BLACKMARKET, CHIKEI_LIGHT, 70},
      {place::LAKE2, CHIKEI_LAKE2, 26},
      {place::LAKE_EVIL, CHIKEI_LAKE4, 26},
      {place::TEMPLE_MASK, CHIKEI_TEMPLE_MASK, 2},
      {place::TEMPLE_DRAGONB, CHIKEI_DRAGONB, 26},
      {place::TEMPLE_FROG2, CHIKEI_FROG2, 26},
      {place::TREEHOUSE10, CHIKEI_THOUSE10, 26},
      {place::HOUSE_DOCTOR, CHIKEI_DOCTOR, 26},
      {place::HILL_MAJO, CHIKEI_HILL_MAJO, 26},
      {place::TOMB_SP, CHIKEI_TOMB_SP, 3},
      {place::JASHIN2, CHIKEI_JASHIN2, 27},
  };
  for (const auto& [special, landmark, anchor] : cases) {
    generate(special);
    EXPECT_EQ(blocks()[anchor].event1, landmark) << enum_name(special);
    EXPECT_EQ(blocks()[anchor + 1].event1, CHIKEI_DUMMY);
    EXPECT_EQ(blocks()[anchor + 1].ev_param, anchor);
  }
}

TEST_F(blocks_test, what_stands_around_a_landmark_follows_the_player) {
  generate(special_area::KING);
  EXPECT_EQ(count(BOX_TUTO7), 1);
  player().progress = game_progress::PLAY;
  generate(special_area::KING);
  EXPECT_EQ(count(BOX_TUTO7), 0);

  generate(special_area::TEMPLE_MASK);
  EXPECT_EQ(count(GUARD5) + count(GUARD1), 2);
  EXPECT_TRUE(data1->check_ancient_guard_live());
  // Once the temple's event counts as cleared, generating it again must leave no living guard.
  player().event_clear_plus(CHIKEI_TEMPLE_MASK, 1);
  generate(special_area::TEMPLE_MASK);
  EXPECT_FALSE(data1->check_ancient_guard_live());

  // A guard stands at its post, or one block to the left, up, or both.
  generate(special_area::TEMPLE_SWORD);
  for (const auto& [guard, post] : {std::pair{GUARD1, 25}, {GUARD2, 30}, {GUARD3, 44}}) {
    // A missing guard gives the index one past the last block, which matches no post and fails the
    // check.
    const int at = static_cast<int>(std::ranges::find(blocks(), guard, &block_data::event1) - blocks().begin());
    EXPECT_TRUE(at == post || at == post - 1 || at == post - 8 || at == post - 9) << enum_name(guard) << " " << at;
  }

  // A guard whose block, moved or not, is taken stays away.
  for (int pos : {16, 17, 24, 25}) blocks()[pos] = {.status = block_status::EVENT_FINISH, .event1 = LAKE};
  for (int i = 0; i < 8; ++i) data1->set_event_one(here, GUARD4, 25, false, true);
  EXPECT_EQ(count(GUARD4), 0);
  EXPECT_EQ(blocks()[25], (block_data{.status = block_status::EVENT_FINISH, .event1 = LAKE}));

  generate(special_area::TOMB_SP);
  EXPECT_EQ(count(TOMB_EVIL), 5);
  EXPECT_TRUE(data1->check_ghost_live());
  player().set_event_finish_forever(TOMB_EVIL);
  generate(special_area::TOMB_NML);
  // Four TOMB_EVIL blocks are there, yet no ghost counts as living, so blocks with that event are
  // not enough for the check.
  EXPECT_EQ(count(TOMB_EVIL), 4);
  EXPECT_FALSE(data1->check_ghost_live());
}

TEST_F(blocks_test, a_plain_area_gets_the_rocks_and_lakes_of_its_land_and_a_few_open_plain_blocks) {
  data1->event_group[3].special = special_area::NONE;
  data1->event_group[3].evtable = {DEVIL1, BOXCOM1, DEVIL1};
  // Rocks and lakes are fixed numbers for each area, while the number of open blocks may vary, so
  // that is only held between 1 and 10.
  for (const auto& [area_num, rocks, lakes] : {std::tuple{0, 6, 0}, {104, 0, 1}, {195, 4, 3}}) {
    data1->fieldmap[area_num] = 3;
    data1->make_block_data(area_num, true);
    const auto& made = data1->area[area_num].block;
    EXPECT_EQ(std::ranges::count(made, ROCK, &block_data::event1), rocks) << area_num;
    EXPECT_EQ(std::ranges::count(made, LAKE, &block_data::event1), lakes) << area_num;
    int opened = 0;
    for (const block_data& block : made) {
      if (block.status != block_status::EVENT_FINISH) continue;
      ++opened;
      EXPECT_EQ(data1->event_p[block.event1].attribute, attribute::NONE) << enum_name(block.event1);
    }
    EXPECT_GE(opened, 1);
    EXPECT_LE(opened, 10);
  }
  EXPECT_EQ(data1->area[104].jungle, 0);  // the sun's land is never overgrown
}

TEST_F(blocks_test, animals_and_people_become_numbered_blocks) {
  data1->human_p[2].start_block_status = block_status::EVENT_ENABLE;
  // The order matters, as an entry's index goes into its number and parameter. ANIM05 and ANIMAL
  // both become ANIMAL blocks, SHOP_KEY and HU_SHOP both HUMAN blocks; the parameter tells them
  // apart.
  generate(special_area::NONE, {ANIM05, ANIMAL, SHOP_KEY, HU_SHOP, BOXCOM1});
  EXPECT_EQ(listed(0), (block_data{block_status::CLOSE, ANIMAL, 4, 0, 96}));
  // Integer arithmetic from left to right: 116 * 118 is 13688, divided by 7 gives 1955, and the
  // remainder by 20 is 15. The box in entry 4 skips the last step and gets 2057.
  EXPECT_EQ(listed(1).ev_param, 116 * 118 / 7 % 20);
  EXPECT_EQ(listed(2), (block_data{block_status::EVENT_ENABLE, HUMAN, 2, 0, 98}));
  EXPECT_EQ(listed(3).ev_param, 1);
  EXPECT_EQ(listed(4).ev_param, 119 * 121 / 7);
  EXPECT_EQ(data1->number_from_human(HU_SHOP, 5), 3);
}

TEST_F(blocks_test, a_camp_lies_open_in_its_square_but_for_the_gold_chest) {
  // With the chest these make 24 events, just enough for the four rows of six blocks checked
  // below.
  std::vector<event_type> events(23, FAIRY);
  events.push_back(BOXCOM3);
  generate(special_area::CAMP1, events);
  for (int row = 3; row <= 6; ++row) {
    for (int column = 1; column <= 6; ++column) {
      const block_data& block = blocks()[block_at(column, row)];
      EXPECT_EQ(block.status, block.event1 == FAIRY ? block_status::EVENT_ENABLE : block_status::CLOSE);
    }
  }
  EXPECT_EQ(count(FAIRY), 23);
  EXPECT_EQ(blocks()[block_at(0, 4)].status, block_status::EVENT_FINISH);
  EXPECT_EQ(blocks()[block_at(0, 8)].status, block_status::CLOSE);
}

TEST_F(blocks_test, hints_count_edge_neighbours_without_wrapping) {
  // Block 9 touches boxes at 1 and 8 and a devil at 10, hence two feet and one skull. Block 23
  // ends its row and 24 begins the next, so they are not neighbours. Block 52 has devils on all
  // four sides and is expected to show no hint.
  for (int pos : {1, 8, 23}) blocks()[pos].event1 = BOXCOM1;
  for (int pos : {10, 44, 51, 53, 60}) blocks()[pos].event1 = DEVIL1;
  data1->set_hint(here);
  EXPECT_EQ(blocks()[9].event1, FT2SC1);
  EXPECT_EQ(blocks()[0].event1, FOOT2);
  EXPECT_EQ(blocks()[43].event1, SCULL2);
  EXPECT_EQ(blocks()[24].event1, NONE);
  EXPECT_EQ(blocks()[52].event1, NONE);
}

TEST_F(blocks_test, the_area_lists_its_open_events_until_the_blocks_change) {
  area_data& area = data1->current_area();
  area.visit(1, "", "");
  for (block_data& block : blocks()) block.event1 = BOXCOM1;
  // Changing a block by its position leaves the list as it was. Changing the current block brings
  // it up to date, so block 5 then comes first and block 9 second.
  data1->set_block_status(5, block_status::EVENT_ENABLE);
  EXPECT_EQ(area.find_event[0], NONE);
  data1->block_pos = 9;
  data1->set_current_block_status(block_status::EVENT_FINISH);
  EXPECT_EQ(area.find_event_status[1], block_status::EVENT_FINISH);
  EXPECT_EQ(area.find_event[2], NONE);

  // Opens far more blocks than the steps above, so that the list is filled to its last slot.
  for (block_data& block : blocks()) block.status = block_status::EVENT_ENABLE;
  data1->add_event_find();
  area.visit(2, "", "");
  EXPECT_EQ(area.find_event.back(), BOXCOM1);
  generate(special_area::NONE);
  area.visit(3, "", "");
  EXPECT_EQ(area.find_event[0], NONE);
}

TEST_F(blocks_test, hidden_contents_follow_the_event_and_its_parameter) {
  using item = item_type;
  using kind = voice_type;
  // Fields left out of a row take their defaults and are compared as well, so BOXGOLD1 must give
  // gold without a text or picture. An amount is shown only above one: "SWORD1x3", but plain
  // "NUTS3".
  const std::tuple<event_type, int, block_data_tmp> cases[] = {
      {BOXCOM1, 35, {item::SWORD1, 3, item::NONE, 0, kind::BOX, "<color=dark_green>SWORD1x3</color>", "", "item11", 1}},
      {BOXCOM3, 8, {item::JEWEL2, 5, item::POTION1, 3, kind::BOX, "金の箱", "", "chip20", 2}},
      {TREECOM, 12, {item::NUTS3, 1, item::NONE, 0, kind::PLANT, "<color=dark_green>NUTS3</color>", "", "item8", 2}},
      {ANIMAL,
       24,
       {item::RAINLEAF, 1, item::NONE, 0, kind::ANIMAL, "<color=dark_purple>animal24</color>", "", "paw24", 2}},
      {HUMAN, 2, {item::NONE, 0, item::NONE, 0, kind::HUMAN, "<color=dark_blue>person2</color>", "", "face2", 1}},
      {FROGZOU,
       0,
       {item::GOLD, 0, item::NONE, 0, kind::SPIRIT, "<color=event_name_color>FROGZOU</color>", "", "second144", 1}},
      {BOXGOLD1, 0, {item::GOLD, 7}},
      {R05_UFO, 0, {}},
  };
  for (const auto& [event, param, expected] : cases) EXPECT_EQ(contents(event, param), expected) << enum_name(event);

  // Parameter 10 holds an item and 11 holds none, and a landmark without items gives the empty
  // value.
  EXPECT_EQ(data::item_in_kura(CHIKEI_HILL_BIRD, 10), (kura_items{item::FROGGUN, 1}));
  EXPECT_EQ(data::item_in_kura(CHIKEI_HILL_BIRD, 11), kura_items{});
  EXPECT_EQ(data::item_in_kura(CHIKEI_HILL_MAJO, 0), kura_items{});
  EXPECT_EQ(data::item_in_tomb(6, 2), (kura_items{item::RADAR_HUMAN, 15}));
}

}  // namespace
}  // namespace orvanta
