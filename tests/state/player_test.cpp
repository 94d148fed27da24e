#include <gtest/gtest.h>

#include "support/small_game.h"

namespace orvanta {
namespace {

using enum item_type;
using namespace std::chrono_literals;

class player_test : public testing::Test, public small_game {};

TEST_F(player_test, strength_and_title_grow_with_treasures) {
  EXPECT_EQ(player().playername(), "かけだし冒険者");
  for (item_type item : {ANCIENT_BOOTS, ANCIENT_MASK, FROG_HAT, ANCIENT_BOOK, MAJO_BOOK}) data1->treasure_get(item);
  data1->treasure_get(ANCIENT_MASK);
  player().item_have[FLOWERB] = 3;
  EXPECT_EQ(player().attack_point(), 28);
  EXPECT_EQ(player().health, 125);
  EXPECT_EQ(player().playername(), "ナイスな冒険者");
  EXPECT_EQ(player().magic_level(), 2);
  EXPECT_EQ(player().radar_speed(), 25);
  player().radar_running = SRADAR_ITEM;
  EXPECT_EQ(player().radar_speed(), 6);
  player().health_add(-500);
  EXPECT_EQ(player().health, 0);

  for (const auto& [gifts, value] : {std::pair{0, 0}, {1, 1}, {6, 32}, {40, 64}}) {
    player().times_frog = gifts;
    EXPECT_EQ(player().coin_frog_value(), value);
  }
}

TEST_F(player_test, finds_add_up_in_the_list_and_stop_at_the_limit) {
  data1->item_get_from_field(NUTS1, 50);
  data1->item_get_from_field(NUTS1, 120);
  for (int i = 0; i < 6; ++i) data1->item_get_from_field(SWORD_DRAGON, 9);
  const area_data& here = data1->current_area();
  EXPECT_EQ(player().item_have[NUTS1], 99);
  EXPECT_EQ(here.find_val[0], 170);
  EXPECT_EQ(here.find_val[1], 1);
  EXPECT_EQ(here.find_item[2], NONE);
  EXPECT_EQ(player().treasure[SWORD_DRAGON], 4);
  EXPECT_EQ(data1->item_p[SWORD_DRAGON].attack_p, 270);

  for (item_type item = RE_I01; item <= RE_I30; item = enum_after(item, 1)) data1->item_get_from_field(item, 1);
  EXPECT_EQ(here.find_item.back(), RE_I22);
  EXPECT_EQ(player().item_have[RE_I30], 1);
}

TEST_F(player_test, paying_and_using_up_never_go_below_nothing) {
  data1->item_plus(GOLD, 10);
  data1->gold_pay(11);
  data1->gold_pay(4);
  EXPECT_EQ(player().item_have[GOLD], 6);

  data1->item_plus(RADAR_ITEM, 2);
  player().radar_running = RADAR_ITEM;
  data1->item_consume(RADAR_ITEM);
  EXPECT_EQ(player().radar_running, RADAR_ITEM);
  data1->item_consume(RADAR_ITEM);
  data1->item_consume(RADAR_ITEM);
  EXPECT_EQ(player().radar_running, NONE);
  EXPECT_EQ(player().item_have[RADAR_ITEM], 0);
}

TEST_F(player_test, the_worth_of_the_treasures) {
  const std::tuple<int, int, const char*> cases[] = {
      {3, 0, "0 G"}, {3, 2, "3万G"}, {10, 3, "16万G"}, {10000, 4, "2億G"}, {12345, 1, "1億2345万G"}};
  for (const auto& [price, rank, text] : cases) {
    data1->item_p[BALLGOLD].price = price;
    player().treasure[BALLGOLD] = rank;
    EXPECT_EQ(data1->total_gold_of_treasure(), text);
  }
}

TEST_F(player_test, the_game_clock_is_the_device_clock_with_its_offset) {
  EXPECT_EQ(data1->hour_of_game(), 227937);
  data1->timediff_main = 9h + 29min + 59s + 999ms;
  EXPECT_EQ(data1->what_hours_ago(227937), 9);
  EXPECT_EQ(data1->minute_of_game(), 59);
  EXPECT_EQ(data1->scond_of_game(), 59);
  EXPECT_EQ(data1->second_of_game(), 227947 * 3600 - 1);
}

TEST_F(player_test, health_comes_back_only_in_play_and_outside_battle) {
  player().health = 10;
  data1->hp_recovery(100);
  begin_play();
  data1->battle_on_going = true;
  data1->hp_recovery(100);
  data1->battle_on_going = false;
  data1->hp_recovery(20);
  EXPECT_EQ(player().health, 10);
  data1->hp_recovery();
  EXPECT_EQ(player().health, 11);
}

TEST_F(player_test, an_absence_is_credited_up_to_an_hour) {
  begin_play();
  for (item_type item = ANCIENT_BOOTS; item <= PELSKA_PIC; item = enum_after(item, 1)) data1->treasure_get(item);
  for (const auto& [away, gain] : {std::pair<time_span, int>{20s, 1}, {-1h, 0}, {8h, 180}, {24h * 365 * 90, 180}}) {
    player().health = 0;
    data1->begin_absence();
    clock.advance(away);
    data1->hp_recovery_time_elapsed();
    EXPECT_EQ(player().health, gain);
  }
}

TEST_F(player_test, an_absence_is_credited_exactly_once) {
  begin_play();
  player().health = 0;
  data1->save_player_status();
  clock.advance(200s);
  launch();
  data1->hp_recovery_time_elapsed();
  data1->hp_recovery_time_elapsed();
  EXPECT_EQ(player().health, 10);

  // Twice away, with no time reply in between.
  for (int i = 0; i < 2; ++i) {
    data1->save_player_status();
    data1->begin_absence();
    clock.advance(100s);
  }
  data1->hp_recovery_time_elapsed();
  EXPECT_EQ(player().health, 20);
}

TEST_F(player_test, the_boots_recharge_after_ten_minutes) {
  data1->treasure_get(ANCIENT_BOOTS);
  data1->using_boots();
  clock.advance(10min);
  data1->check_using_boots();
  EXPECT_EQ(player().item_have[ANCIENT_BOOTS], 0);
  clock.advance(1s);
  data1->check_using_boots();
  EXPECT_EQ(player().item_have[ANCIENT_BOOTS], 1);
  EXPECT_EQ(data1->remain_time_of_using_boots(), 0s);
}

}  // namespace
}  // namespace orvanta
