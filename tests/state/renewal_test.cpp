/*
 * Checks the hourly renewal of the map: where groups, events, the king and the rare event go, what
 * is kept from the hour before, and what happens to the player's plants and weapons. Most tests
 * use the small tables and renew at a chosen hour, by renew_at or by data_renew_in_mist directly.
 * One test runs the shipped tables for two days of game hours, because only those can show that
 * every group finds its place.
 */
#include <gtest/gtest.h>

#include "platform/device/folders.h"
#include "support/small_game.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;

class renewal_test : public testing::Test, public small_game {
 protected:
  // The difference may be negative, so this also goes back in time. The minutes within the hour
  // stay as they are.
  void renew_at(int hour) {
    clock.advance(std::chrono::hours{hour - data1->hour_of_game()});
    data1->data_renew_in_mist();
  }

  // Returns the first area whose group has this special place. The place must be on the map, since
  // nothing else ends the search.
  int area_of(special_area special) {
    int area = 0;
    while (data1->group_of_area(area).special != special) ++area;
    return area;
  }
};

// Every player shares these. The figures come from a separate program, not from this code.
TEST_F(renewal_test, the_hour_alone_decides_the_distribution) {
  const struct {
    int hour;
    std::uint32_t checksum;
    int king_area;
    int rare_event;
    int rare_area;
  } cases[] = {
      {227934, 2607411414u, 107, 223, 19}, {227935, 3233388868u, 107, 230, 171}, {227937, 2172656660u, 107, 238, 34},
      {227939, 2063721828u, 83, 222, 127}, {227940, 3886254706u, 83, 235, 33},   {227951, 731778744u, 121, 226, 58},
  };
  for (const auto& expected : cases) {
    // A different seed for each hour shows that the local random source has no part in the
    // distribution.
    random.seed(expected.hour * 7);
    renew_at(expected.hour);
    std::uint32_t checksum = 0;
    // Multiplying by 31 before each addition makes the sum depend on the order of the areas as
    // well as on their groups. Unsigned arithmetic wraps at 32 bits, so the figure is the same on
    // every platform.
    for (const area_data& area : data1->area) checksum = checksum * 31 + area.event_group;
    EXPECT_EQ(checksum, expected.checksum) << expected.hour;
    // The renewal also brings the player to the king's area.
    EXPECT_EQ(player().area, expected.king_area);
    EXPECT_EQ(to_int(player().rareevent), expected.rare_event);
    EXPECT_EQ(player().rareevent_area, expected.rare_area);
  }
  EXPECT_FALSE(logged_error());
}

TEST_F(renewal_test, only_changed_areas_and_the_rare_area_are_made_anew_unless_long_away) {
  // Six hours is the longest gap tested that still keeps areas; at seven everything is made anew.
  for (const int hours_later : {1, 6, 7}) {
    begin_play();
    // The visit sets flg_visit_renew, which a newly made area lacks. The flag therefore tells kept
    // areas from new ones below.
    for (area_data& area : data1->area) area.visit(1, "", "");
    const std::vector before(data1->area.begin(), data1->area.end());
    renew_at(data1->hour_of_game() + hours_later);
    for (int i = 0; i < area_count; ++i) {
      const bool kept =
          hours_later < 7 && before[i].event_group == data1->area[i].event_group && i != player().rareevent_area;
      EXPECT_EQ(data1->area[i].flg_visit_renew, kept) << hours_later << " " << i;
      if (!kept) continue;
      // Only a volcano changes, by the hour.
      area_data expected = before[i];
      const special_area special = data1->group_of_area(i).special;
      if (special == special_area::TEMPLE_DRAGONR || special == special_area::TEMPLE_DRAGONB) {
        // The eruption state follows the hour even in a kept area, so it is taken from the result
        // before the whole area is compared.
        expected.block[26].status = data1->area[i].block[26].status;
      }
      EXPECT_TRUE(data1->area[i] == expected) << hours_later << " " << i;
    }
    EXPECT_EQ(std::ranges::count(data1->area[player().rareevent_area].block, 6273, &block_data::vcid), 1);
  }
}

TEST_F(renewal_test, tables_without_room_are_logged_and_the_renewal_ends) {
  // Every group asks for the same land and brings 80 events, which is more than the map can
  // satisfy.
  for (event_group_data& group : data1->event_group) {
    group.land = land_type::MOON;
    group.special = &group == &data1->event_group[0] ? special_area::BLACKMARKET : special_area::HILL;
    group.evtable.assign(80, event_type::DEVIL1);
  }
  data1->event_p[event_type::CHIKEI_LIGHT].map_h = 5;
  // Not every period has a group that must be moved out of the way.
  for (int period = 0; period < 3; ++period) renew_at(first_hour + period * data::TIME_PERIOD);
  // In order: a group cannot be placed, there is nowhere to move one, the rare event, no free
  // block, and an event that sticks out.
  for (const char* fault : {"配置できない", "移動先がない", "レアイベント", "空いているブロックがない", "はみ出す"}) {
    EXPECT_TRUE(logged_error(fault)) << fault;
  }
  // A rare event without a place is marked by -1, while each group still ends up with an area
  // despite the errors.
  EXPECT_EQ(player().rareevent_area, -1);
  for (int group = 0; group < data::EVENTGROUPMAX; ++group) EXPECT_GE(data1->event_group2area(group), 0);
}

TEST_F(renewal_test, the_volcanoes_erupt_in_turn) {
  // Of two hours in a row one is odd and one even, so each volcano is seen both erupting and at
  // rest.
  for (const int hour : {first_hour, first_hour + 1}) {
    renew_at(hour);
    const auto erupts = [&](special_area volcano) {
      return data1->area[area_of(volcano)].block[26].status == block_status::FORBIDDEN;
    };
    EXPECT_EQ(erupts(special_area::TEMPLE_DRAGONB), hour % 2 == 1);
    EXPECT_EQ(erupts(special_area::TEMPLE_DRAGONR), hour % 2 == 0);
  }
}

TEST_F(renewal_test, plants_wither_treasures_mend_and_rumour_groups_age) {
  using enum item_type;
  player().item_have[FLOWERG] = 2;
  player().item_have[RAINLEAF] = 3;
  player().treasure[SWORD_DRAGON] = 1;
  // Each renewal moves the flags one place towards the end, puts true in front and drops the last:
  // the old first value, false, is found second afterwards.
  player().voice_filter_time = {false, true, false, true, true, true, false};
  player().times_frog = 4;
  data1->data_renew_in_mist();
  // All withered plants go into one pile: 2 + 3 = 5.
  EXPECT_EQ(player().item_have[FLOWER_SPOIL], 5);
  EXPECT_EQ(player().item_have[FLOWERG], 0);
  // The renewal hands back the weapon that the treasure rank entitles the player to, although none
  // was held.
  EXPECT_EQ(player().item_have[SWORD_DRAGON], 1);
  EXPECT_EQ(player().voice_filter_time, (std::array{true, false, true, false, true, true, true}));
  EXPECT_EQ(player().times_frog, 0);
}

TEST_F(renewal_test, far_sight_shows_the_next_goal_and_unmet_places) {
  player().marking[33] = player().marking[24] = true;
  player().treasure[item_type::ANCIENT_BOOTS] = 1;
  begin_play();
  EXPECT_EQ(player().farsight_king, data1->event_group2area(12));
  EXPECT_EQ(player().farsight_area[1], data1->event_group2area(52));
  EXPECT_EQ(player().farsight_area[6], -1);

  player().treasure[item_type::DEVILEYE] = 1;
  for (event_group_data& group : data1->event_group) group.farsight = "something";
  // The rank and the texts were changed by hand, so the far sight has to be worked out again
  // before it shows them.
  data1->set_area_farsight();
  ASSERT_GE(player().farsight_area[6], 0);
  EXPECT_LE(data::distance_2area(player().farsight_area[6], player().area), 2.5f);
  // One rank of DEVILEYE fills a single place, so the next slot stays at -1.
  EXPECT_EQ(player().farsight_area[7], -1);
}

// The rules leave it to the tables to give every group and every event a place, in every kind of hour.
TEST(shipped_kingdom, finds_room_for_everything_hour_after_hour) {
  // Declared before the logger, whose callback holds a reference to it and must not outlive it.
  std::vector<std::string> errors;
  logger log{[&](log_level level, std::string_view text) {
    if (level == log_level::error) errors.emplace_back(text);
  }};
  random_source random;
  simulated_clock clock{*to_date_time({2026, 1, 1, 9, 30})};
  memory_save_store store;
  const auto data1 =
      std::make_unique<data>(log, random, clock, store, tables_in_folder(executable_folder() + "/assets"), "device");
  data1->start_up();

  for (int hour = 0; hour < 2 * 24; ++hour) {
    data1->data_renew_in_mist();
    data1->player1.progress = game_progress::PLAY;
    for (int group = 0; group < data::EVENTGROUPMAX; ++group) {
      const int area = data1->event_group2area(group);
      // The assertion also guards the next lines, which use the area as an index.
      ASSERT_GE(area, 0) << group;
      const land_type land = data1->event_group[group].land;
      // A group with land NONE may lie anywhere; the others must lie in their own land.
      EXPECT_TRUE(land == land_type::NONE || land == land_of_area(area)) << group << " " << hour;
    }
    ASSERT_GE(data1->player1.rareevent_area, 0);
    EXPECT_EQ(std::ranges::count(data1->area[data1->player1.rareevent_area].block, 6273, &block_data::vcid), 1);
    clock.advance(1h);
  }
  // An event without a free block, or a group without a place in its land, is logged as an error.
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST(near_areas, stay_on_the_map_and_in_the_disc) {
  // The second number picks a cell of the square, row by row from 0. Cell 12 of 25 is the middle,
  // so area 15 gives itself.
  EXPECT_EQ(data::random_near5x5(15, 12), 15);
  EXPECT_EQ(data::random_near5x5(0, 12), -1);
  EXPECT_EQ(data::random_near5x5(104, 25), 104);
  // Cell 1 is two rows up and one column left. On a map 14 areas wide that is 104 - 2 * 14 - 1 =
  // 75.
  EXPECT_EQ(data::random_near5x5(104, 1), 75);
  // Area 27 ends its row, as 27 = 1 * 14 + 13, and cell 25 of 49 lies just right of the middle,
  // off the map.
  EXPECT_EQ(data::random_near7x7(27, 25), -1);
  // Area 6 is in the top row, and cell 35 of 81 lies one row above the middle, again off the map.
  EXPECT_EQ(data::random_near9x9(6, 35), -1);
  EXPECT_EQ(data::random_area_in_land(land_type::OWL, 21 + 6), 22);
  EXPECT_EQ(data::random_area_in_land(land_type::NONE, 0), -1);
}

}  // namespace
}  // namespace orvanta
