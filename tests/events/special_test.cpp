/*
 * Plays the places run by event_special through taps, button presses and read messages, then
 * checks the player's holdings, the block's status and the state the game goes on to. The fixture
 * adds two tools to eventful: a reader that stops when the event scene closes, and a ledger that
 * compares holdings before and after a place gives many things. A typical test meets a place,
 * reads on to an offer or to the field, presses a button and revisits to see what a second visit
 * does. Each visit builds on the holdings and block status left by the one before, so the order of
 * steps within a test matters.
 */
#include <map>

#include "events/special/event_special.h"
#include "support/eventful.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum event_type;

class visiting : public eventful {
 protected:
  // Read from the event table, so the tests that hand out keys follow the data if a place's key
  // changes.
  item_type key_of(event_type place) const { return data1.event_p[place].key; }

  // The state that the event asks the look mode to resume in.
  lookmode read_until_closed(int answer = 0) {
    // Reading stops once the event scene is gone, not when the field is at rest. A caller that
    // wants the sequel played out has to read on afterwards.
    EXPECT_TRUE(tap_through_messages(
        game, [&] { return !game.has_scene("event"); }, answer));
    return look_of(game)->mode_after_event;
  }

  // Checks that playing on gives every entry of a tomb or a storehouse, and nothing else.
  void expect_hoard(const std::function<kura_items(int)>& entry_at, const std::function<void()>& play) {
    // Keyed by item because one item can fill several entries of the list.
    std::map<item_type, int> expected;
    for (int i = 0; entry_at(i).item != item_type::NONE; ++i) {
      // The sum starts from the present holding, but only at an item's first entry, as try_emplace
      // leaves an existing sum alone. Holding 5, with entries of 2 and 3, gives 5 + 2 = 7 and then
      // 7 + 3 = 10.
      expected.try_emplace(entry_at(i).item, held(entry_at(i).item)).first->second += entry_at(i).num;
    }
    // A list that ended at once, or named one item only, would make the comparison nearly empty.
    ASSERT_GT(expected.size(), 1u);
    // Must run after the sums are taken, since they start from the holdings before the gifts.
    play();
    for (const auto& [item, count] : expected) EXPECT_EQ(held(item), count) << enum_name(item);
    EXPECT_TRUE(finished());
  }
};

// Every special place, fresh and once finished, plays from the tap back to the field, declining whatever it offers.
TEST_F(visiting, every_place_comes_back_to_the_field) {
  // Each round reads to the next halt, returns if the event has closed, and otherwise presses a
  // button that declines or moves on. Ten rounds without a return reach the failure at the end, so
  // a place that keeps asking cannot hang the test.
  const auto play_to_the_field = [&](int answer) {
    for (int offer = 0; offer < 10; ++offer) {
      read_on(answer);
      if (HasFatalFailure() || !game.has_scene("event")) return;
      const auto buttons = game.buttons();
      // A question on a panel takes its first answer.
      const auto way_out = std::ranges::find_if(buttons, [](const reachable_button& each) {
        // The button names spell it this way, and the word may stand anywhere, as in
        // btn_cansel_item and btn_factory_cansel.
        return each.name.find("cansel") != std::string::npos || each.name == "btn_ask_ok";
      });
      if (way_out != buttons.end()) game.press(way_out->name);
    }
    FAIL() << "it never let go";
  };
  for (int each = 0; each < enum_count<event_type>; ++each) {
    const auto place = static_cast<event_type>(each);
    // The places come from the event table, so a new one with this class is covered without a
    // change here.
    if (data1.event_p[place].class_name != "event_special") continue;
    for (const bool finished_before : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", enum_name(place), finished_before ? " finished" : ""));
      game.place(spot, place, 0);
      // Set after placing, so that placing cannot undo it.
      if (finished_before) data1.set_block_status(spot, block_status::EVENT_FINISH);
      // Taken before the visit, because the comparison further down needs the earlier holdings.
      const auto belongings = player.item_have;
      revisit();
      // Turning back at the wind cave keeps the player in this area.
      play_to_the_field(place == CHIKEI_WINDCAVE ? 1 : 0);
      // A fatal failure inside the lambda returns from the lambda alone, so the test has to stop
      // itself.
      ASSERT_FALSE(HasFatalFailure());
      EXPECT_TRUE(field_at_rest(game));
      if (finished_before) {
        EXPECT_TRUE(finished()) << "a finished block stays finished";
        EXPECT_EQ(player.item_have, belongings) << "a finished block gives nothing more";
      }
      // An event can move the progress to ENDING, as the king's does in its own test. None may do
      // so with the answers given here.
      EXPECT_EQ(player.progress, game_progress::PLAY);
      // The cherry tree's script tells of the tourists' camps, and has its own words for when there is no news.
      std::vector<std::string> faults = take_faults(game);
      // Drops this one kind of report for this one place. The same report from another place still
      // fails the test.
      std::erase_if(faults, [&](const std::string& fault) {
        return place == CHIKEI_SAKURA && fault.starts_with("ボイス作成できず");
      });
      EXPECT_THAT(faults, testing::IsEmpty());
    }
  }
}

TEST_F(visiting, those_who_talk_give_their_gift_and_have_a_last_word) {
  // The short rows rely on the defaults: no earlier clears, and a block that is finished after one
  // visit. Rows with finishes set to false leave the block open and skip the second visit.
  const struct {
    event_type place;
    item_type gift;
    int clear_time = 0;
    bool finishes = true;
  } visits[] = {
      {FAIRY, item_type::FAIRY_POWDER},
      {CHIKEI_LAKE_FAIRY, item_type::FAIRY_POWDER},
      {FROGZOU, item_type::COIN_FROG},
      {CATWHITE, item_type::KEY_SILVER},
      {FAMILY_MAMA, item_type::MAGIC_WIN},
      {CHIKEI_TOMB_SP, item_type::LIFE_CANDLE},
      {.place = ANI_LEADER, .gift = item_type::ANIMALNOTE, .finishes = false},
      {.place = CHIKEI_NEHAN, .gift = item_type::WHISTLE_GOLD, .clear_time = 3, .finishes = false},
      {.place = CHIKEI_SAKURA, .gift = item_type::NECKLACE_PINK, .clear_time = 31, .finishes = false},
      {.place = CHIKEI_THOUSE1, .gift = item_type::KEY_SILVER, .clear_time = 2, .finishes = false},
  };
  held(item_type::NUTS1) = 5;
  held(item_type::GOLD) = 1000;
  for (const auto& visit : visits) {
    SCOPED_TRACE(enum_name(visit.place));
    // FAIRY_POWDER and KEY_SILVER each appear as the gift of two places, so without this reset the
    // second place would pass on the first one's gift.
    held(visit.gift) = 0;
    player.event_clear_time[visit.place] = visit.clear_time;
    meet(visit.place);
    read_on();
    const int given = held(visit.gift);
    EXPECT_GT(given, 0);
    ASSERT_EQ(finished(), visit.finishes);
    if (!visit.finishes) continue;
    revisit();
    read_on();
    // The second visit talks but must add nothing to the first gift.
    EXPECT_EQ(held(visit.gift), given);
  }
  // FROGZOU was met and then revisited, yet the count ends at 1.
  EXPECT_EQ(player.times_frog, 1);
}

TEST_F(visiting, the_lake_fairy_mends_every_broken_treasure) {
  for (const item_type broken : {item_type::SWORD_ANCIENT, item_type::SHIELD_ANCIENT}) player.treasure[broken] = 1;
  meet(CHIKEI_LAKE_FAIRY);
  // Stops as soon as the shield is in hand, so the item panel is checked while the event is still
  // playing. The later read_on takes the event to its end before the sword is counted.
  ASSERT_TRUE(tap_through_messages(game, [&] { return held(item_type::SHIELD_ANCIENT) == 1; }));
  EXPECT_TRUE(part<event_standard>().pf_item.shown());
  read_on();
  EXPECT_EQ(held(item_type::SWORD_ANCIENT), 1);
}

TEST_F(visiting, traps_hurt_less_with_the_scale_and_a_spring_heals) {
  data1.treasure_get(item_type::UROKO_HANGYO);
  // Fixes the attack for the test, so the expected loss of 7 does not depend on the table.
  data1.event_p[TRAP_OLD].battle_atk = 10;
  data1.battle_on_going = true;  // Stops the slow recovery.
  // The change is added to a health of 40. The flower's share multiplies before it divides in
  // whole numbers, so a maximum of 50 would give -1050 / 100 = -10.
  const struct {
    event_type place;
    int param;
    int change;
  } visits[] = {{TRAP_OLD, 0, -7}, {TRAP_FLOWER, 4, -player.health_max() * 21 / 100}, {OLDSPRING, 0, 50}};
  for (const auto& visit : visits) {
    SCOPED_TRACE(enum_name(visit.place));
    meet(visit.place, visit.param);
    // Set after the meeting and for each visit, since the sum below starts from exactly 40.
    player.health = 40;
    read_on();
    EXPECT_EQ(player.health, 40 + visit.change);
    EXPECT_TRUE(finished());
  }
}

TEST_F(visiting, some_places_carry_on_in_the_field) {
  player.event_clear_time[CHIKEI_HANGYO] = 1;
  const std::pair<event_type, lookmode> visits[] = {{FLOWER_BOMB, lookmode::EV_AFTER_FLOWERBOMB},
                                                    {JUNGLEMAN, lookmode::EV_AFTER_JUNGLER},
                                                    {CHIKEI_HANGYO, lookmode::EV_AFTER_HANGYO}};
  for (const auto& [place, sequel] : visits) {
    meet(place);
    // Catches the state handed over at the closing. The read_on after it lets the field play that
    // state out before the block's status is checked.
    EXPECT_EQ(read_until_closed(), sequel);
    read_on();
    EXPECT_TRUE(finished()) << enum_name(place);
  }
}

TEST_F(visiting, the_king_opens_the_ending) {
  player.event_clear_time[CHIKEI_KING] = 2;
  meet(CHIKEI_KING);
  // Answer 1 is the one that leads to the ending. The sweep over all places gives the king 0 and
  // must stay in play.
  EXPECT_EQ(read_until_closed(1), lookmode::GO_ENDING);
  EXPECT_EQ(player.progress, game_progress::ENDING);
}

TEST_F(visiting, a_wind_cave_leads_to_its_other_end) {
  // The distance from the start of the list is the group's index, from which evgroup2area finds
  // the area that holds it.
  const auto first_cave = std::ranges::find(data1.event_group, special_area::WINDCAVE, &event_group_data::special);
  const int home = player.area;
  // Swapping makes the home area a wind cave while the displaced group moves to the other area, so
  // no group is lost or doubled. If home holds the cave already, nothing changes.
  std::swap(data1.area[home].event_group,
            data1.area[data1.evgroup2area(first_cave - data1.event_group.begin())].event_group);

  meet(CHIKEI_WINDCAVE);
  // Answer 1 turns back, which leaves the block open for the revisit. Answer 0 goes through.
  read_on(1);
  EXPECT_EQ(player.area, home);
  revisit();
  read_on(0);
  EXPECT_NE(player.area, home);
  EXPECT_EQ(data1.group_of_area(player.area).special, special_area::WINDCAVE);
  // Another wind cave whose group has a different comment would fail here, so the special kind
  // alone is not enough.
  EXPECT_EQ(data1.group_of_area(player.area).comment, first_cave->comment);
}

TEST_F(visiting, a_wind_cave_whose_script_just_ends_is_reported_and_closes) {
  // Rewritten before the meeting, so the event plays a script that ends after one word without
  // leading anywhere.
  data1.event_p[CHIKEI_WINDCAVE].text = "ひゅう[END]";
  meet(CHIKEI_WINDCAVE);
  read_on();
  EXPECT_THAT(take_faults(game), ElementsAre(HasSubstr("風穴")));
}

TEST_F(visiting, a_place_with_no_state_of_its_own_talks_and_gives) {
  // Puts a place that has no handling of its own onto event_special, to run the common path of
  // talk and gift.
  data1.event_p[TREE_NUTS1].class_name = "event_special";
  meet(TREE_NUTS1);
  // Worked out between the meeting and the reading, while the gift is still to come.
  const int expected = held(item_type::NUTS1) + data1.val_item1;
  read_on();
  EXPECT_EQ(held(item_type::NUTS1), expected);
}

TEST_F(visiting, a_tomb_is_emptied_once_its_ghost_is_gone) {
  game.place(0, TOMB_EVIL, 0);
  meet(CHIKEI_TOMB_NML);
  read_on();
  EXPECT_FALSE(finished());
  // Stands for the ghost's defeat: only the status of its block changes, and the tomb must notice
  // that on the next visit.
  data1.set_block_status(0, block_status::EVENT_FINISH);
  revisit();
  expect_hoard([&](int i) { return data::item_in_tomb(player.area, i); }, [&] { read_on(); });
}

TEST_F(visiting, a_storehouse_is_emptied_with_its_key) {
  meet(CHIKEI_HILL_MOON);
  read_on();
  ASSERT_TRUE(field_at_rest(game));
  EXPECT_FALSE(finished());
  held(item_type::KEY_MOON) = 1;
  revisit();
  read_on();
  // The offer is already on the screen when the sums are taken, so using the key is all that is
  // left to play.
  expect_hoard([](int i) { return data::item_in_kura(CHIKEI_HILL_MOON, i); },
               [&] { press_and_read_on("btn_use_item"); });
  EXPECT_EQ(held(item_type::KEY_MOON), 0);
}

TEST_F(visiting, a_stone_man_and_the_red_box_reward_their_key_and_nothing_else) {
  for (const event_type place : {STONEMAN1, CHIKEI_REDBOX}) {
    SCOPED_TRACE(enum_name(place));
    meet(place);
    read_on();
    ASSERT_TRUE(field_at_rest(game));

    // Two keys make the last count tell: 1 left over shows that the refusal cost none and the use
    // cost one.
    held(key_of(place)) = 2;
    revisit();
    read_on();
    press_and_read_on("btn_cansel_item");
    EXPECT_FALSE(finished());

    revisit();
    read_on();
    press_and_read_on("btn_use_item");
    EXPECT_TRUE(finished());
    EXPECT_EQ(held(key_of(place)), 1);
    EXPECT_TRUE(player.item_got_flg[data1.get_item1]);
    // NONE means that the place has no second reward to look for.
    EXPECT_TRUE(data1.get_item2 == item_type::NONE || player.item_got_flg[data1.get_item2]);
  }
}

TEST_F(visiting, the_hermit_needs_three_offerings) {
  held(key_of(SENNIN)) = 2;
  meet(SENNIN);
  read_on();
  press_and_read_on("btn_use_item");
  press_and_read_on("btn_use_item");
  EXPECT_FALSE(game.can_press("btn_use_item"));
  press_and_read_on("btn_cansel_item");

  // Two offerings were made on the first visit, so this one makes 2 + 1 = 3. The hermit has to
  // remember them between visits.
  held(key_of(SENNIN)) = 1;
  revisit();
  read_on();
  press_and_read_on("btn_use_item");
  EXPECT_TRUE(player.owns(item_type::ZENCLOUD));
  EXPECT_TRUE(finished());
}

TEST_F(visiting, the_frog_sells_out) {
  // Enough coins that the price does not stop a purchase.
  held(item_type::COIN_FROG) = 999;
  meet(SHOPFROG);
  read_on();
  for (int offer = 1; offer <= 4; ++offer) {
    // Checked before each purchase, so the block must still be open after the third and finished
    // only after the fourth.
    EXPECT_FALSE(finished());
    press_and_read_on(fmt::format("pf_btn_buy{}", offer));
  }
  EXPECT_TRUE(finished());
  EXPECT_EQ(held(item_type::POTION1), 2);
  EXPECT_EQ(held(item_type::BAZOOKA), 1);
}

TEST_F(visiting, the_factory_shows_what_it_made_without_giving_it_twice) {
  held(item_type::GOLD) = 100;
  held(item_type::SWORD1) = 8;
  meet(CHIKEI_FACTORY);
  read_on();
  ASSERT_TRUE(game.press("pf_btn_factory1"));
  ASSERT_TRUE(tap_through_messages(game, [&] { return part<event_standard>().pf_item.shown(); }));
  read_on();
  press_and_read_on("btn_factory_cansel");
  // Counted after the panel has been shown and the factory left, so a second gift on the way out
  // would push it above 2.
  EXPECT_EQ(held(item_type::SLINGSHOT), 2);
}

}  // namespace
}  // namespace orvanta
