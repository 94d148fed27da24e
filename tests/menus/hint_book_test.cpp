/*
 * Plays the hint book by touch and checks how its groups close up and fold, the mark on unread
 * hints, the scrolling and the fit of the texts. The tests write hint_have directly, open the book
 * with btn_hint, then read positions and visibility from the stage. A hint is known by its number,
 * which also names its row.
 */
#include "menu_test.h"
#include "platform/text/text.h"

namespace orvanta {
namespace {

class hint_book_test : public menu_test {
 protected:
  // The number of the n-th hint of a kind.
  int hint_of(hint_type kind, int n) {
    // The search has no end of its own, so the kind must have more than n hints. n counts from
    // zero: 1 finds the second.
    for (int hint = 0;; ++hint) {
      if (data1().hint_p.at(hint).type == kind && n-- == 0) return hint;
    }
  }
  static std::string row_of(int hint) { return "hint" + std::to_string(hint); }
};

TEST_F(hint_book_test, groups_close_up_and_fold_and_only_taps_count) {
  const int rule = hint_of(hint_type::RULE, 1);
  const int mori = hint_of(hint_type::MORI, 0);
  player().hint_have = {};
  player().hint_have[rule] = player().hint_have[mori] = 1;
  go("btn_hint");
  EXPECT_FALSE(part("panel_tech").shown());
  // The one rule row stands above this panel. Folding it away below lifts the panel by 80, from
  // -260 to -180.
  EXPECT_EQ(part("panel_mori").position.y, -260);

  // A drag that starts on the heading must leave the group open.
  game->drag(place_of("btn_rule"), place_of("btn_rule") - vec2{0, 60}, 10);
  game->step(60);
  EXPECT_TRUE(player().hint_rule_onoff);

  go("btn_rule");
  EXPECT_FALSE(player().hint_rule_onoff);
  EXPECT_FALSE(game->can_press(row_of(rule)));
  EXPECT_TRUE(game->can_press(row_of(mori)));
  EXPECT_EQ(part("panel_mori").position.y, -180);
}

TEST_F(hint_book_test, a_hint_loses_its_mark_once_read) {
  player().hint_have = {1};
  go("btn_hint");
  EXPECT_TRUE(part(row_of(0)).find("img_new").shown());
  go(row_of(0));
  EXPECT_EQ(part("title1").get<text>().markup(), data1().hint_p[0].title);
  go("btn_close");
  EXPECT_FALSE(part(row_of(0)).find("img_new").shown());
}

TEST_F(hint_book_test, the_last_row_clears_the_menu_row_and_the_book_reopens_there) {
  for (const screen_size screen : {screen_size{640, 1136}, screen_size{640, 1472}}) {
    start(seasoned_game(options(screen)));
    player().hint_have.fill(2);
    go("btn_hint");
    scroll_to_end();
    const std::string last = row_of(data::HINT_MAX - 1);
    const float y = place_of(last).y;
    EXPECT_NEAR(y - data1().pos_standard_under.y, 224, 1);
    for (const reachable_button& each : game->buttons()) {
      EXPECT_LT(each.centre.y, data1().pos_standard_top.y - 32) << each.name << " lies under the status bar";
    }
    // Leaving for the shop and coming back must keep the scroll position.
    go("btn_shop");
    go("btn_hint");
    EXPECT_NEAR(place_of(last).y, y, 1);
  }
}

TEST_F(hint_book_test, every_hint_fits_its_window) {
  go("btn_hint");
  // Each window is opened directly by number, so hints the player does not hold are checked too.
  for (int hint = 0; hint < data::HINT_MAX; ++hint) {
    data1().current_hint = hint;
    data1().sub_next = submode::HINT_VIEW;
    game->step(10);
    expect_texts_fit();
    ASSERT_TRUE(press_when_ready(*game, "btn_close"));
    game->step(2);
  }
}

}  // namespace
}  // namespace orvanta
