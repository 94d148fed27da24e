/*
 * Checks the three pages of the player's sheet: the advice on the first, and the values and
 * pictures that follow from the things held on the others. The tests change what the player holds
 * with give, open the sheet with btn_data and compare its texts, while advice_for is also asked
 * directly.
 */
#include "menu_test.h"
#include "menus/player_sheet/advice.h"
#include "platform/text/text.h"

namespace orvanta {
namespace {

using enum item_type;
using testing::HasSubstr;

using player_sheet_test = menu_test;

// The order matters: giving each entry must change the advice, given all the entries before it.
constexpr item_type road_to_the_end[] = {ANCIENT_BOOTS, ANCIENT_BOOK, SHIELD_ANCIENT, SWORD_ANCIENT, ANCIENT_STICK,
                                         ANCIENT_KAME,  ANCIENT_NECK, ANCIENT_RING,   ANCIENT_MASK,  ANCIENT_MEDAL,
                                         ANCIENT_CROWN, ANIMALNOTE,   ANIMAL_RING,    WHISTLE_GOLD,  GLASS_GOURMET,
                                         FROG_GLOVES,   UROKO_HANGYO, FROG_HAT,       LIFE_CANDLE,   SWORD_DRAGON,
                                         HUMMER_DRAGON, BALLGOLD,     NECKLACE_PINK,  GOLEM_HEART,   MAJO_BOOK,
                                         DISH_GOURMET,  DEVILEYE,     ZENCLOUD,       ANIMAL_CROWN,  SHURIKEN};

TEST_F(player_sheet_test, each_goal_reached_brings_new_advice_that_fits_the_sheet) {
  std::string before;
  for (const item_type goal : road_to_the_end) {
    go("btn_data");
    const std::string advice = part("text_p1_advice").get<text>().shown_text();
    // The advice is read before the goal is given, so each pass checks the effect of the goal
    // before it. The last goal is checked after the loop.
    EXPECT_NE(advice, before) << enum_name(goal);
    before = advice;
    expect_texts_fit();
    go("btn_close");
    give(goal);
  }
  EXPECT_EQ(advice_for(player()), "やったね");

  // Only the count in hand goes to 0; the record of the treasure found stays. That is enough for
  // the sword, but the cloud below must still be in hand, or its advice returns.
  player().item_have[SWORD_ANCIENT] = 0;
  EXPECT_EQ(advice_for(player()), "やったね") << "a broken sword has still been found";
  player().item_have[ZENCLOUD] = 0;
  EXPECT_THAT(advice_for(player()), HasSubstr("仙人"));
}

TEST_F(player_sheet_test, the_pages_show_what_follows_from_the_things_held) {
  for (const item_type item : {ANCIENT_RING, ZENCLOUD, UROKO_HANGYO, SHURIKEN}) give(item);
  give(FLOWERB, 3);
  go("btn_data");
  EXPECT_THAT(part("text_p1").get<text>().markup(), testing::StartsWith("5\n120\n"));
  go("btn_page_plus");
  EXPECT_EQ(part("text_p2").get<text>().markup(), "20秒おき\n1倍\n190%");
  EXPECT_TRUE(part("p2flower_b").shown());
  EXPECT_FALSE(part("p2flower_h").shown());
  go("btn_page_plus");
  EXPECT_EQ(part("text_p3").get<text>().markup(), "+60\n0回\n2\n-15%\n35/area\n+0\n-60%\n40秒\n0か所");
  EXPECT_TRUE(part("p3tre_cloud").shown());
  EXPECT_FALSE(part("p3tre_kame").shown());
  expect_texts_fit();
}

TEST_F(player_sheet_test, turning_back_before_a_turn_has_ended_leaves_the_page_in_view) {
  go("btn_data");
  // One turn forward and two back, with no step between them, ask for a page before the first. The
  // first page must end up in place.
  for (const char* name : {"btn_page_plus", "btn_page_minus", "btn_page_minus"}) game->press(name);
  game->step(30);
  EXPECT_TRUE(part("page1").shown());
  EXPECT_EQ(part("page1").position.x, 0);
  EXPECT_FALSE(part("page2").shown());
}

}  // namespace
}  // namespace orvanta
