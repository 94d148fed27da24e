/*
 * Plays small scripts in the message window and checks timing, jumps, changes of state and
 * recovery from bad scripts. A script goes in by start or, for a window as it stands, by add_text;
 * labels in it then publish how far play has come. frames_until_label measures the time to a
 * label, while labels_of and labels_to_the_end give the labels passed until the end. Where a
 * script is meant to cause faults, they are taken right after it, so that they do not count for
 * the next.
 */
#include "script/window_fixture.h"

namespace orvanta {
namespace {

using enum item_type;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(message_window, keeps_its_frame_counts) {
  // A label is published in a frame of its own, hence the + 1 in each count. A wait lasts one
  // frame longer than its number, so 10 gives 11.
  window->add_text("[OPEN:60][LB:open][WAIT:10][LB:waited][KING+][LB:in][KING-][LB:out]");
  EXPECT_EQ(frames_until_label("open"), 60 + 1);
  EXPECT_EQ(frames_until_label("waited"), 11 + 1);
  EXPECT_EQ(frames_until_label("in"), 20 + 1);
  EXPECT_EQ(frames_until_label("out"), 10 + 1);
  game->step();
  EXPECT_TRUE(data1().messege_end);
  game->step(30);
  EXPECT_FALSE(window->self.find("window").active());
  EXPECT_FALSE(window->self.find("king").active());
}

TEST_F(message_window, types_a_page_and_rests_at_each_inner_line_break) {
  const std::string line(15, 'a');
  start("<color=red>" + line + "</color>\n" + line + "\n" + line + "bb[LB:typed]");
  game->step(21 + 5 + 30);
  // Fifteen letters take 18 frames and the rest after them 18 more, so 30 frames into the typing
  // the first line stands alone.
  EXPECT_EQ(page(), line);
  // Fifty characters take a second, and the two rests 0.3 s each.
  EXPECT_EQ(frames_until_label("typed"), 60 + 36 - 30);
  EXPECT_EQ(std::ranges::count(game->sounds, game->sounds.front()), 3);
}

TEST_F(message_window, a_held_finger_hurries_pages_and_waits_no_sooner_than_they_allow) {
  object& icon = window->self.add_child("icon");
  window->item4get = icon;
  // The finger is down before the script starts, so the page is hurried throughout: 91 characters
  // in 21 frames, where the usual pace would need about 109.
  game->touch({{0, 200}});
  start(std::string(90, 'a') + "[LB:shown][ENT_T][LB:late][ENTER][LB:passed]");
  EXPECT_EQ(frames_until_label("shown"), 21 + 21 + 1);
  EXPECT_EQ(page().size(), 91u);
  EXPECT_EQ(frames_until_label("ENTER"), 21);
  EXPECT_EQ(page(), "");
  EXPECT_TRUE(icon.active());
  game->step();
  EXPECT_EQ(frames_until_label("ENTER"), 11);
  EXPECT_FALSE(icon.active());
}

TEST_F(message_window, a_page_cut_off_by_a_new_script_does_not_move_it_on) {
  start("abcdefghij");
  game->step(28);
  // The typing of the old page is broken off halfway. What is left of it must not count as a tap
  // for the ENTER that follows, which has to wait on.
  window->middle_reset();
  window->add_text("[ENTER][LB:passed]");
  game->step(120);
  EXPECT_EQ(data1().messege_label, "");
  EXPECT_EQ(page(), "");
  EXPECT_TRUE(window->self.find("window").active());
}

TEST_F(message_window, branches_on_the_state_of_the_game) {
  const auto clears = [this](int count) {
    return [this, count] { player().event_clear_time[event_type::CHIKEI_SAKURA] = count; };
  };
  const auto param = [this](int value) { return [this, value] { data1().current_ev_param = value; }; };
  const auto animals = [this](int count) { return [this, count] { std::fill_n(player().animal.begin(), count, 1); }; };
  const auto block = [this](event_type event, block_status status) {
    return [=, this] { data1().current_area().block[9] = {.status = status, .event1 = event}; };
  };
  const auto as_is = [] {};
  const struct {
    // With CLEAR_JUMP the count picks the label, counted from 0: 3 gives the fourth, and 4 is
    // beyond the list and goes on. JUMP_RAND wraps, so 7 among five labels gives the third, but -3
    // goes on.
    const char* test;
    const char* target;
    std::function<void()> prepare;
    const char* expected;  // "past" alone is a jump that publishes no label.
  } cases[] = {
      {"[CLEAR_JUMP]", "CL3", clears(3), "CL3 past"},
      {"[CLEAR_JUMP]", "CL1", clears(12), "on"},
      {"[CLEAR_JUMP:CHIKEI_SAKURA|a|b|c|x]", "x", clears(3), "x past"},
      {"[CLEAR_JUMP:CHIKEI_SAKURA|a|b|c|x]", "x", clears(4), "on"},
      {"[SAKURA_JUMP]", "CL2", clears(0b110001), "CL2 past"},
      {"[FINISH_JUMP:CHIKEI_SAKURA|x]", "x", clears(10000), "x past"},
      {"[CNT+][CNT+][CNT_JUMP:1|a][CNT_JUMP]", "CL2", as_is, "CL2 past"},
      {"[JUMP_RAND:a|b|x|d|e]", "x", param(7), "x past"},
      {"[JUMP_RAND:a|b|x|d|e]", "x", param(-3), "on"},
      {"[BLOCK_ENABLE:9|x]", "x", block(event_type::ROCK, block_status::EVENT_ENABLE), "x past"},
      {"[DEFEAT_GUARD?]", "DEFEAT_NO", block(event_type::GUARD2, block_status::CLOSE), "DEFEAT_NO past"},
      {"[DEFEAT_GHOST?]", "DEFEAT_NO", block(event_type::TOMB_EVIL, block_status::EVENT_FINISH), "on"},
      {"[HAVE_ITEM:KASEKI|2|x]", "x", [this] { held(KASEKI) = 1; }, "x past"},
      {"[HAVE_ITEM:KASEKI|2|x]", "x", [this] { held(KASEKI) = 2; }, "on"},
      {"[PARAM:50][HAVE_GOLD?]", "NOT_HAVE", [this] { held(GOLD) = 49; }, "NOT_HAVE past"},
      {"[IF_EXIST_ITEM2:x]", "x", [this] { data1().get_item2 = NUTS1; }, "x past"},
      {"[BROKEN_HAVE?]", "こわれたお宝なし", as_is, "past"},
      {"[ANIMAL10:x]", "x", animals(9), "on"},
      {"[ANIMAL10:x]", "x", animals(10), "past"},
      {"[ANIMAL30:x]", "x", animals(30), "past"},
      {"[FROG_FIRST:x]", "x", [this] { player().times_frog = 1; }, "past"},
      {"[TUTORIAL:x][ANCIENT_COMP:x][ADCHECK:x]", "x", as_is, "on"},
      {"[MARK_SPECIAL:神殿|x]", "x", as_is, "past"},
      {"[MARK_SPECIAL:神殿|x]", "x", [this] { player().marking.fill(true); }, "on"},
      {"[ADMOVIE]", "広告無し", as_is, "on"},
      {"[ADMOVIE]", "広告無し", [this] { game->adverts.outcome = advert_result::SKIPPED; }, "広告無し past"},
      {"[ADMOVIE]", "広告無し", [this] { game->adverts.outcome.reset(); }, "広告無し past"},
      {"[VoiceMake1:レア占い]", "VOICE_FAIL1", [this] { player().rareevent = enum_values<event_type>.back(); },
       "VOICE_FAIL1 past"},
  };
  const player_status fresh = player();
  data1().current_event = event_type::CHIKEI_SAKURA;
  for (const auto& each : cases) {
    // Undoes what the last case did to the player. The outcome of adverts is not put back, so the
    // case that needs the first outcome stands before the two that change it.
    player() = fresh;
    each.prepare();
    // CLOSE stands between the two ways: a test that goes on publishes "on" and ends, and what
    // lies behind it can be reached only by a jump.
    EXPECT_EQ(labels_of(fmt::format("{}[LB:on][CLOSE][LB:{}][LB:past]", each.test, each.target)), each.expected)
        << each.test;
  }
}

TEST_F(message_window, closes_after_one_error_when_the_script_has_no_way_on) {
  // Leaves a script waiting with labels of its own, so that JUMP:old would find a target if labels
  // outlived their script.
  start("[LB:stale][ENTER][LB:old][LB:old][LB:old]");
  for (const char* script : {"[JUMP:old]", "[敵登録:DEVIL1|NOBODY|NONE|NONE|NONE][ENTER]", "[LB:a][JUMP:a]"}) {
    start(script);
    EXPECT_TRUE(game->step_until([this] { return data1().messege_end; })) << script;
    game->step(10);
    EXPECT_EQ(take_faults(*game).size(), 1u) << script;
  }
}

// A test goes past its label; without the label it has the next command still.
TEST_F(message_window, a_test_whose_label_is_missing_goes_straight_on) {
  // Makes the test of FROG_FIRST want to jump, as it does in the table of branches; otherwise the
  // missing label would not be missed.
  player().times_frog = 1;
  for (const char* script : {"[BROKEN_HAVE?]", "[FROG_FIRST:gone]", "[MARK_TEMPLE:gone]"}) {
    EXPECT_EQ(labels_of(std::string(script) + "[LB:on]"), "on") << script;
    EXPECT_EQ(take_faults(*game).size(), 1u) << script;
  }
}

// A closed window that is given nothing it can play must not leave its screen waiting.
TEST_F(message_window, a_script_that_adds_nothing_ends_as_it_is_given) {
  for (const char* script : {"[OPEN:]A[END]", "[VOICE]A[END]", "[WAIT:x]A[END]"}) {
    ASSERT_TRUE(game->step_until([this] { return data1().messege_end; })) << script;
    window->add_text(script);
    game->step(2);
    EXPECT_TRUE(data1().messege_end) << script;
    EXPECT_EQ(page(), "") << script;
  }
  take_faults(*game);
  start("A[LB:still]");
  EXPECT_EQ(labels_to_the_end(), "still");
}

TEST_F(message_window, changes_the_state_of_the_game) {
  held(GOLD) = 30;
  held(SWORD1) = 3;
  player().equip2 = SWORD1;
  player().health = 10;
  data1().current_event = event_type::FAIRY;
  const std::string hint = data1().hint_p[70].title;
  EXPECT_EQ(labels_of("[PARAM:40][GOLD-][GOLD+][HP+][PARAM:2][ITEMDEC:SWORD1][ITEMDEC1:SWORD1][ITEMDEC1:SWORD1]"
                      "[CLEAR+:ROCK|4][FINISH_SAVE][敵登録:DEVIL1|NONE|NONE|NONE|GUARD1][GET_ITEM:NUTS2|3][HINT+:" +
                      hint + "]"),
            "バトル準備モード GET1 GET_HINT");
  // The loss stops at nothing: 30 less 40 is 0, and 40 more is 40, where a debt would have come
  // back to 30.
  EXPECT_EQ(held(GOLD), 40);
  EXPECT_EQ(player().health, 50);
  EXPECT_EQ(held(SWORD1), 0);
  EXPECT_EQ(player().equip2, NONE);
  EXPECT_EQ(player().event_clear(event_type::ROCK), 4);
  EXPECT_TRUE(player().is_finish_forever(event_type::FAIRY));
  EXPECT_EQ(data1().current_block().status, block_status::EVENT_FINISH);
  EXPECT_EQ(data1().multi_battle_script5, event_type::GUARD1);
  EXPECT_EQ(std::pair(data1().get_item1, data1().val_item1), std::pair(NUTS2, 3));
  EXPECT_EQ(player().hint_have[70], 1);
  EXPECT_THAT(take_faults(*game), IsEmpty());
}

TEST_F(message_window, mends_treasures_ninety_frames_apart) {
  player().treasure[SWORD_DRAGON] = player().treasure[SWORD_ANCIENT] = 1;
  start("[T_RECOVER][LB:復活完了]");
  for (const auto& [item, frames] : {std::pair{SWORD_ANCIENT, 1}, {SWORD_DRAGON, 90}}) {
    EXPECT_EQ(frames_until_label("RECOVER"), frames);
    EXPECT_EQ(data1().current_item, item);
    EXPECT_EQ(held(item), 1);
    // Cleared by hand, or the wait for the next RECOVER would be met at once by this one.
    data1().messege_label.clear();
  }
  EXPECT_EQ(labels_to_the_end(), "復活完了");
}

TEST_F(message_window, speaks_a_rumour) {
  data1().current_event = event_type::TALKTREE;
  start("[VoiceMake0:BOX|WIDE][VoiceOut:0][LB:spoken][ENTER]");
  frames_until_label("spoken");
  EXPECT_THAT(page(), testing::AllOf(HasSubstr("エリア"), HasSubstr("を感じる")));
}

TEST_F(message_window, a_choice_is_made_once_and_the_next_one_still_opens) {
  start("[SELECT:a|b][LB:a][CLOSE][LB:b][SELECT:c|d|e][LB:c][LB:d][LB:e]");
  push("btn_select2");
  // A late press of the first choice. It must neither change the answer nor be kept for the choice
  // that opens next.
  window->push_select2(0);
  game->step(60);
  push("btn_select3");
  EXPECT_EQ(labels_to_the_end(), "e");

  start("[SELECT:a|b][LB:a][SELECT:c|d][LB:c][LB:d]");
  push("btn_select1");
  game->step(60);
  push("btn_select2");
  EXPECT_EQ(labels_to_the_end(), "d");

  start("[SELECT:a|b][LB:next]");
  game->step(20);
  // Index 2 is past the two texts and matches no label, so play goes on with the next command.
  window->push_select2(2);
  EXPECT_EQ(frames_until_label("next"), 30 + 1);
}

}  // namespace
}  // namespace orvanta
