/*
 * Checks the shop's three pots, paid for with an advert, gold or coins, and the draw of the offers
 * behind them. open_shop sets a known stock and empties the player's hands; the tests then open a
 * pot, buy or cancel, and compare the items held. While a pot is open, stop_mist_start holds back
 * the mist, so every way out of a pot has to lower it again. The last test draws offers without
 * running the game.
 */
#include <set>

#include "menu_test.h"
#include "menus/shop/offers.h"
#include "support/travelling.h"

namespace orvanta {
namespace {

using enum item_type;

class shop_test : public menu_test {
 protected:
  // Two nuts for an advert; three each of two radars for 1000 gold; three swords for 40 coins.
  void open_shop() {
    // Marking the stock as that of the present hour keeps the shop from refilling its shelf over
    // the chosen offers.
    player().shop_hour = data1().hour_of_game();
    player().shop_item = {0, 2, 2};
    // This empties everything, gold and coins included, so a test must give its money after
    // open_shop.
    player().item_have = {};
    go("btn_shop");
  }

  void finish_exchange() { game->step(160); }
};

TEST_F(shop_test, each_pot_is_taken_once_and_stays_taken_after_a_restart) {
  open_shop();
  give(GOLD, 1000);
  give(COIN_EVIL, 100);
  for (const char* pot : {"btn_pot0", "btn_pot1", "btn_pot2"}) {
    // The position is noted while the pot is still there. After the purchase the bare place is
    // tapped, which must not open anything.
    const vec2 place = place_of(pot);
    go(pot);
    EXPECT_TRUE(data1().stop_mist_start);
    expect_texts_fit();
    go("btn_buy");
    finish_exchange();
    EXPECT_FALSE(data1().stop_mist_start);
    game->tap(place);
    EXPECT_FALSE(part("canvas_pickup").shown());
  }

  // The new game reads the same save store, so what it shows has been saved. Of 100 coins 40 were
  // spent, leaving 60; the 1000 gold are gone, so the expected count stays 0.
  start(std::make_unique<driver>(options()));
  decltype(player().item_have) expected{};
  expected[NUTS2] = 2;
  expected[RADAR_ITEM] = expected[RADAR_FAIRY] = expected[SWORD4] = 3;
  expected[COIN_EVIL] = 60;
  EXPECT_EQ(player().item_have, expected);
  go("btn_shop");
  for (const char* pot : {"btn_pot0", "btn_pot1", "btn_pot2"}) EXPECT_FALSE(game->can_press(pot));
}

TEST_F(shop_test, the_buy_button_stays_off_while_the_pot_cannot_be_had) {
  open_shop();
  // One short of each price, 1000 gold and 40 coins, and no advert to watch for the first pot.
  give(GOLD, 999);
  give(COIN_EVIL, 39);
  game->adverts.outcome.reset();
  for (const char* pot : {"btn_pot0", "btn_pot1", "btn_pot2"}) {
    go(pot);
    EXPECT_FALSE(game->can_press("btn_buy")) << pot;
    go("btn_cansel");
    EXPECT_FALSE(data1().stop_mist_start);
  }
}

TEST_F(shop_test, an_advert_that_was_not_watched_here_and_to_its_end_earns_nothing) {
  // A reward left standing from before the shop was opened must not pay for the pot.
  game->played().ads_cont1.success_ads_reward = true;
  open_shop();
  go("btn_pot0");
  for (const advert_result result : {advert_result::SKIPPED, advert_result::FAILED}) {
    game->adverts.outcome = result;
    go("btn_buy");
    EXPECT_EQ(player().item_have[NUTS2], 0);
    EXPECT_TRUE(game->can_press("btn_cansel"));
  }
}

TEST_F(shop_test, a_late_reward_goes_to_the_advert_pot_once_whichever_is_open) {
  open_shop();
  go("btn_pot1");
  for (int rewards = 0; rewards < 2; ++rewards) {
    // The reward is raised by hand while the gold pot is open. It must still bring the two nuts of
    // the advert pot, and the second round must add nothing.
    game->played().ads_cont1.success_ads_reward = true;
    finish_exchange();
    EXPECT_EQ(player().item_have[NUTS2], 2);
  }
  EXPECT_EQ(player().item_have[RADAR_ITEM], 0);
  EXPECT_TRUE(game->can_press("btn_pot1"));
}

TEST_F(shop_test, a_drag_opens_no_pot_and_leaving_an_open_one_releases_the_mist) {
  open_shop();
  game->drag(place_of("btn_pot1"), place_of("btn_pot1") + vec2{0, 40}, 10);
  game->step(60);
  EXPECT_FALSE(part("canvas_pickup").shown());

  go("btn_pot1");
  // The mode is changed directly, so the pot is left without its cancel button.
  data1().mode_next = gamemode::HINT;
  game->step(20);
  EXPECT_FALSE(data1().stop_mist_start);
}

TEST_F(shop_test, the_mist_waits_for_the_open_pot_and_the_next_hour_refills_the_shelf) {
  open_shop();
  // The clock starts at half past nine and a little time has passed, so a bit less than thirty
  // minutes are left in the hour.
  EXPECT_TRUE(game->shows_text("29分"));
  // The advert pot is marked as taken, so finding it on sale at the end shows that the shelf was
  // refilled.
  player().shop_done[advert_slot] = true;
  go("btn_pot1");
  wind_clock_to_hour(*game);
  // The hour is over, but the open pot keeps the mist waiting, and the countdown shows dots
  // instead of a time.
  game->step(120);
  EXPECT_FALSE(data1().flg_mist_active);
  EXPECT_TRUE(game->shows_text("・・・"));

  go("btn_cansel");
  ASSERT_TRUE(sit_through_mist(*game));
  go("btn_shop");
  EXPECT_EQ(player().shop_hour, data1().hour_of_game());
  EXPECT_TRUE(game->can_press("btn_pot0"));
}

// The counter of what a pot costs drops in where the countdown sits; a rim of the countdown left showing under it
// reads as a stray bar.
TEST_F(shop_test, the_price_counter_hides_the_countdown_whole_on_every_screen) {
  for (const screen_size screen : {screen_size{640, 1136}, screen_size{640, 1472}, screen_size{768, 1024}}) {
    start(seasoned_game(options(screen)));
    open_shop();
    go("btn_pot1");
    const handle<image> counter = part("panel_item").get<image>();
    const handle<image> countdown = part("plate_countdown").get<image>();
    ASSERT_TRUE(counter && countdown);
    ASSERT_TRUE(counter->self.shown() && countdown->self.shown());
    const rect over = counter->self.world_transform().bounds(counter->bounds());
    const rect under = countdown->self.world_transform().bounds(countdown->bounds());
    // Two opposite corners within the counter mean that the whole countdown lies within it.
    EXPECT_TRUE(over.contains(under.low) && over.contains(under.high))
        << screen.width << "x" << screen.height << ": the countdown reaches " << under.low.y << ".." << under.high.y
        << ", the counter " << over.low.y << ".." << over.high.y;
  }
}

TEST(offers, a_draw_reaches_every_offer_and_a_damaged_index_is_harmless) {
  player_status player;
  random_source random(1);
  // Offers are told apart by their address, so drawing one twice adds nothing to the set.
  std::set<const shop_priset*> drawn;
  for (int draws = 0; draws < 100; ++draws) {
    draw_offers(player, random);
    for (int slot = 0; slot < shop_slots; ++slot) drawn.insert(&current_offer(player, slot));
  }
  // The three slots have 4, 5 and 4 offers, 13 in all. The fixed seed makes the hundred draws the
  // same on each run.
  EXPECT_EQ(drawn.size(), 4u + 5 + 4);
  // An index far beyond the list must still give an offer that a draw can reach.
  player.shop_item[1] = 1'000'000;
  EXPECT_TRUE(drawn.contains(&current_offer(player, 1)));
}

}  // namespace
}  // namespace orvanta
