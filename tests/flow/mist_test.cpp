// The hourly mist show.
#include <gmock/gmock.h>

#include "flow/move/mist_bonus.h"
#include "platform/store/memory_save_store.h"
#include "support/travelling.h"

namespace orvanta {
namespace {

using enum item_type;
using testing::IsEmpty;

class mist_show : public testing::Test {
 protected:
  // Any fault still held when a test ends fails that test, even if its own checks passed.
  void TearDown() override { EXPECT_THAT(take_faults(*game), IsEmpty()); }

  // The first show's second bonus is eight plant radars.
  void expect_exactly_one_show() {
    ASSERT_TRUE(sit_through_mist(*game, "btn_bonus2"));
    // Gives a second show 300 frames in which to start. If one did, the mist flag or the saved
    // count of 1 below would give it away.
    game->step(300);
    const data& data1 = game->data1();
    EXPECT_FALSE(data1.flg_mist_active);
    EXPECT_EQ(game->scenes(), (std::vector<std::string>{"main", "mode_move"}));
    // A second driver on the same store sees what has been saved while the first still runs. Its
    // count, gift and renewal hour prove that the finished show was saved without the game having
    // to close.
    const driver restarted({.store = &store});
    const player_status& saved = restarted.data1().player1;
    EXPECT_EQ(saved.mist_count, 1);
    EXPECT_EQ(saved.item_have[RADAR_PLANT], 8);
    EXPECT_EQ(saved.hour_of_map_renew, data1.hour_of_game());
  }

  // The frames until the next button comes.
  int frames_of_page() {
    // The result is one more than the steps taken: 30 means that the button came after 29 steps. A
    // button that stays away ends the count at 999 instead of hanging the test.
    int frames = 1;
    for (; !game->can_press("btn_skip") && frames < 999; ++frames) game->step();
    return frames;
  }

  // Must stand before game: members are destroyed in reverse order, and the driver was given this
  // store's address.
  memory_save_store store;
  std::unique_ptr<driver> game = seasoned_game({.store = &store});
};

TEST_F(mist_show, comes_once_on_the_map) {
  ASSERT_TRUE(reach_map(*game));
  wind_clock_to_hour(*game);
  expect_exactly_one_show();
  EXPECT_TRUE(open_area_window(*game, game->data1().player1.area));
}

TEST_F(mist_show, comes_once_in_an_area) {
  ASSERT_TRUE(enter_area(*game));
  wind_clock_to_hour(*game);
  expect_exactly_one_show();
}

TEST_F(mist_show, waits_for_the_end_of_a_battle) {
  const data& data1 = game->data1();
  clear_area(*game);
  game->place(0, event_type::DEVIL1, 0);
  ASSERT_TRUE(enter_area(*game));
  tap_block(*game, 0);
  ASSERT_TRUE(tap_through_messages(*game, [&] { return game->can_press("btn_attack"); }));
  wind_clock_to_hour(*game);
  game->step(120);
  EXPECT_FALSE(data1.flg_mist_active);
  // The condition itself fights: each time it is asked, it tries the attack button, ignores a
  // refusal, and reports whether the mist has begun.
  ASSERT_TRUE(tap_through_messages(*game, [&] {
    game->press("btn_attack");
    return data1.flg_mist_active;
  }));
  EXPECT_FALSE(data1.battle_on_going || game->has_scene("event"));
  expect_exactly_one_show();
}

TEST_F(mist_show, comes_once_in_a_menu) {
  ASSERT_TRUE(reach_map(*game));
  ASSERT_TRUE(game->press("btn_voice"));
  game->step(30);
  wind_clock_to_hour(*game);
  expect_exactly_one_show();
}

TEST_F(mist_show, waits_for_the_area_window_and_the_walk_chosen_there_costs_nothing) {
  player_status& player = game->data1().player1;
  ASSERT_TRUE(reach_map(*game));
  ASSERT_TRUE(open_area_window(*game, player.area + 1));
  wind_clock_to_hour(*game);
  game->step(60);
  EXPECT_FALSE(game->data1().flg_mist_active);
  ASSERT_TRUE(game->press("btn_walk"));
  game->step(100);
  EXPECT_EQ(player.health, 100);
  expect_exactly_one_show();
}

TEST_F(mist_show, comes_once_for_all_the_hours_that_the_game_was_closed) {
  ASSERT_TRUE(reach_map(*game));
  game->set_focus(false);
  // The new driver is built before the old one is destroyed, so the clock can still be read from
  // the old game, but whatever is to be loaded must already be in the store. Taking the focus away
  // first saves it.
  game = std::make_unique<driver>(driver_options{.time = game->clock.now() + std::chrono::hours(3), .store = &store});
  expect_exactly_one_show();
}

TEST_F(mist_show, heals_mends_every_treasure_though_it_shows_six_and_withers_the_flowers) {
  player_status& player = game->data1().player1;
  const item_type broken[] = {ANCIENT_MASK, BOSS_BADGE, GOLEM_HEART, HUMMER_DRAGON, SHURIKEN, SWORD_DRAGON, FROG_HAT};
  for (const item_type item : broken) player.treasure[item] = 1;
  player.recent_treasure = SHURIKEN;
  player.item_have[FLOWERB] = 2;
  player.item_have[RAINLEAF] = 1;
  ASSERT_TRUE(reach_map(*game));
  wind_clock_to_hour(*game);
  // Set after the clock is wound, so the 70 expected below is 60 more than the health the show
  // starts from.
  player.health = 10;

  ASSERT_TRUE(game->step_until([&] { return game->can_press("btn_skip"); }));
  EXPECT_TRUE(game->shows_text(game->data1().item_p[SHURIKEN].dispname));
  // The 6 is the number of treasures shown, though seven were broken, which makes 30 + 10 * 6 = 90
  // frames for that page.
  for (const int frames : {30, 30 + 10 * 6, 20 + 10 * 2}) {
    ASSERT_TRUE(game->press("btn_skip"));
    EXPECT_EQ(frames_of_page(), frames);
  }
  EXPECT_EQ(player.health, 70);
  for (const item_type item : broken) EXPECT_EQ(player.item_have[item], 1);
  EXPECT_EQ(player.item_have[FLOWERB], 0);
  EXPECT_TRUE(sit_through_mist(*game));

  // The next show starts afresh, with all three bonuses to choose from.
  wind_clock_to_hour(*game);
  EXPECT_TRUE(sit_through_mist(*game, "btn_bonus1"));
  EXPECT_EQ(player.item_have[RADAR_ANCIENT], 8);
  EXPECT_EQ(player.item_have[RADAR_HUMAN], 8);
}

TEST(mist_offers, are_generous_until_the_twentieth_and_rarely_so_afterwards) {
  random_source random(1);
  const auto generous_in_1000 = [&](int mist_count) {
    int generous = 0;
    for (int i = 0; i < 1000; ++i) {
      const bonus_set first = offer_of_mist(mist_count, random)[0];
      generous += first.val >= 800 || first.item == FLOWERG;
    }
    return generous;
  };
  EXPECT_EQ(offer_of_mist(8, random)[0].item, RADAR_ANCIENT);
  EXPECT_EQ(generous_in_1000(9), 1000);
  EXPECT_EQ(generous_in_1000(19), 1000);
  // At a count of 20 about one first bonus in twenty is generous: 50 in 1000, with 25 to 75
  // accepted.
  EXPECT_NEAR(generous_in_1000(20), 50, 25);
}

}  // namespace
}  // namespace orvanta
