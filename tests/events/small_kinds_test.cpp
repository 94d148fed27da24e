// The frame, and the kinds for gold, boxes, animals and people.
#include "events/script_get_coin.h"
#include "platform/ui/widgets.h"
#include "support/eventful.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum event_type;

class framing : public eventful {};

// The first assertion shows that the field had buttons to lose, without which the empty list after
// the meeting would prove nothing.
TEST_F(framing, nothing_beneath_can_be_touched_from_the_first_frame) {
  ASSERT_FALSE(game.buttons().empty());
  meet(BOXGOLD1);
  EXPECT_TRUE(game.buttons().empty());
}

// Both closings are asked for before the game steps again, each with its own mode, so the mode
// handed to the field tells which of them was kept.
TEST_F(framing, only_the_first_closing_counts) {
  meet(CATWHITE);
  part<event_standard>().close_event(lookmode::EV_AFTER_HANGYO);
  part<event_standard>().close_event_suddenly(lookmode::START_ON_WINDCAVE);
  ASSERT_TRUE(game.step_until([&] { return !game.has_scene("event"); }));
  EXPECT_EQ(look_of(game)->mode_after_event, lookmode::EV_AFTER_HANGYO);
}

// The table row is given a kind that does not exist. The visit must still return to the field,
// leaving exactly one logged fault, which names that kind.
TEST_F(framing, an_event_of_no_known_kind_is_reported_and_closes) {
  data1.event_p[CATWHITE].class_name = "event_cat";
  meet(CATWHITE);
  EXPECT_TRUE(wait_for_field(game));
  EXPECT_THAT(take_faults(game), ElementsAre(HasSubstr("event_cat")));
}

class finding : public eventful {};

TEST_F(finding, gold_is_multiplied_by_luck_and_given_once) {
  held(item_type::FLOWERG) = 2;
  const int purse = held(item_type::GOLD);
  meet(BOXGOLD1, 13);
  const int expected = (data1.val_item1 + 25) * player.multi_gold();
  // With a factor of 1 the test would pass even if luck were ignored.
  ASSERT_GT(player.multi_gold(), 1);
  read_until_text(std::to_string(expected));
  read_on();
  EXPECT_TRUE(finished());
  revisit();
  read_on();
  // The exact sum also covers the second visit: a finished block that paid again would push the
  // purse past it.
  EXPECT_EQ(held(item_type::GOLD), purse + expected);
}

TEST_F(finding, a_locked_box_waits_for_its_key_and_takes_only_one) {
  const item_type key = data1.event_p[BOXCOM2].key;
  held(key) = 0;
  meet(BOXCOM2);
  read_on();
  EXPECT_FALSE(game.can_press("btn_use_item"));
  press_and_read_on("btn_cansel_item");
  EXPECT_FALSE(finished());

  held(key) = 3;
  revisit();
  read_on();
  const item_type prize = data1.get_item1;
  // If the box held its own key, the key spent would upset the count expected of the prize.
  ASSERT_NE(prize, key);
  const int expected = held(prize) + data1.val_item1;
  ASSERT_TRUE(game.press("btn_use_item"));
  // Calling the handlers directly gets past the check that a button can be touched, so a second
  // use and a cancel land right behind the first push. Three keys must drop to 2, not 1, and the
  // late cancel must not stop the prize.
  part<button>("btn_use_item").on_click();
  part<button>("btn_cansel_item").on_click();
  game.step(30);
  read_on();
  EXPECT_EQ(held(key), 2);
  EXPECT_EQ(held(prize), expected);
  EXPECT_TRUE(finished());
}

TEST_F(finding, coin_digits_read_from_the_left) {
  object& coin = game.played().stage1.instantiate("prefab/pf_get_coin");
  const auto digits_of = [&](int number) {
    coin.get<script_get_coin>().setting(number, colours::white);
    std::string shown;
    for (const auto& digit : coin.children()) {
      // A hidden digit fails the condition at once and adds nothing. A shown one adds the figure
      // whose sprite it carries, so "num7" is read as 7.
      for (char figure = '0'; figure <= '9' && digit->active(); ++figure) {
        if (digit->get<image>().picture == game.played().sprites.sprite_data(std::string("num") + figure))
          shown += figure;
      }
    }
    return shown;
  };
  EXPECT_EQ(digits_of(105), "105");
  EXPECT_EQ(digits_of(-42), "42");
  EXPECT_EQ(digits_of(100'000), "4");
}

class meeting : public eventful {
 protected:
  // Replaces the script of person 0 before the meeting, so a test can play a few tags of its own.
  void meet_person(std::string script) {
    data1.human_p[0].text = std::move(script);
    meet(HUMAN, 0);
  }
};

TEST_F(meeting, an_animal_is_surveyed_only_with_the_notebook) {
  meet(ANIMAL, 3);
  read_until_text("こんな動物もいるんだね");
  read_on();
  EXPECT_EQ(player.animal[3], 0);
  EXPECT_FALSE(finished());

  held(item_type::ANIMALNOTE) = 1;
  // Seven other animals are marked, entries 10 to 16, so surveying animal 3 makes eight kinds, two
  // short of the ten that the last text speaks of.
  std::fill_n(player.animal.begin() + 10, 7, 1);
  revisit();
  for (const auto words : {"未調査", "8種類", "10種類まであとすこし"}) read_until_text(words);
  read_on();
  EXPECT_TRUE(finished());
  revisit();
  read_on();
  EXPECT_EQ(player.animal[3], 2);
}

TEST_F(meeting, the_ring_and_the_crown_each_heal) {
  for (const item_type charm : {item_type::ANIMAL_RING, item_type::ANIMAL_CROWN}) data1.treasure_get(charm);
  held(item_type::ANIMALNOTE) = 1;
  meet(ANIMAL, 0);
  read_until_text("これまでに調査した動物は");
  // Health is lowered only once the survey's text is up, so both heals start from 1. With a
  // recover of 5, ring and crown together would give 11.
  player.health = 1;
  player.remain_sec = 0;
  read_until_text(data1.item_p[item_type::ANIMAL_CROWN].dispname + "の力で");
  EXPECT_EQ(player.health, 1 + 2 * data1.animal_p[0].recover);
}

// Each case starts from 98 and hands over 3. GET1 is cut off at 99, while both buying labels go
// through to 101, and BUYALL alone leaves the block finished.
TEST_F(meeting, a_gift_stops_at_the_limit_and_only_selling_out_finishes_a_person) {
  const struct {
    std::string_view label;
    int held_after;
    bool finishes;
  } cases[] = {{"GET1", 99, false}, {"BUY", 101, false}, {"BUYALL", 101, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.label);
    held(item_type::NUTS1) = 98;
    meet_person(fmt::format("どうぞ[ENTER][LB:{}]またね[END]", each.label));
    // The gift is set after the meeting but before the script is read on past [ENTER] to the label
    // that hands it over.
    data1.get_item1 = item_type::NUTS1;
    data1.val_item1 = 3;
    read_on();
    EXPECT_EQ(held(item_type::NUTS1), each.held_after);
    EXPECT_EQ(finished(), each.finishes);
  }
}

}  // namespace
}  // namespace orvanta
