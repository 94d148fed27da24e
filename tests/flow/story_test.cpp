/*
 * Plays whole sessions frame by frame, from the title through the king's talk and tutorial to the
 * map and the ending, and checks the screen, the game data and the save. Tests act through taps,
 * presses and steps and read the outcome from data1 and played(). Where saving matters, a second
 * driver is started on the same memory_save_store, so it shows what was stored and not what the
 * first game holds in memory.
 */
#include <set>

#include <gmock/gmock.h>

#include "flow/story/title.h"
#include "flow/story/tuto_mes.h"
#include "platform/store/memory_save_store.h"
#include "support/travelling.h"

namespace orvanta {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Taps on, gathering every text that is shown on the way.
class reader {
 public:
  explicit reader(driver& game) : game_(game) {}

  // Passes its own check to tap_through_messages in place of done, so the texts are noted whenever
  // that function asks whether to stop, including the last time. The answer is handed on for the
  // questions on the way.
  testing::AssertionResult read_until(const std::function<bool()>& done, int answer = 0) {
    const auto note_texts = [&] {
      for (const shown_text& each : game_.texts()) {
        seen.insert(each.text);
        EXPECT_FALSE(each.overflow) << each.text;
      }
      return done();
    };
    return tap_through_messages(game_, note_texts, answer);
  }

  // Grows over successive calls, so a test can look at the end for words that were shown much
  // earlier.
  std::set<std::string> seen;

 private:
  // Borrowed, so the driver must outlive the reader.
  driver& game_;
};

// Returns the first block that is still closed and whose first event has the GOOD attribute, or -1
// when none is left. The tutorial loop can tap the result unchecked because it has just asserted
// that at least one remains.
int next_good_block(const data& data1) {
  for (int pos = 0; pos < block_count; ++pos) {
    const block_data block = data1.block(pos);
    if (block.status == block_status::CLOSE && data1.event_p[block.event1].attribute == attribute::GOOD) return pos;
  }
  return -1;
}

TEST(story, a_new_game_goes_through_the_talk_and_the_tutorial_to_a_saved_game) {
  memory_save_store store;
  driver_options options;
  options.store = &store;
  driver game(options);
  data& data1 = game.data1();
  reader player(game);

  ASSERT_TRUE(player.read_until([&] { return field_at_rest(game); }));
  EXPECT_THAT(player.seen, Contains("ほほほ\nよしはじめるぞ"));
  EXPECT_FALSE(game.can_press("btn_move"));
  EXPECT_TRUE(game.step_until([&] { return game.shows_text("しげみをタップして"); }));

  const int health = data1.player1.health;
  // The count must read 9 before the first tap and 1 before the last, so each tap has to open
  // exactly one good block.
  for (int left = 9; left > 0; --left) {
    ASSERT_EQ(closed_good_blocks(data1), left);
    tap_block(game, next_good_block(data1));
    EXPECT_GE(data1.player1.health, health) << "opening is free in the tutorial";
    // After the ninth block the game goes over to the map instead of back to a resting field, so
    // either ends the wait.
    ASSERT_TRUE(player.read_until([&] { return field_at_rest(game) || data1.mode_now == gamemode::MOVE; }));
  }
  EXPECT_EQ(data1.mode_now, gamemode::MOVE);
  // A fresh driver on the same store shows what has been saved so far: still TUTORIAL, although
  // the map is already reached.
  EXPECT_EQ(driver(options).data1().player1.progress, game_progress::TUTORIAL);

  ASSERT_TRUE(player.read_until([&] { return !game.played().main1.pf_tutomes; }));
  for (const char* said :
       {"1つ発見したね\nあと8個じゃ", "あしあとが手がかりになるぞ", "良いもののとなりには\nあしあとがあるんじゃ",
        "あと１つじゃ", "やったね", "次は外に出てみよう\n他のエリアに移動するんじゃ",
        "これが全体マップじゃ\nどうじゃ広いじゃろ", "マウスホイール", "あと教えたい場所あるから\nわしについてきてよ"}) {
    EXPECT_THAT(player.seen, Contains(said));
  }
  EXPECT_FALSE(data1.event_on_going);
  EXPECT_THAT(take_faults(game), IsEmpty());

  driver restarted(options);
  const player_status& saved = restarted.data1().player1;
  EXPECT_EQ(saved.progress, game_progress::PLAY);
  EXPECT_EQ(saved.item_have, data1.player1.item_have);
  EXPECT_EQ(saved.farsight_king, data1.event_group2area(39));
  EXPECT_EQ(restarted.data1().current_area().block, data1.current_area().block);
  EXPECT_TRUE(reach_map(restarted));
}

// Bad values are saved next to good ones. On loading, the hint count becomes 1, area 17 loses its
// memo and takes its event group from the field map, and voice 150 becomes NONE, while the gold,
// the other memo and the memo voice survive.
TEST(story, a_save_with_values_that_cannot_be_used_plays_on_with_all_the_rest) {
  memory_save_store store;
  driver_options options;
  options.store = &store;
  {
    // The enclosing block ends this game before the next one opens the store.
    const auto game = seasoned_game(options);
    data& data1 = game->data1();
    data1.player1.item_have[item_type::GOLD] = 4321;
    data1.player1.hint_have[0] = 3;
    data1.area[17].memo = 99;
    data1.current_area().memo = 2;
    voice_controller& voice1 = game->played().voice1;
    voice1.set_memo_voice(5, "memo_icon");
    voice1.voicepool[150].type = static_cast<voice_type>(8);
    game->played().main1.anytime_save();
  }

  driver game(options);
  ASSERT_TRUE(reach_map(game));
  const data& data1 = game.data1();
  EXPECT_EQ(data1.player1.progress, game_progress::PLAY);
  EXPECT_EQ(data1.player1.item_have[item_type::GOLD], 4321);
  EXPECT_EQ(data1.player1.hint_have[0], 1);
  EXPECT_EQ(data1.current_area().memo, 2);
  EXPECT_EQ(data1.area[17].memo, -1);
  EXPECT_EQ(data1.area[17].event_group, data1.fieldmap[17]);
  const auto& pool = game.played().voice1.voicepool;
  EXPECT_EQ(std::ranges::count(pool, voice_type::MEMO, &voice_data::type), 1);
  EXPECT_EQ(pool[150].type, voice_type::NONE);
  // ElementsAre fixes the order too: player, map, voices, with one message for each bad value.
  EXPECT_THAT(take_faults(game), testing::ElementsAre(testing::HasSubstr("player01 の hint_have[0] が使えない"),
                                                      testing::HasSubstr("mapdata01 の area[17] が使えない"),
                                                      testing::HasSubstr("voicedata01 の voice[150] が使えない")));

  ASSERT_TRUE(enter_area(game));
  // With no closed block, find returns the end and the index is too large, which the assertion
  // stops before it is used.
  const int closed = std::ranges::find(data1.current_area().block, block_status::CLOSE, &block_data::status) -
                     data1.current_area().block.begin();
  ASSERT_LT(closed, block_count);
  tap_block(game, closed);
  ASSERT_TRUE(tap_through_messages(game, [&] { return field_at_rest(game); }));
  EXPECT_NE(data1.block(closed).status, block_status::CLOSE);
  // Nothing is saved by hand here, so the store must hold the outcome of the tap by the time the
  // focus is lost.
  game.set_focus(false);

  driver restarted(options);
  EXPECT_EQ(restarted.data1().player1, data1.player1);
  EXPECT_EQ(restarted.data1().areas_json(), data1.areas_json());
  EXPECT_EQ(restarted.played().voice1.voicepool, pool);
  EXPECT_TRUE(reach_map(restarted));
  // The second load has nothing to report, so the replaced values were written back in usable
  // form.
  EXPECT_THAT(take_faults(restarted), IsEmpty());
}

// Gives answer 1 where the first test gives 0. The line that the default answers bring must stay
// unseen, yet the field is reached all the same.
TEST(story, the_cheeky_answers_lead_to_the_tutorial_too) {
  driver game;
  reader player(game);
  ASSERT_TRUE(player.read_until([&] { return game.has_scene("mode_look"); }, 1));
  EXPECT_THAT(player.seen, Contains("昔は超イケメンだったんじゃぞ"));
  EXPECT_THAT(player.seen, Contains("よしいくぞ"));
  EXPECT_THAT(player.seen, testing::Not(Contains("ほほほ\nよしはじめるぞ")));
}

// 0.99.99 is older than 1.0.0 although its later parts are larger, so the leftmost part has to
// decide.
TEST(story, only_an_outdated_app_stops_at_the_update_panel) {
  for (const auto& [version, outdated] : {std::pair{"0.99.99", true}, {"1.0.0", false}, {"1.0.10", false}}) {
    const auto game = seasoned_game();
    game->device.version = version;
    game->step(600);
    EXPECT_EQ(game->shows_text("アップデート"), outdated) << version;
    EXPECT_EQ(game->data1().mode_now, outdated ? gamemode::TITLE : gamemode::MOVE) << version;
  }
}

TEST(story, the_loading_bar_follows_the_sounds_and_the_title_leaves_30_frames_after_the_last) {
  const auto game = seasoned_game();
  game->step();
  const title& screen = *game->played().stage1.find<title>("title");
  const object& bar = *game->played().stage1.find_object("bar");
  ASSERT_TRUE(game->step_until([&] { return screen.tmode == titlemode::PREPARE7; }));
  float last = bar.scale.x;
  // The loads report before the title takes its step, so the frame of the last one is the first of the wait.
  for (game->step(); game->data1().se_load_complete < sound_controller::SEMAX; game->step()) {
    ASSERT_EQ(screen.tmode, titlemode::PREPARE7);
    // The bar may stand still for a frame, but it must not shrink, nor look full while a sound is
    // missing.
    EXPECT_GE(bar.scale.x, last);
    EXPECT_LT(bar.scale.x, 1);
    last = bar.scale.x;
  }
  EXPECT_EQ(bar.scale.x, 1);
  // The loop's last step was frame 1 of the wait, these 28 make 29, and the single step below is
  // the 30th, on which the title leaves.
  game->step(28);
  EXPECT_EQ(screen.tmode, titlemode::PREPARE7);
  EXPECT_TRUE(bar.shown());
  game->step();
  EXPECT_EQ(screen.tmode, titlemode::NOMAL_START);
  EXPECT_FALSE(bar.shown());
}

// The king's window over the world map of a game still in its tutorial.
TEST(story, the_kings_hint_waits_its_time_once_and_a_message_bans_touch_by_its_characters) {
  const auto game = seasoned_game();
  ASSERT_TRUE(reach_map(*game));
  data& data1 = game->data1();
  main_controller& main1 = game->played().main1;
  // A seasoned game is past the tutorial, so its progress is set back and the king's window
  // switched on by hand.
  data1.player1.progress = game_progress::TUTORIAL;
  main1.tuto_system_set(true);
  tuto_mes& king = main1.pf_tutomes->get<tuto_mes>();
  const object& hint = main1.pf_tutomes->find("text_exp1");

  // Twenty characters outside the tags, of three bytes each.
  king.message_disp("<color=#005C97>あしあと</color>のまわりを\nよくさがすのじゃぞい");
  // The line break counts as a character: 4 inside the tag, 5 after it, 1 break and 10 on the
  // second line make twenty.
  EXPECT_EQ(data1.touch_ban, 72);

  king.text_exp1_onoff(true);
  game->step(30);
  king.text_exp1_onoff(true);  // The field came to rest again before the hint showed.
  // This makes 44 frames since the first call but only 14 since the second, which tells a wait
  // that ran on from one that started anew.
  game->step(14);
  EXPECT_TRUE(hint.active()) << "the second call put the hint off";
  king.text_exp1_onoff(true);
  EXPECT_TRUE(hint.active());

  king.text_exp1_onoff(false);
  EXPECT_FALSE(hint.active());
  king.text_exp1_onoff(true);
  king.text_exp1_onoff(false);
  // Longer than the 44 frames within which the hint showed above, so a wait that was not called
  // off would be noticed.
  game->step(60);
  EXPECT_FALSE(hint.active()) << "a hint called off still showed";
}

// The title holds for as long as the backend is out of reach, and the retry button carries it on
// once the backend is back.
TEST(story, the_title_waits_for_the_backend) {
  const auto game = seasoned_game();
  game->server.set_reachable(false);
  game->step(600);
  EXPECT_EQ(game->data1().mode_now, gamemode::TITLE);
  game->server.set_reachable(true);
  ASSERT_TRUE(press_when_ready(*game, "btn_retry"));
  EXPECT_TRUE(reach_map(*game));
}

// The mist has to be active while the mode is still TITLE; the title scene goes only after that.
TEST(story, a_game_saved_in_an_earlier_hour_opens_with_the_mist) {
  const auto game = seasoned_game();
  game->clock.advance(std::chrono::hours(1));
  ASSERT_TRUE(game->step_until([&] { return game->data1().flg_mist_active; }));
  EXPECT_EQ(game->data1().mode_now, gamemode::TITLE);
  EXPECT_TRUE(game->step_until([&] { return !game->has_scene("title"); }));
}

TEST(story, the_kings_statue_leads_to_the_ending_which_shows_the_name_as_typed_and_returns_to_play) {
  constexpr int statue = 26;
  const auto game = seasoned_game();
  data& data1 = game->data1();
  // The name holds a markup tag, which must appear on the screen as plain characters and not act
  // on the text.
  data1.player1.kingname = "<size=90>王";
  // Crowned before, so the king offers the ceremony again.
  data1.player1.event_clear_time[event_type::CHIKEI_KING] = 2;
  clear_area(*game);
  ASSERT_TRUE(enter_area(*game));
  game->place(statue, event_type::CHIKEI_KING, 0);
  tap_block(*game, statue);
  ASSERT_TRUE(tap_through_messages(
      *game, [&] { return game->has_scene("ending"); }, 1));
  EXPECT_EQ(data1.player1.progress, game_progress::ENDING);
  EXPECT_TRUE(game->shows_text("<size=90>王"));

  // No button is offered 295 frames into the ending, and btn1 answers at 300.
  game->step(295);
  EXPECT_THAT(game->buttons(), IsEmpty());
  game->step(5);
  ASSERT_TRUE(game->press("btn1"));
  ASSERT_TRUE(reach_map(*game));
  EXPECT_EQ(data1.player1.progress, game_progress::PLAY);
  EXPECT_FALSE(data1.event_on_going);
  EXPECT_TRUE(open_area_window(*game, data1.player1.area)) << "the map answers again";
  EXPECT_THAT(take_faults(*game), IsEmpty());
}

}  // namespace
}  // namespace orvanta
