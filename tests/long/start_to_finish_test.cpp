// A new game played by touches alone on the shipped tables: the tutorial, the ten temples, the king's name, the ending
// and on into play, until all 48 treasures are won. make test plays the tutorial and the first temple. The whole road,
// on three seeds and start times, takes a minute or two for each:
//   ORVANTA_WHOLE_ROAD=1 build/long_tests --gtest_filter='*start_to_finish*'
// and ORVANTA_ROAD_TRACE=1 prints what the player does on the way.
#include <gmock/gmock.h>

#include <iostream>
#include <ranges>

#include "support/road_player.h"

namespace orvanta {
namespace {

using testing::IsEmpty;

void report(std::string_view stage, const road_player& player) {
  const road_player::tally& seen = player.seen();
  std::cout << fmt::format("{}: {} game hours, {} battles ({} lost), {} rests, {} travels, {} treasures\n", stage,
                           player.hours_played(), seen.battles, seen.defeats, seen.rests, seen.travels,
                           player.treasures());
}

TEST(start_to_finish, a_new_player_goes_through_the_tutorial_and_the_first_temple) {
  driver game;
  road_player player(game);
  ASSERT_TRUE(player.play_tutorial());
  EXPECT_THAT(take_faults(game), IsEmpty());
  ASSERT_TRUE(player.win_temple(event_type::CHIKEI_TEMPLE_BOOTS, item_type::ANCIENT_BOOTS));
  EXPECT_THAT(take_faults(game), IsEmpty());
  EXPECT_GT(player.seen().battles, 0) << "the temple's guards were not fought";
  report("the first temple", player);
}

struct road_start {
  std::int32_t seed;
  date_time time;
};

class start_to_finish_whole : public testing::TestWithParam<road_start> {
 protected:
  // The errors logged since the last call, but for the rumour search's own report that it found nothing to tell:
  // the game's rules log that one as an error, and the script that asked goes on with its words for no news (a frog
  // statue with no other statue near, for instance). Those are counted and shown instead.
  std::vector<std::string> faults(driver& game) {
    std::vector<std::string> rest;
    for (std::string& fault : take_faults(game)) {
      if (fault.starts_with("ボイス作成できず")) {
        ++empty_searches_;
      } else {
        rest.push_back(std::move(fault));
      }
    }
    return rest;
  }

  int empty_searches_ = 0;
};

TEST_P(start_to_finish_whole, takes_every_temple_crowns_the_king_and_plays_on) {
  if (!std::getenv("ORVANTA_WHOLE_ROAD")) GTEST_SKIP() << "set ORVANTA_WHOLE_ROAD=1 for the whole road";
  driver game({.time = GetParam().time, .seed = GetParam().seed});
  road_player player(game);
  ASSERT_TRUE(player.play_tutorial());
  using ev = event_type;
  using it = item_type;
  const std::pair<event_type, item_type> temples[] = {
      {ev::CHIKEI_TEMPLE_BOOTS, it::ANCIENT_BOOTS},   {ev::CHIKEI_TEMPLE_BOOK, it::ANCIENT_BOOK},
      {ev::CHIKEI_TEMPLE_SHIELD, it::SHIELD_ANCIENT}, {ev::CHIKEI_TEMPLE_SWORD, it::SWORD_ANCIENT},
      {ev::CHIKEI_TEMPLE_STICK, it::ANCIENT_STICK},   {ev::CHIKEI_TEMPLE_MIZUGAME, it::ANCIENT_KAME},
      {ev::CHIKEI_TEMPLE_NECK, it::ANCIENT_NECK},     {ev::CHIKEI_TEMPLE_RING, it::ANCIENT_RING},
      {ev::CHIKEI_TEMPLE_MASK, it::ANCIENT_MASK},     {ev::CHIKEI_TEMPLE_MEDAL, it::ANCIENT_MEDAL}};
  for (const auto& [temple, treasure] : temples) {
    ASSERT_TRUE(player.win_temple(temple, treasure)) << enum_name(temple);
    EXPECT_THAT(faults(game), IsEmpty());
    report(enum_name(temple), player);
  }
  ASSERT_TRUE(player.crown_the_king());
  EXPECT_THAT(faults(game), IsEmpty());
  EXPECT_TRUE(game.data1().player1.owns(item_type::ANCIENT_CROWN));
  EXPECT_EQ(game.data1().player1.kingname, "オルバ王");
  report("the crown", player);
  // And on into play: the king has more to say to his successor.
  ASSERT_TRUE(player.visit(event_type::CHIKEI_KING));
  EXPECT_EQ(game.data1().player1.progress, game_progress::PLAY);
  EXPECT_THAT(faults(game), IsEmpty());
  // Then after every other treasure: errands, trades, surveys and the rare visitors of the hours.
  const testing::AssertionResult all = player.hunt_everything(3'000'000);
  EXPECT_THAT(faults(game), IsEmpty());
  report("all the treasures", player);
  std::cout << fmt::format("  {} rumour searches found nothing to tell\n", empty_searches_);
  for (const std::string& fault : player.seen().faults | std::views::take(5))
    std::cout << "  logged at " << fault << "\n";
  EXPECT_TRUE(all);
  EXPECT_EQ(player.treasures(), 48);
}

INSTANTIATE_TEST_SUITE_P(three_starts, start_to_finish_whole,
                         testing::Values(road_start{1, *to_date_time({2026, 1, 1, 0, 30, 0})},
                                         road_start{7, *to_date_time({2026, 6, 14, 11, 59, 30})},
                                         road_start{20261229, *to_date_time({2027, 3, 3, 18, 5, 0})}),
                         [](const testing::TestParamInfo<road_start>& start) {
                           return fmt::format("seed_{}", start.param.seed);
                         });

}  // namespace
}  // namespace orvanta
