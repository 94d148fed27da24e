/*
 * Checks the item box on the map, in an empty area and in battle: which things can be used where,
 * what using them costs, and how the lists, pages and notebook behave. The tests put things into
 * the player's hands with give, open the box, pick or use an item by touch, and compare the
 * player's state and the button's label with the item table. Expected sets come from the table by
 * use_type, so an item added there is tested as well. The box has to be open before an item is
 * picked.
 */
#include <set>

#include "menu_test.h"
#include "menus/panels/panel_hp.h"
#include "platform/text/text.h"
#include "support/rummaging.h"

namespace orvanta {
namespace {

using enum item_type;

class item_box_test : public menu_test {
 protected:
  // Reads the whole item table. An empty result counts as a failure, because the loops over it
  // would otherwise pass without checking anything.
  std::vector<item_type> items_used(use_type usetype) {
    std::vector<item_type> items;
    for (const item_type item : enum_values<item_type>) {
      if (data1().item_p[item].usetype == usetype) items.push_back(item);
    }
    EXPECT_FALSE(items.empty());
    return items;
  }

  // Needs an open box. It leaves through btn_back, so the list is in view again and the next item
  // can be picked at once.
  void expect_refused(item_type item, std::string_view label) {
    SCOPED_TRACE(enum_name(item));
    ASSERT_TRUE(pick_in_box(*game, item));
    EXPECT_EQ(part("text_use_btn").get<text>().markup(), label);
    EXPECT_FALSE(game->can_press("btn_use"));
    go("btn_back");
  }

  void enter_empty_area() {
    clear_area(*game);
    ASSERT_TRUE(enter_area(*game));
  }

  // Into a battle that waits for the player's move.
  void start_battle() {
    // The area is cleared first, so the enemy placed on this block is the one that the tap meets.
    constexpr int block = 27;
    enter_empty_area();
    player().health = player().health_max();
    game->place(block, event_type::DEVIL1, 0);
    tap_block(*game, block);
    ASSERT_TRUE(tap_through_messages(*game, [&] { return game->can_press("btn_item_box"); }));
    game->step(40);
  }
};

// The places from which the box is opened. SetUp brings the game to the chosen one before the test
// body runs.
enum class place { map, area, battle };

class item_box_at : public item_box_test, public testing::WithParamInterface<place> {
 protected:
  void SetUp() override {
    item_box_test::SetUp();
    if (GetParam() == place::area) enter_empty_area();
    // start_battle enters an empty area by itself, so the battle case does not need the line
    // above.
    if (GetParam() == place::battle) start_battle();
  }

  // The battle screen has its own button for the box, under a slightly different name.
  void open_box() { go(GetParam() == place::battle ? "btn_item_box" : "btn_itembox"); }
};

using item_box_at_peace = item_box_at;

INSTANTIATE_TEST_SUITE_P(, item_box_at, testing::Values(place::map, place::area, place::battle));
// The second name for the same fixture lets some tests run without the battle case. Food takes the
// turn there and closes the box, while the food test goes on using the open page.
INSTANTIATE_TEST_SUITE_P(, item_box_at_peace, testing::Values(place::map, place::area));

TEST_P(item_box_at_peace, every_food_heals_until_health_is_full) {
  give(GLASS_GOURMET);
  for (const item_type food : items_used(use_type::ANYTIME)) {
    SCOPED_TRACE(enum_name(food));
    give(food, 2);
    open_box();
    // Food is refused at full health, so the health is set to its maximum before the refusal is
    // checked.
    player().health = player().health_max();
    expect_refused(food, "体力は十分");

    player().health = 1;
    player().remain_sec = 0;
    ASSERT_TRUE(use_from_box(*game, food));
    // Healing starts from 1 and stops at the maximum. With a recover_p of 20 and a high enough
    // maximum, the result is 1 + 5 + 20 = 26.
    EXPECT_EQ(player().health, std::min(1 + 5 + data1().item_p[food].recover_p, player().health_max()));
    // The first helping may have filled the health, which would switch the button off before the
    // second one.
    player().health = 1;
    game->step(20);
    EXPECT_EQ(player().item_have[food], 1);

    // The page stays open while one is left, so the second helping needs no new pick. Using it up
    // leads back to the list.
    go("btn_use");
    EXPECT_EQ(player().item_have[food], 0);
    EXPECT_TRUE(game->can_press("btn_item_page_plus")) << "the last one returns to the list";
    go("btn_close");
  }
}

TEST_P(item_box_at, every_weapon_shield_and_radar_is_switched_on_and_off_without_being_spent) {
  struct kind {
    use_type usetype;
    // A reference into the player's state, so each check reads what the game has just written
    // there.
    item_type& slot;
    std::string_view off_label;
    std::string_view mark;
  };
  const kind kinds[] = {{use_type::EQUIP1, player().equip1, "そうびからはずす", "img_equip1"},
                        {use_type::EQUIP2, player().equip2, "そうびからはずす", "img_equip2"},
                        {use_type::RADAR, player().radar_running, "とめる", ""}};
  for (const auto& [usetype, slot, off_label, mark] : kinds) {
    const std::vector<item_type> items = items_used(usetype);
    for (const item_type item : items) give(item);
    open_box();
    for (const item_type item : items) {
      // Nothing is taken off between two items: each new one replaces the last in the same slot.
      // After the loop the last item is still on, and that is the one switched off below.
      ASSERT_TRUE(use_from_box(*game, item));
      EXPECT_EQ(slot, item);
      EXPECT_EQ(player().item_have[item], 1);
    }
    game->step(15);
    EXPECT_TRUE(mark.empty() || part(mark).shown());

    ASSERT_TRUE(pick_in_box(*game, items.back()));
    EXPECT_TRUE(game->shows_text(off_label));
    go("btn_use");
    EXPECT_EQ(slot, NONE);
    EXPECT_TRUE(mark.empty() || !part(mark).shown());
    go("btn_close");
  }
}

TEST_F(item_box_test, a_broken_treasure_is_listed_but_refused) {
  // A count of 0 still makes give record the treasure as found. That is how a broken treasure
  // looks: found, but none in hand.
  give(SWORD_ANCIENT, 0);
  go("btn_itembox");
  expect_refused(SWORD_ANCIENT, "こわれている");
}

TEST_F(item_box_test, the_notice_about_spells_stands_in_for_the_button_and_does_not_linger) {
  give(MAGIC_FIR);
  give(KEY_GOLD);
  go("btn_itembox");
  ASSERT_TRUE(pick_in_box(*game, MAGIC_FIR));
  EXPECT_TRUE(part("text_no_magic").shown());
  EXPECT_FALSE(part("btn_use").shown());
  go("btn_back");
  // A second item without a use button follows, to show that the notice belongs to the spell and
  // not to the missing button.
  ASSERT_TRUE(pick_in_box(*game, KEY_GOLD));
  EXPECT_FALSE(part("text_no_magic").shown());
  EXPECT_FALSE(part("btn_use").shown());
}

TEST_F(item_box_test, area_items_work_only_on_the_field_and_battle_items_not_there) {
  // The book is held in the tests that expect a button on spells. The test above gives a spell
  // without it and gets the notice instead.
  give(ANCIENT_BOOK);
  const auto area_items = items_used(use_type::LOOK);
  const auto battle_items = items_used(use_type::BATTLE);
  for (const auto& items : {area_items, battle_items}) {
    for (const item_type item : items) give(item);
    go("btn_itembox");
    for (const item_type item : items) expect_refused(item, "ここでは使えない");
    go("btn_close");
  }

  enter_empty_area();
  go("btn_itembox");
  for (const item_type item : battle_items) expect_refused(item, "ここでは使えない");
  go("btn_close");
  for (const item_type item : area_items) {
    // Using an area item closes the box, so it is opened anew for each one.
    go("btn_itembox");
    ASSERT_TRUE(use_from_box(*game, item));
    game->step(2);
    // MAGIC_WIN has a mode of its own, and every other area item is expected to lead to
    // USE_LIGHT_DEVIL.
    EXPECT_EQ(look_of(*game)->mode_now, item == MAGIC_WIN ? lookmode::USE_MAGIC_WIN : lookmode::USE_LIGHT_DEVIL);
    EXPECT_EQ(player().item_have[item], 0);
    EXPECT_FALSE(game->has_scene("sub_itembox"));
    // The field must come to rest before the next item, or the box could not be opened for it.
    ASSERT_TRUE(tap_through_messages(*game, [&] { return field_at_rest(*game); }));
  }
}

TEST_F(item_box_test, battle_items_and_food_take_the_turn_in_battle) {
  auto items = items_used(use_type::BATTLE);
  // Food is added to the battle items because it takes the turn too.
  std::ranges::copy(items_used(use_type::ANYTIME), std::back_inserter(items));
  for (const item_type item : items) {
    SCOPED_TRACE(enum_name(item));
    // Each item uses up the turn, so every one gets a fresh game and a fresh battle.
    start(seasoned_game());
    give(ANCIENT_BOOK);
    give(item, 2);
    start_battle();
    // Low enough for food to raise it, and a fixed mark for the last check: only food may leave
    // the health above 50.
    player().health = 50;
    const int spells = data1().remain_magic;
    go("btn_item_box");
    ASSERT_TRUE(use_from_box(*game, item));
    game->step(45);
    EXPECT_FALSE(game->has_scene("sub_itembox"));
    EXPECT_FALSE(game->can_press("btn_attack"));
    EXPECT_EQ(player().item_have[item], 1);
    // The comparison counts as 1 or 0, so a spell costs one use of magic and other items cost
    // none.
    EXPECT_EQ(data1().remain_magic, spells - (data1().item_p[item].disptype == disp_type::MAGIC));
    EXPECT_EQ(player().health > 50, data1().item_p[item].usetype == use_type::ANYTIME);
  }
}

TEST_F(item_box_test, battle_refuses_area_items_spent_magic_and_the_notebook) {
  for (const item_type item : {ANCIENT_BOOK, LIGHT_DEVIL, MAGIC_WIN, MAGIC_SLP, MAGIC_POW, MAGIC_FIR}) give(item);
  give(ANIMALNOTE);
  give(SMOKEBALL);
  start_battle();
  // With no magic left the three spells are refused. The smoke ball at the end still works, as it
  // does not draw on magic.
  data1().remain_magic = 0;
  go("btn_item_box");
  EXPECT_TRUE(part("spare_gauge").shown());
  for (const item_type item : items_used(use_type::LOOK)) expect_refused(item, "ここでは使えない");
  for (const item_type spell : {MAGIC_SLP, MAGIC_POW, MAGIC_FIR}) expect_refused(spell, "つかう力がない");
  ASSERT_TRUE(pick_in_box(*game, ANIMALNOTE));
  EXPECT_FALSE(part("canvas_animal").shown());
  EXPECT_TRUE(use_from_box(*game, SMOKEBALL));
}

TEST_F(item_box_test, a_radar_that_runs_out_while_it_is_picked_loses_its_button) {
  give(RADAR_HUMAN);
  go("btn_itembox");
  ASSERT_TRUE(pick_in_box(*game, RADAR_HUMAN));
  // The radar is taken away behind the open page. The flag then asks the box to draw itself again,
  // and the game lowers it once that is done, here within a single step.
  player().item_have[RADAR_HUMAN] = 0;
  data1().flg_itembox_disp_renew = true;
  game->step();
  EXPECT_FALSE(game->can_press("btn_use"));
  EXPECT_FALSE(data1().flg_itembox_disp_renew);
}

TEST_F(item_box_test, everything_that_can_be_held_has_a_slot_and_its_texts_fit) {
  for (const item_type item : enum_values<item_type>) {
    if (data1().item_p[item].box || data1().item_p[item].treasure_lv != 0) give(item);
  }
  go("btn_itembox");
  std::set<item_type> seen;
  for (const std::string list : {"item", "treasure"}) {
    for (int page = 0; page < box_pages; ++page) {
      // press returns false when there is no such slot, and that ends the page.
      for (int slot = 0; game->press(list + std::to_string(slot)); ++slot) {
        game->step(12);
        seen.insert(data1().current_item);
        expect_texts_fit();
        ASSERT_TRUE(press_when_ready(*game, "btn_back"));
        game->step(12);
      }
      go("btn_" + list + "_page_plus");
    }
    if (list == "item") go("btn_treasure_tag");
  }
  for (const item_type item : enum_values<item_type>) {
    // Gold is left out by name, since it has no page whatever its entry in the table says.
    const bool has_a_page = item != GOLD && (data1().item_p[item].box || data1().item_p[item].treasure_lv != 0);
    EXPECT_EQ(seen.contains(item), has_a_page) << enum_name(item);
  }
}

// The treasure list does not close up: the shield stands in slot 1 although slot 0 is still empty.
// A tap on the empty slot must leave current_item at NONE.
TEST_F(item_box_test, treasures_keep_their_slots_and_those_not_found_ignore_taps) {
  give(SHIELD_ANCIENT);
  go("btn_itembox");
  EXPECT_FALSE(game->can_press("treasure1")) << "it lies behind the items";
  go("btn_treasure_tag");
  go("treasure0");
  EXPECT_EQ(data1().current_item, NONE);
  go("treasure1");
  EXPECT_EQ(data1().current_item, SHIELD_ANCIENT);
}

TEST_F(item_box_test, quick_page_turns_end_on_the_last_page_which_is_remembered) {
  go("btn_itembox");
  // No step runs between the presses, so new turns are asked for while the first has not yet
  // moved.
  for (int presses = 0; presses < 4; ++presses) game->press("btn_item_page_plus");
  game->step(30);
  EXPECT_EQ(part("item_page1").position.x, 0);
  go("btn_close");
  go("btn_itembox");
  EXPECT_TRUE(game->shows_text("素材/カギ"));
}

TEST_F(item_box_test, the_notebook_names_only_surveyed_animals_and_gives_the_gauge_back) {
  give(ANIMALNOTE);
  // Counts of 1 and 4 both make an animal surveyed, hence two kinds in the heading, but only the
  // count of 4 brings out the rare text.
  player().animal[19] = 1;
  player().animal[20] = 4;
  go("btn_itembox");
  ASSERT_TRUE(pick_in_box(*game, ANIMALNOTE));
  EXPECT_TRUE(game->shows_text("調査した動物 2種"));
  EXPECT_FALSE(game->played().main1.panel_hp.self.shown());

  object& rows = part("scroll_root");
  for (int num = 0; num < data::ANIMAL_MAX; ++num) {
    // The rows are the last ANIMAL_MAX children of the list, so they are counted from its end.
    // With three other children in front, animal 0 is child 3.
    object& row = rows.child(rows.children().size() - data::ANIMAL_MAX + num);
    EXPECT_EQ(row.find<text>("text_name").markup(), num == 19 || num == 20 ? data1().animal_p[num].name_non_rich : "");
    EXPECT_EQ(row.find("text_rare").active(), num == 20);
  }
  EXPECT_EQ(rows.position.y, -80);
  scroll_to_end();
  EXPECT_NEAR(rows.position.y, 1984, 1);

  // A coin found meanwhile waits until the lists are back, and does not bring them out over the notebook.
  give(COIN_FROG);
  data1().flg_itembox_disp_renew = true;
  game->step(5);
  EXPECT_FALSE(part("canvas_item").shown());
  go("btn_back");
  EXPECT_FALSE(data1().flg_itembox_disp_renew);
  EXPECT_TRUE(game->can_press("item1"));

  go("btn_close");
  EXPECT_TRUE(game->played().main1.panel_hp.self.shown());
}

}  // namespace
}  // namespace orvanta
