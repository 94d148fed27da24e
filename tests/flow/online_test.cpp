/*
 * Checks how the game deals with its server, its saves and its adverts when replies come late, not
 * at all or unusable, and when the player leaves and comes back. Some tests add a controller wired
 * to a backend that merely collects requests; they hand over the replies by calling the kept
 * handlers, and step frames so that the queue can move on to its next command. Others switch the
 * game's own server, clock and adverts. The commands that were started are read back from the log,
 * which is emptied by the reading.
 */
#include "flow/bare_screens.h"
#include "platform/store/memory_save_store.h"
#include "platform/store/save_store.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps every request for the test to answer.
struct slow_backend final : backend {
  void login(const std::string&, backend_handler<std::string> on_reply) override { logins.push_back(on_reply); }
  void server_time(backend_handler<date_time> on_reply) override { times.push_back(on_reply); }
  void title_data(backend_handler<title_values> on_reply) override { titles.push_back(on_reply); }
  void user_data(const title_values&, backend_handler<title_values>) override {}
  // Nothing is delivered from here: a reply arrives at the moment the test calls a kept handler.
  void poll() override {}

  // Handlers stay in the list after they are called, so an index is the order of the request: 0 is
  // the first login, 1 the login of a retry.
  std::vector<backend_handler<std::string>> logins;
  std::vector<backend_handler<date_time>> times;
  std::vector<backend_handler<title_values>> titles;
};

class online : public bare_screens {
 protected:
  // The single frame at the end is enough for the login request to reach the slow backend, so a
  // caller can answer it straight away.
  backend_controller& connect_slowly() {
    launch();
    auto& client = main1().self.add<backend_controller>(slow, data1(), main1().voice1, main1().sound1);
    client.start_connect_all();
    game->step();
    return client;
  }

  // Needs a login that is waiting, and no earlier time or title request, since it answers the
  // first of each. The two frames after a reply let the queue send its next command; without them
  // at(0) would throw.
  void answer_up_to_title_data(const title_values& values) {
    slow.logins.back()({"player"});
    game->step(2);
    slow.times.at(0)({to_date_time({2030, 5, 5, 3, 0, 0})});
    game->step(2);
    slow.titles.at(0)({values});
  }

  // Takes the whole log, not just the matching lines, so each call reports what was started since
  // the one before. Some tests call it and drop the result just to start from an empty log.
  std::vector<std::string> take_commands() {
    const std::string prefix = "command_start : ";
    std::vector<std::string> commands;
    for (const log_line& line : std::exchange(game->lines, {})) {
      if (line.text.starts_with(prefix)) commands.push_back(line.text.substr(prefix.size()));
    }
    return commands;
  }

  // The clock jumps between the loss and the return of the focus, so the span counts as absence.
  // No frame is stepped here; the caller decides how many follow the return.
  void stay_away(time_span span) {
    game->set_focus(false);
    game->clock.advance(span);
    game->set_focus(true);
  }

  slow_backend slow;
  const title_values sound_title{{"version", "1.2.3"}, {"news_data", "[]"}};
};

TEST_F(online, the_start_up_sets_the_clock_to_japan_time_whatever_the_device_says) {
  connect_slowly();
  answer_up_to_title_data(sound_title);
  game->step(2);
  // Pins the frame of success: two frames after the last reply the queue is still open, and the
  // third completes it.
  EXPECT_FALSE(data1().backend_success_all);
  game->step();
  EXPECT_TRUE(data1().backend_success_all);
  EXPECT_THAT(take_commands(), ElementsAre("LOGIN", "TIME", "TITLEDATA"));
  // The server's reply was 3:00, and nine hours more make the noon expected here.
  EXPECT_EQ(to_civil(data1().time_now_right()), (civil_time{2030, 5, 5, 12, 0, 0}));
  EXPECT_EQ(data1().version_from_backend, "1.2.3");
}

TEST_F(online, the_error_panel_can_be_retried_on_the_title_until_the_server_is_back) {
  launch();
  game->server.set_reachable(false);
  game->played().backend_cont1.start_connect_all();
  // In the first round the server stays down, so the retry fails and the panel has to offer its
  // button again. In the second the server is back before the button is pressed, and that retry
  // succeeds.
  for (const bool reachable : {false, true}) {
    ASSERT_TRUE(game->step_until([&] { return game->shows_text("通信エラー"); }, 90));
    game->server.set_reachable(reachable);
    ASSERT_TRUE(game->press("btn_retry"));
    EXPECT_TRUE(game->shows_text("接続中…"));
    EXPECT_FALSE(game->can_press("btn_retry"));
  }
  game->step(90);
  EXPECT_TRUE(data1().backend_success_all);
  EXPECT_FALSE(data1().exist_panel_error);
  EXPECT_EQ(data1().touch_pos_ban, 0);
  EXPECT_THAT(game->texts(), IsEmpty());
}

TEST_F(online, a_reply_after_the_time_out_still_completes_the_queue_and_closes_the_panel) {
  connect_slowly();
  // With the frame stepped in connect_slowly, 301 frames pass without a panel, and the next one
  // opens it.
  game->step(300);
  EXPECT_FALSE(data1().exist_panel_error);
  game->step();
  EXPECT_TRUE(data1().exist_panel_error);

  answer_up_to_title_data(sound_title);
  game->step(3);
  EXPECT_TRUE(game->shows_text("通信成功"));
  EXPECT_FALSE(game->can_press("btn_retry"));
  game->step(90);
  EXPECT_FALSE(data1().exist_panel_error);
  EXPECT_THAT(game->texts(), IsEmpty());
}

TEST_F(online, a_return_under_the_error_panel_fetches_nothing_unless_the_panel_is_about_to_close) {
  launch_to_map();
  data1().exist_panel_error = true;
  // The two rounds differ in the success flag alone. Without it the return starts no command; with
  // it the one minute away leads to a single command.
  for (const bool late_success : {false, true}) {
    data1().backend_success_all = late_success;
    take_commands();
    stay_away(1min);
    game->step(120);
    EXPECT_EQ(take_commands().size(), late_success ? 1u : 0u);
  }
}

TEST_F(online, a_reply_from_before_a_retry_does_not_pass_for_the_server_time) {
  backend_controller& client = connect_slowly();
  client.start_connect_all();
  game->step();
  slow.logins.at(1)({"player"});
  game->step(2);
  // The queue is now waiting for the time when the first login is answered. Had that old reply
  // been taken for the time, the title data would have been requested within the ten frames.
  slow.logins.at(0)({"player"});
  game->step(10);
  EXPECT_EQ(client.mode1, connect_mode::CONNECTING);
  EXPECT_THAT(slow.titles, IsEmpty());
}

TEST_F(online, title_data_without_a_usable_version_or_the_news_ends_in_the_error_panel) {
  for (const title_values& values : {title_values{{"news_data", "[]"}}, title_values{{"version", "1.0.0"}},
                                     title_values{{"version", "one"}, {"news_data", "[]"}}}) {
    // Forgets the handlers of the previous round. Otherwise the first time and title requests to
    // be answered would be those of an abandoned controller.
    slow = {};
    connect_slowly();
    answer_up_to_title_data(values);
    game->step(301);
    EXPECT_TRUE(data1().exist_panel_error);
    EXPECT_FALSE(data1().backend_success_all);
  }
}

TEST_F(online, the_commands_no_queue_issues_store_and_read_the_players_data) {
  launch_to_map();
  backend_controller& client = game->played().backend_cont1;
  // The queue is set up by hand: the commands, the position at the first of them, then the start.
  // The success flag has to be cleared as well, or the wait below could end before anything ran.
  client.comset = {backend_command::UPDATE_MYDATA, backend_command::GET_MYDATA};
  client.com_cnt1 = 0;
  client.mode1 = connect_mode::START;
  game->lines.clear();
  data1().backend_success_all = false;
  ASSERT_TRUE(game->step_until([&] { return data1().backend_success_all; }, 10));

  const std::string stored = "Quests: " + tables_in_folder(game->played().assets.folder())("data/playerdata");
  std::vector<std::string> traces;
  for (const log_line& line : game->lines) traces.push_back(line.text);
  // The same table text is traced after the update and after the read, so what comes back is what
  // was stored.
  EXPECT_THAT(traces, ElementsAre("command_start : UPDATE_MYDATA", stored, "command_start : GET_MYDATA", stored));
}

TEST_F(online, a_return_fetches_the_time_and_after_half_an_hour_the_title_data_too) {
  launch_to_map();
  take_commands();
  data1().player1.health = 1;
  stay_away(20min);
  game->step(89);
  EXPECT_THAT(take_commands(), IsEmpty());
  EXPECT_TRUE(part("img_connect").active());
  game->step(40);
  EXPECT_THAT(take_commands(), ElementsAre("TIME"));
  EXPECT_FALSE(part("img_connect").active());
  // Each full interval in the 20 * 60 = 1200 seconds away gives one health on top of the 1 set
  // before leaving; the tolerance of 1 covers a part of an interval.
  EXPECT_NEAR(data1().player1.health, 1 + 20 * 60 / data1().player1.heal_interval(), 1);

  // Leaving again calls off the fetch that was about to start.
  stay_away(31min);
  game->step(60);
  stay_away(1s);
  // These frames make 120 since the first return, enough for its fetch to have started had it not
  // been called off.
  game->step(60);
  EXPECT_THAT(take_commands(), IsEmpty());
  game->step(60);
  // The title data is fetched although the last absence was a single second, so the short second
  // trip does not cancel what the long one made due.
  EXPECT_THAT(take_commands(), ElementsAre("TIME", "TITLEDATA"));
}

TEST_F(online, losing_focus_saves_the_game_except_on_the_title) {
  memory_save_store store;
  options.store = &store;
  // The game is destroyed before the new driver is built, so the gold it returns can come from the
  // store alone. The fixture is left without a game, and the caller has to launch again.
  const auto gold_after_restart = [&] {
    data1().player1.item_have[item_type::GOLD] = 777;
    game->set_focus(false);
    game.reset();
    return driver(options).data1().player1.item_have[item_type::GOLD];
  };
  launch();
  EXPECT_NE(gold_after_restart(), 777);
  launch_to_map();
  EXPECT_EQ(gold_after_restart(), 777);
}

// The radar's work for the absence sets when it runs dry, which the return reads after a restart too.
TEST_F(online, the_last_save_holds_what_the_radar_worked_out_for_the_absence) {
  memory_save_store store;
  options.store = &store;
  launch_to_map();
  // Left from an absence that ended before the radar ran dry; no radar runs now.
  data1().player1.time_none_search = data1().second_of_game() + 600;
  // Losing the focus first works out the radar's time and then saves. The zero in memory and the
  // zero after the restart together prove that order.
  game->set_focus(false);
  EXPECT_EQ(data1().player1.time_none_search, 0);
  game.reset();
  EXPECT_EQ(driver(options).data1().player1.time_none_search, 0);
}

// In the window the disk takes its time: the frames go on, the save is logged from a later frame, and a game that
// ends while its last save is on the way still keeps it.
TEST_F(online, a_save_to_the_disk_is_told_in_a_later_frame_and_outlasts_the_game) {
  const temp_folder save;
  options.save_folder = save.path();
  options.waits_for_disk = false;
  const auto saved = [&] {
    return std::ranges::count_if(game->lines, [](const log_line& line) { return line.text == "map を saveした"; });
  };
  launch_to_map();
  game->lines.clear();
  game->set_focus(false);
  game->set_focus(true);
  // A read waits for the disk, and tells nothing.
  EXPECT_TRUE(game->played().outside.store.read("mapdata01"));
  EXPECT_EQ(saved(), 0);
  game->step();
  EXPECT_EQ(saved(), 1);

  data1().player1.item_have[item_type::GOLD] = 777;
  // No frame runs between this save and the end of the game, so closing the game has to wait until
  // the write is done.
  game->set_focus(false);
  game.reset();
  EXPECT_EQ(driver(options).data1().player1.item_have[item_type::GOLD], 777);
}

TEST_F(online, the_update_panel_opens_the_store_page_once_a_second_at_most) {
  launch();
  game->played().stage1.instantiate("prefab/pf_panel_version");
  ASSERT_TRUE(game->press("btn_retry"));
  EXPECT_THAT(game->device.opened, ElementsAre(game->chosen.store_page_address));
  EXPECT_FALSE(game->can_press("btn_retry"));
  game->step(60);
  EXPECT_TRUE(game->can_press("btn_retry"));
}

TEST_F(online, only_an_advert_watched_to_the_end_earns_the_reward) {
  launch();
  Adscontrol& ads = game->played().ads_cont1;
  // The order matters: the failed advert after the skipped one shows that the skip flag is cleared
  // for each advert, and the finished one comes last so that its reward cannot leak into another
  // round.
  for (const auto outcome : {advert_result::SKIPPED, advert_result::FAILED, advert_result::FINISHED}) {
    game->adverts.outcome = outcome;
    ASSERT_TRUE(ads.ShowMovieAd());
    EXPECT_FALSE(ads.adsEnd);
    game->step();
    EXPECT_TRUE(ads.adsEnd);
    EXPECT_EQ(ads.adsSkip, outcome == advert_result::SKIPPED);
    EXPECT_EQ(ads.success_ads_reward, outcome == advert_result::FINISHED);
  }
  game->adverts.outcome.reset();
  EXPECT_FALSE(ads.ShowMovieAd());
  // With no advert to show, the end is reported at once, so code that waits for it is not left
  // hanging.
  EXPECT_TRUE(ads.adsEnd);
}

TEST_F(online, the_house_card_blocks_the_screen_for_five_seconds_unless_it_is_skipped) {
  options.house_adverts = true;
  launch_to_map();
  Adscontrol& ads = game->played().ads_cont1;
  ASSERT_TRUE(ads.ShowMovieAd());
  EXPECT_FALSE(ads.ShowMovieAd());
  game->step(10);
  ASSERT_TRUE(game->press("btn_skip_advert"));
  EXPECT_TRUE(ads.adsSkip && !ads.success_ads_reward);
  EXPECT_FALSE(data1().map_touch);

  ASSERT_TRUE(ads.ShowMovieAd());
  // The card still blocks taps after 296 frames. The next frame grants the reward, and two more
  // pass before a tap reaches the map again.
  game->step(296);
  game->tap({0, 0});
  EXPECT_FALSE(data1().map_touch || game->can_press("btn_shop") || ads.adsEnd);
  game->step();
  EXPECT_TRUE(ads.success_ads_reward);
  game->step(2);
  game->tap({0, 0});
  EXPECT_TRUE(data1().map_touch && game->can_press("btn_shop"));
}

}  // namespace
}  // namespace orvanta
