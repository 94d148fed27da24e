/*
 * Checks what the player's strength, health, radar and prices come to for given treasures and
 * items, and how the calls on data1 change those holdings. Some tests write ranks and counts
 * straight into the player, which passes by the limits and leaves the item table as it was until
 * renew_parameter runs; others go through data1, which applies both. Time passes by advancing the
 * clock, so the healing and recharge tests rest on the order of the starting call, the advance and
 * the credit.
 */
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
  // ANCIENT_BOOK at rank 1 gives 0 by itself, as the next test shows, so this 2 comes from what is
  // held beside it.
  EXPECT_EQ(player().magic_level(), 2);
  EXPECT_EQ(player().radar_speed(), 25);
  player().radar_running = SRADAR_ITEM;
  EXPECT_EQ(player().radar_speed(), 6);
  player().health_add(-500);
  EXPECT_EQ(player().health, 0);

  // The values fit a doubling with each gift, starting at 1: six gifts give 2^5 = 32. Forty gifts
  // still give 64, the ceiling.
  for (const auto& [gifts, value] : {std::pair{0, 0}, {1, 1}, {6, 32}, {40, 64}}) {
    player().times_frog = gifts;
    EXPECT_EQ(player().coin_frog_value(), value);
  }
}

// Each bonus by the rank of the treasure that gives it, with the second treasure that adds to it.
TEST_F(player_test, treasures_and_flowers_change_the_rules) {
  // Clears all ranks before setting the given ones, so no expectation inherits treasures from the
  // one before. It returns the live player, not a copy, and leaves item_have alone.
  const auto owning = [this](std::initializer_list<std::pair<item_type, int>> ranks) -> const player_status& {
    player().treasure = {};
    for (const auto& [item, rank] : ranks) player().treasure[item] = rank;
    return player();
  };
  EXPECT_EQ(owning({}).recover_of_mist(), 60);
  EXPECT_EQ(owning({{ANCIENT_KAME, 2}, {LIFE_CANDLE, 1}}).recover_of_mist(), 170);
  EXPECT_EQ(owning({}).walk_dec_health(), 35);
  EXPECT_EQ(owning({{ANCIENT_STICK, 1}, {WHISTLE_GOLD, 1}}).walk_dec_health(), 25);
  EXPECT_EQ(owning({{ANCIENT_BOOK, 1}}).magic_level(), 0);
  // The level is one less than the rank of the book: 4 gives 3, and 1 gives 0 above.
  EXPECT_EQ(owning({{ANCIENT_BOOK, 4}}).magic_level(), 3);
  EXPECT_EQ(owning({}).empty_open_power(), 2);
  EXPECT_EQ(owning({{FROG_GLOVES, 4}, {GOLEM_HEART, 1}}).empty_open_power(), 9);
  EXPECT_EQ(owning({}).weapon_hard_break(), 1);
  EXPECT_FLOAT_EQ(owning({{ANCIENT_RING, 3}, {ZENCLOUD, 1}}).weapon_hard_break(), 0.75f);
  EXPECT_EQ(owning({{GLASS_GOURMET, 1}, {DISH_GOURMET, 1}}).food_recover_plus(), 10);
  // Each of the two takes 0.3 off the full damage of 1. The combined result is compared with a
  // tolerance because float arithmetic need not land exactly on 0.4f.
  EXPECT_FLOAT_EQ(owning({{UROKO_HANGYO, 1}, {SHURIKEN, 1}}).run_trap_damage_percent(), 0.4f);
  EXPECT_EQ(owning({{SHURIKEN, 1}}).run_trap_damage_percent(), 0.7f);
  EXPECT_EQ(owning({{DEVILEYE, 1}, {ANCIENT_MEDAL, 2}}).farsight_level(), 2);
  EXPECT_EQ(owning({}).radar_speed(), 40);
  EXPECT_EQ(owning({{FROG_HAT, 1}}).radar_speed(), 34);

  // The interval shrinks with each flower up to the fifth and then stays at 3 seconds, which the
  // case of 9 confirms.
  for (const auto& [held, seconds] : {std::pair{0, 20}, {1, 12}, {2, 9}, {3, 6}, {4, 4}, {5, 3}, {9, 3}}) {
    player().item_have[FLOWERH] = held;
    EXPECT_EQ(player().heal_interval(), seconds) << held;
  }
  EXPECT_EQ(player().multi_gold(), 1);
  player().item_have[FLOWERG] = 2;
  EXPECT_EQ(player().multi_gold(), 6);
}

TEST_F(player_test, the_dragon_and_ancient_weapons_grow_with_their_rank) {
  // References into the live table: after renew_parameter they show the new figures without a
  // second lookup.
  const item_parameter& sword = data1->item_p[SWORD_DRAGON];
  const item_parameter& hammer = data1->item_p[HUMMER_DRAGON];
  EXPECT_EQ(sword.attack_p, 70);
  for (item_type weapon : {SWORD_ANCIENT, SHIELD_ANCIENT, SWORD_DRAGON, HUMMER_DRAGON}) player().treasure[weapon] = 3;
  data1->renew_parameter();
  EXPECT_EQ(data1->item_p[SWORD_ANCIENT].durable_p, 4);
  EXPECT_EQ(data1->item_p[SHIELD_ANCIENT].durable_p, 9);
  // The sword's attack is 70 plus 50 for each rank, so rank 3 gives 70 + 150 = 220.
  EXPECT_EQ(std::tuple(sword.attack_p, sword.atkrock_p, sword.atkghost_p), std::tuple(220, 3, 3));
  EXPECT_EQ(std::tuple(hammer.attack_p, hammer.atkrock_p, hammer.atkghost_p), std::tuple(60, 240, 0));
  EXPECT_EQ(player().item_max[SWORD_DRAGON], 1);
  EXPECT_EQ(player().item_max[GOLD], 999999);
}

TEST_F(player_test, finds_add_up_in_the_list_and_stop_at_the_limit) {
  data1->item_get_from_field(NUTS1, 50);
  data1->item_get_from_field(NUTS1, 120);
  // Six finds of nine swords each still list a single sword, and the rank stops at 4, so the
  // attack is 70 + 4 * 50 = 270. The item table is brought up to date by the find itself.
  for (int i = 0; i < 6; ++i) data1->item_get_from_field(SWORD_DRAGON, 9);
  const area_data& here = data1->current_area();
  // The count held is cut to 99, while the area's list keeps the whole 50 + 120 = 170.
  EXPECT_EQ(player().item_have[NUTS1], 99);
  EXPECT_EQ(here.find_val[0], 170);
  EXPECT_EQ(here.find_val[1], 1);
  EXPECT_EQ(here.find_item[2], NONE);
  EXPECT_EQ(player().treasure[SWORD_DRAGON], 4);
  EXPECT_EQ(data1->item_p[SWORD_DRAGON].attack_p, 270);

  // Two slots are taken already, so RE_I22 lands in the last of 24. Later kinds are missing from
  // the list but still reach the player.
  for (item_type item = RE_I01; item <= RE_I30; item = enum_after(item, 1)) data1->item_get_from_field(item, 1);
  EXPECT_EQ(here.find_item.back(), RE_I22);
  EXPECT_EQ(player().item_have[RE_I30], 1);
}

// The load refuses any count beyond the most held, so the game itself never goes past it.
TEST_F(player_test, gifts_finds_and_withered_plants_stop_at_the_most_held) {
  constexpr int most = player_status::most_held;
  player().item_have[GOLD] = most - 10;
  data1->item_plus(GOLD, 1500);
  EXPECT_EQ(player().item_have[GOLD], most);
  // The limit holds on the negative side too: a debt stops at -most.
  player().item_have[GOLD] = -most + 10;
  data1->item_plus(GOLD, -1500);
  EXPECT_EQ(player().item_have[GOLD], -most);

  data1->item_get_from_field(GOLD, most - 1);
  data1->item_get_from_field(GOLD, most - 1);
  EXPECT_EQ(data1->current_area().find_val[0], most);

  player().item_have[FLOWER_SPOIL] = most - 1;
  player().item_have[MUSH1] = 5;
  data1->data_renew_in_mist();
  EXPECT_EQ(player().item_have[FLOWER_SPOIL], most);
}

TEST_F(player_test, paying_and_using_up_never_go_below_nothing) {
  data1->item_plus(GOLD, 10);
  // A price above the 10 held takes nothing at all, so paying 4 afterwards leaves 6.
  data1->gold_pay(11);
  data1->gold_pay(4);
  EXPECT_EQ(player().item_have[GOLD], 6);

  data1->item_plus(RADAR_ITEM, 2);
  player().radar_running = RADAR_ITEM;
  // One radar is left after this use, so it keeps running. It stops once none is left, and a
  // further use at zero leaves the count at 0.
  data1->item_consume(RADAR_ITEM);
  EXPECT_EQ(player().radar_running, RADAR_ITEM);
  data1->item_consume(RADAR_ITEM);
  data1->item_consume(RADAR_ITEM);
  EXPECT_EQ(player().radar_running, NONE);
  EXPECT_EQ(player().item_have[RADAR_ITEM], 0);
}

TEST_F(player_test, the_worth_of_the_treasures) {
  // Prices are in units of 万, and 10000 of them make one 億. Rank scales the price: rank 3 turns 10
  // into 16, and rank 4 doubles 10000 to 20000, written 2億. Fractions are dropped and an empty 万
  // part is left out.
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
  // The clock starts at half past, so 30 + 29 gives minute 59, and the hour is 227937 + 9 =
  // 227946. The 999 milliseconds must be cut off, not rounded up into the next hour.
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
  // Twenty seconds are one whole interval without flowers, yet health does not move in this call;
  // the point arrives with the next one.
  data1->hp_recovery(20);
  EXPECT_EQ(player().health, 10);
  data1->hp_recovery();
  EXPECT_EQ(player().health, 11);
}

TEST_F(player_test, an_absence_is_credited_up_to_an_hour) {
  begin_play();
  // Treasures raise the ceiling on health, and the 180 points gained below need that room.
  for (item_type item = ANCIENT_BOOTS; item <= PELSKA_PIC; item = enum_after(item, 1)) data1->treasure_get(item);
  // One point per 20 seconds, for at most 3600 seconds: 3600 / 20 = 180. A clock set back by an
  // hour gives nothing and takes nothing.
  for (const auto& [away, gain] : {std::pair<time_span, int>{20s, 1}, {-1h, 0}, {8h, 180}, {24h * 365 * 90, 180}}) {
    player().health = 0;
    data1->begin_absence();
    clock.advance(away);
    data1->hp_recovery_time_elapsed();
    EXPECT_EQ(player().health, gain);
  }

  // Nothing is carried over once health is full.
  player().health = player().health_max();
  player().remain_sec = 5;
  data1->begin_absence();
  clock.advance(30s);
  data1->hp_recovery_time_elapsed();
  EXPECT_EQ(player().health, player().health_max());
  EXPECT_EQ(player().remain_sec, 0);
}

TEST_F(player_test, an_absence_is_credited_exactly_once) {
  begin_play();
  player().health = 0;
  data1->save_player_status();
  clock.advance(200s);
  launch();
  // 200 seconds give 200 / 20 = 10 points. The second call finds the absence already spent and
  // must add nothing.
  data1->hp_recovery_time_elapsed();
  data1->hp_recovery_time_elapsed();
  EXPECT_EQ(player().health, 10);

  // Twice away, with no time reply in between.
  for (int i = 0; i < 2; ++i) {
    data1->save_player_status();
    // The second absence must not restart the count: both stretches of 100 seconds are due
    // together, which makes ten more points.
    data1->begin_absence();
    clock.advance(100s);
  }
  data1->hp_recovery_time_elapsed();
  EXPECT_EQ(player().health, 20);
}

TEST_F(player_test, the_boots_recharge_after_ten_minutes) {
  data1->treasure_get(ANCIENT_BOOTS);
  data1->using_boots();
  // Exactly ten minutes is still too early; the boots return only once more than that has passed.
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
