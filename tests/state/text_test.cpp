/*
 * Checks how data turns the keywords and marks in game texts into displayed text. The tests set
 * the game state that the keywords read, then compare the result. replace_text returns a new
 * string for one text, while replace_item_event_name rewrites the stored event and human texts in
 * place.
 */
#include <gtest/gtest.h>

#include "platform/text/markup.h"
#include "support/small_game.h"

namespace orvanta {
namespace {

class text_test : public testing::Test, public small_game {};

TEST_F(text_test, placeholders_and_colour_words) {
  begin_play();
  player().area = 0;
  data1->get_item2 = item_type::NUTS1;
  data1->current_item = item_type::NUTS2;
  // ITEMNAME2 follows get_item2, not current_item. Areas count from 0 but are shown from 1, hence
  // the + 1.
  const std::pair<std::string, std::string> cases[] = {
      {"a b", "a\u00A0b"},
      {"{a}「b」", "<color=#007313>a</color><color=#D99941>b</color>"},
      {"a}b」evname", "a}b」"},
      {"ITEMNAME2", "<color=#006635>NUTS1</color>を手に入れた\n<color=#665647>about NUTS1</color>"},
      {"item_max,PLAYER_LV,PLAYER_HPMAX", "99,1,100"},
      {"HINT_CURRENT", "<color=#008044>hint0</color>の古文書"},
      {"PNAME", "<color=#008044>かけだし冒険者</color>"},
      {"CURRENT_TEMPLE:TEMPLE_AREA", fmt::format("神殿30:エリア{}", data1->event_group2area(30) + 1)},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(data1->replace_text(text), shown);
  EXPECT_EQ(data::replace_for_voice("a b{c}dark_red"), "a\u00A0b<color=#007313>c</color>#8C0000");

  data1->event_group[30].name = "";
  // Goes before the TEMPLE_AREA text, so that the log is still free of the error which that
  // keyword raises.
  data1->replace_text("no temple is asked for");
  EXPECT_FALSE(logged_error());
  EXPECT_EQ(data1->replace_text("TEMPLE_AREA"), "TEMPLE_AREA");
  EXPECT_TRUE(logged_error("神殿が設定されてない"));
}

TEST_F(text_test, the_kings_name_is_shown_as_typed_however_often_a_text_is_replaced) {
  player().treasure[item_type::ANCIENT_CROWN] = 1;
  for (const std::string name :
       {"PLAYER_LV", "PNAME", "a b", "{「dark_red」}", "<size=99>", "</noparse>evname", "<noparse>", ""}) {
    player().kingname = name;
    const std::string once = data1->replace_text("PNAME{と}PNAME:PLAYER_LV");
    EXPECT_EQ(strip_markup(once), name + "と" + name + ":2");
    // A second pass must change nothing: a king named PLAYER_LV stays PLAYER_LV instead of turning
    // into 2.
    EXPECT_EQ(data1->replace_text(once), once);
  }
}

TEST_F(text_test, the_longest_member_name_wins_and_unknown_ones_stay) {
  std::string& text = data1->event_p[event_type::FAIRY].text;
  // ROCK is a member too, so ROCK_VOLCANO must be tried before it; EVENT_ROCKS below matches only
  // ROCK and keeps its S.
  text = "EVENT_ROCK_VOLCANO,EVENT_CHIKEI_THOUSE10,ITEM_SWROD1,ITEM_SWORD_GOD,CAPT_GOLD,ITEM_";
  data1->human_p[0].text = "EVENT_ROCKS,CAPT_GOLD";
  data1->replace_item_event_name();
  EXPECT_EQ(text,
            "<color=#005C97>ROCK_VOLCANO</color>,<color=#005C97>CHIKEI_THOUSE10</color>,ITEM_SWROD1,"
            "<color=item_name_color>SWORD_GOD</color>,<color=dark_brown>about GOLD</color>,ITEM_");
  EXPECT_EQ(data1->human_p[0].text, "<color=#005C97>ROCK</color>S,CAPT_GOLD");
}

}  // namespace
}  // namespace orvanta
