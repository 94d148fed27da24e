/*
 * Tests the loop that runs the screens, mostly on the empty scenes of bare_screens: fitting the
 * camera, switching modes and overlays, and keeping the status bar, the countdown and the mist in
 * step. Tests request a change through mode_next, sub_next or a button, step a stated number of
 * frames, and compare the scenes and shared data with what that frame should show. Many begin with
 * launch_to_map, which leaves the game at rest on the map with its list of sounds emptied. The
 * last test uses the real screens, since it needs an actual event to open.
 */
#include "flow/bare_screens.h"
#include "flow/main/camera_fit.h"
#include "menus/panels/panel_hp.h"
#include "platform/store/memory_save_store.h"
#include "platform/text/markup.h"
#include "platform/text/text.h"

namespace orvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using main_loop = bare_screens;

TEST(camera_fit, the_tall_layout_starts_at_exactly_1_78_and_its_margin_stops_at_80) {
  // From a ratio of 1.78 the half width stays at 320 and the margin grows by 200 for each unit of
  // ratio. At 1.9 that is 0.12 * 200 = 24, and at 2.18 it is 80. At 2.3 it would be 104 and is
  // held at 80. Below 1.78 the half height stays at 568 and the width gives way.
  const struct {
    int width, height;
    vec2 half_size;
    float margin;
  } shapes[] = {{1000, 1779, {568 / 1.779f, 568}, 0},
                {1000, 1780, {320, 569.6f}, 0},
                {1000, 1900, {320, 608}, 24},
                {1000, 2180, {320, 697.6f}, 80},
                {1000, 2300, {320, 736}, 80}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.height);
    const camera view = fit_camera(shape.width, shape.height);
    EXPECT_NEAR(view.half_size.x, shape.half_size.x, 0.01);
    EXPECT_NEAR(view.half_size.y, shape.half_size.y, 0.01);
    EXPECT_NEAR(view.margin, shape.margin, 0.01);
  }
}

TEST_F(main_loop, fits_the_screen_and_switches_on_the_same_frames_at_every_size) {
  const struct {
    screen_size screen;
    float half_width, half_height, margin;
  } shapes[] = {
      {{640, 1136}, 320, 568, 0}, {{640, 1280}, 320, 640, 44}, {{640, 1472}, 320, 736, 80}, {{768, 1024}, 426, 568, 0}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.screen.height);
    options.screen = shape.screen;
    // Builds a new game for each shape, so the screen has to be set in the options first.
    launch();
    EXPECT_NEAR(data1().camera_width, shape.half_width, 0.01);
    EXPECT_NEAR(data1().camera_height, shape.half_height, 0.01);
    EXPECT_NEAR(data1().margin_height, shape.margin, 0.01);
    EXPECT_THAT(game->scenes(), ElementsAre("main", "title"));
    EXPECT_FALSE(main1().canvas1.shown());

    // The frames after this request: on the 1st the mode changes, on the 2nd the new scene joins
    // the old, up to the 5th no button answers, on the 6th the buttons work with the title still
    // there, and on the 7th the title is gone.
    data1().mode_next = gamemode::MOVE;
    game->step();
    EXPECT_EQ(data1().mode_now, gamemode::MOVE);
    EXPECT_TRUE(main1().canvas1.shown() && main1().root.shown());
    EXPECT_THAT(game->scenes(), ElementsAre("main", "title"));
    game->step();
    EXPECT_THAT(game->scenes(), ElementsAre("main", "title", "mode_move"));
    game->step(3);
    EXPECT_THAT(game->buttons(), IsEmpty());
    game->step();
    EXPECT_TRUE(game->has_scene("title"));
    EXPECT_TRUE(game->can_press("btn_shop"));
    game->step();
    EXPECT_THAT(game->scenes(), ElementsAre("main", "mode_move"));

    game->step(60);
    for (const char* name : {"btn_other", "btn_voice", "btn_map", "btn_hint", "btn_shop", "btn_itembox", "btn_sound"}) {
      EXPECT_TRUE(game->can_press(name)) << name;
    }
    EXPECT_THAT(take_faults(*game), IsEmpty());
  }
}

TEST_F(main_loop, rebuilding_a_screen_removes_the_old_one_and_the_ending_goes_at_once) {
  launch_to_map();
  // The newest scene is the last child of the stage. The handle turns false once that object is
  // destroyed, which tells the old map from a new one of the same name.
  const handle<object> old_map = game->played().stage1.root().children().back().get();
  data1().mode_next = gamemode::MOVE;
  game->step(2);
  EXPECT_THAT(game->scenes(), ElementsAre("main", "mode_move", "mode_move"));
  game->step(5);
  EXPECT_THAT(game->scenes(), ElementsAre("main", "mode_move"));
  EXPECT_FALSE(old_map);

  switch_to(gamemode::ENDING);
  data1().mode_next = gamemode::LOOK;
  // Elsewhere the old scene stays for some frames beside the new one. After the ending, a single
  // frame leaves neither.
  game->step();
  EXPECT_THAT(game->scenes(), ElementsAre("main"));
}

TEST_F(main_loop, overlays_replace_each_other_a_frame_apart) {
  launch_to_map();
  ASSERT_TRUE(game->press("btn_itembox"));
  EXPECT_EQ(data1().touch_ban, 4);
  game->step();
  EXPECT_TRUE(game->has_scene("sub_itembox"));
  EXPECT_FALSE(main1().btn_itembox.active());

  // Replacing an overlay takes two frames: the first closes the old one and gives the button back,
  // the second opens the new one.
  data1().sub_next = submode::TEXT_INFO;
  game->step();
  EXPECT_THAT(game->scenes(), ElementsAre("main", "mode_move"));
  EXPECT_TRUE(main1().btn_itembox.active());
  // One for opening the box and one for closing it, as the list was emptied on reaching the map.
  EXPECT_EQ(game->sounds.size(), 2u);
  game->step();
  EXPECT_TRUE(game->has_scene("sub_textinfo"));
  EXPECT_TRUE(data1().event_on_going);

  data1().sub_next = submode::ITEM_INFO;
  // ITEM_INFO becomes the current overlay here without a scene of its own, and the flag raised for
  // TEXT_INFO must fall again.
  game->step(3);
  EXPECT_EQ(data1().sub_now, submode::ITEM_INFO);
  EXPECT_THAT(game->scenes(), ElementsAre("main", "mode_move"));
  EXPECT_FALSE(data1().event_on_going);
}

TEST_F(main_loop, the_countdown_and_the_mist_follow_the_clock) {
  launch_to_map();
  // The time left to the next hour is cut to whole units. At 29:00, after the frames run below,
  // just under 31 minutes remain and 30 is shown. Moving is barred once fewer than 20 seconds are
  // left, and stays barred when the mist has come.
  const struct {
    int minute, second;
    const char* shown;
    int mist;
    bool barred;
  } moments[] = {{29, 0, "30分", 4, false},  {30, 0, "29分", 6, false},   {49, 0, "10分", 8, false},
                 {58, 50, "1分", 10, false}, {59, 39, "20秒", 10, false}, {59, 40, "19秒", 10, true},
                 {60, 0, "・・・", 4, true}};
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.shown);
    // Checked before each moment is set, so a start ahead of the full hour would be caught.
    EXPECT_EQ(mist_starts, 0);
    set_clock(moment.minute, moment.second);
    game->step(20);
    EXPECT_EQ(part("text_minute").get<text>().markup(), moment.shown);
    EXPECT_EQ(data1().mist_alot, moment.mist);
    EXPECT_EQ(data1().ban_player_move_area, moment.barred);
  }
  EXPECT_EQ(mist_starts, 1);
}

TEST_F(main_loop, the_mist_waits_for_play_a_calm_screen_and_no_overlay) {
  launch_to_map();
  // The hour is over from here on, so each check below is about a start that is held back and must
  // not be lost.
  set_clock(60, 0);
  for (const game_progress held_back : {game_progress::TUTORIAL, game_progress::ENDING}) {
    data1().player1.progress = held_back;
    game->step(5);
  }
  data1().player1.progress = game_progress::PLAY;
  data1().stop_mist_start = true;
  // A second hindrance beside the flag. Lifting the flag alone must not be enough, and closing the
  // overlay then starts the mist within one frame.
  data1().sub_next = submode::AREA_VIEW;
  game->step(5);
  data1().stop_mist_start = false;
  game->step(5);
  EXPECT_EQ(mist_starts, 0);

  data1().sub_next = submode::OFF;
  game->step();
  EXPECT_EQ(mist_starts, 1);
}

TEST_F(main_loop, the_live_mark_blinks_until_the_news_is_visited) {
  launch_to_map();
  data1().exist_live_mark = true;
  game->step(120);
  int lit = 0;
  // Each lit frame adds 1, so the mark is dark for 120 - 99 = 21 of these frames.
  for (int frame = 0; frame < 120; ++frame, game->step()) lit += part("icon_live").active();
  EXPECT_EQ(lit, 99);
  switch_to(gamemode::OTHER);
  EXPECT_FALSE(data1().exist_live_mark || part("icon_live").active());
}

TEST_F(main_loop, a_save_is_what_the_next_launch_finds) {
  memory_save_store store;
  options.store = &store;
  launch_to_map();
  data1().player1.item_have[item_type::GOLD] = 777;
  game->played().voice1.set_memo_voice(5, "memo_icon");
  main1().anytime_save();

  // Reads the same store as a fresh launch, while the first game still exists.
  driver next(options);
  EXPECT_EQ(next.data1().player1.item_have[item_type::GOLD], 777);
  EXPECT_EQ(next.data1().areas_json(), data1().areas_json());
  EXPECT_THAT(next.played().voice1.voicepool, Contains(testing::Field(&voice_data::type, voice_type::MEMO)));
  // The store is local to this test, but the game belongs to the fixture and would outlive it.
  game.reset();
}

TEST_F(main_loop, each_tab_opens_its_screen_with_its_share_of_the_status_bar) {
  launch_to_map();
  // The column top_pieces stands for both the sound button and the health panel. The item box has
  // its own column because the shop keeps it without the others.
  const struct {
    const char *tab, *scene;
    bool top_pieces, item_box;
  } tabs[] = {{"btn_other", "mode_other", false, false},
              {"btn_shop", "mode_shop", false, true},
              {"btn_voice", "mode_voice", false, false},
              {"btn_map", "mode_move", true, true},
              {"btn_hint", "mode_hint", false, false}};
  for (const auto& each : tabs) {
    SCOPED_TRACE(each.tab);
    ASSERT_TRUE(game->press(each.tab));
    game->step(60);
    EXPECT_THAT(game->scenes(), ElementsAre("main", each.scene));
    EXPECT_EQ(part(each.tab).position.y, 48);
    EXPECT_EQ(game->can_press("btn_sound"), each.top_pieces);
    EXPECT_EQ(main1().panel_hp.self.shown(), each.top_pieces);
    EXPECT_EQ(game->can_press("btn_itembox"), each.item_box);
  }

  // With this off, the map tab leads to the look mode, which must then start simply even though an
  // opening was asked for.
  data1().player1.mapmode_is_move = false;
  data1().look_start_mode = lookmode::START_WITH_OPENING;
  game->press("btn_map");
  game->step(60);
  EXPECT_EQ(data1().mode_now, gamemode::LOOK);
  EXPECT_EQ(data1().look_start_mode, lookmode::START_SIMPLE);
  game->sounds.clear();
  ASSERT_TRUE(game->press("btn_map"));
  // Pressing the tab of the screen already shown restarts nothing: the frame count runs on and
  // there is no sound.
  EXPECT_GT(main1().modecnt, 60);
  EXPECT_THAT(game->sounds, IsEmpty());
}

TEST_F(main_loop, a_quick_change_of_mind_leaves_the_status_bar_as_the_last_screen_wants_it) {
  launch_to_map();
  game->press("btn_hint");
  // Pressed as soon as the tab answers, possibly before the bar has settled for the hint screen.
  // The last screen asked for must win.
  ASSERT_TRUE(press_when_ready(*game, "btn_map"));
  game->step(60);
  EXPECT_TRUE(main1().panel_hp.self.shown());
  EXPECT_TRUE(game->can_press("btn_itembox"));

  switch_to(gamemode::HINT);
  game->press("btn_map");
  ASSERT_TRUE(press_when_ready(*game, "btn_hint"));
  game->step(60);
  EXPECT_FALSE(game->can_press("btn_sound"));

  switch_to(gamemode::MOVE);
  game->press("btn_itembox");
  // Takes the overlay back before a frame has run, so the button's press effect is cut short. Its
  // scale must still end at 1.
  data1().sub_next = submode::OFF;
  game->step(2);
  switch_to(gamemode::SHOP);
  EXPECT_EQ(main1().btn_itembox.scale, vec2{1});
}

TEST_F(main_loop, the_white_fade_covers_the_screen_and_cleans_up_after_itself) {
  launch_to_map();
  main1().screen_fade();
  // The veil is the newest child of the root right after the call, and the handle shows later
  // whether it has been destroyed.
  const handle<image> veil = main1().root.children().back()->get<image>();
  game->step(120);
  EXPECT_EQ(veil->tint, colours::white);
  // Takes the largest half width and half height from the test of screen sizes, so the veil
  // reaches the corner on each of those shapes.
  EXPECT_TRUE(veil->self.world_transform().bounds(veil->bounds()).contains({426, 736}));
  game->step(121);
  EXPECT_FALSE(veil);
}

TEST_F(main_loop, the_menu_row_ignores_presses_while_a_screen_is_busy_and_in_the_tutorial) {
  launch_to_map();
  bool travelling = false;
  main1().screen_busy_checks.push_back([&] { return travelling; });
  // Each reason is raised alone and lowered again, so each must be enough by itself. The press
  // does reach the button, but the mode stays.
  for (bool* busy : {&travelling, &data1().event_on_going}) {
    *busy = true;
    ASSERT_TRUE(game->press("btn_shop"));
    EXPECT_EQ(data1().mode_now, gamemode::MOVE);
    *busy = false;
  }
  data1().player1.progress = game_progress::TUTORIAL;
  switch_to(gamemode::MOVE);
  ASSERT_TRUE(game->press("btn_shop"));
  EXPECT_EQ(data1().mode_now, gamemode::MOVE);
  // The countdown, which carries this unit, is not shown in the tutorial.
  EXPECT_FALSE(game->shows_text("分"));
}

TEST_F(main_loop, a_running_radar_takes_the_place_of_the_rare_event_until_it_is_stopped) {
  launch_to_map();
  main1().disp_text_now();
  // The markup is removed so that the words can be looked for as they appear on the screen.
  const std::string rare = strip_markup(part("text_now").get<text>().markup());
  ASSERT_FALSE(rare.empty());
  player_status& player = data1().player1;
  player.item_have[item_type::RADAR_ITEM] = 3;
  game->played().voice1.set_radar_running(item_type::RADAR_ITEM);
  game->step(40);
  EXPECT_TRUE(game->shows_text(data1().item_p[item_type::RADAR_ITEM].dispname));
  EXPECT_FALSE(game->shows_text(rare));
  // The bar is 160 wide at full, so a fraction of 0.5 would make it 80.
  EXPECT_NEAR(part("bar_radar").scale.x, 160 * data1().radar_running_percent, 1);
  // Changed while the radar runs, since the count beside it has to follow within a frame.
  player.item_have[item_type::RADAR_ITEM] = 2;
  game->step();
  EXPECT_THAT(part("pf_item1").find<text>("text_value").markup(), testing::HasSubstr("2"));

  ASSERT_TRUE(game->press("btn_radar_stop"));
  game->step(40);
  EXPECT_EQ(player.radar_running, item_type::NONE);
  EXPECT_TRUE(game->shows_text(rare));
  EXPECT_FALSE(game->can_press("btn_radar_stop"));
}

TEST_F(main_loop, the_volume_screen_applies_its_sliders_and_samples_every_fourth_change) {
  launch_to_map();
  data1().player1.volume_music = 0;
  ASSERT_TRUE(game->press("btn_sound"));
  game->step(30);
  stage& world = game->played().stage1;
  EXPECT_EQ(world.find<text>("text_music")->markup(), "0");

  game->sounds.clear();
  const vec2 middle = world.find_object("slider_se")->world_position();
  // The middle of the slider stands for 50. The drag changes the value in small steps, and two
  // samples are heard on the way, not one for each step.
  game->drag(middle - vec2{140, 0}, middle, 7);
  EXPECT_EQ(data1().player1.volume_se, 50);
  EXPECT_EQ(game->sounds.size(), 2u);
  // A tap alone moves the slider, and this far to the right it gives the full 100.
  game->tap(vec2{world.find_object("slider_bgm")->world_position()} + vec2{230, 0});
  EXPECT_EQ(data1().player1.volume_music, 100);
  EXPECT_TRUE(game->shows_text("100"));

  ASSERT_TRUE(game->press("btn_close"));
  EXPECT_FALSE(game->has_scene("sub_sound"));
}

// On the real screens: a tab pressed while a block's event opens would pull the area away from under the event.
TEST(menu_row, ignores_presses_while_an_event_opens_and_answers_again_once_it_has_closed) {
  const std::unique_ptr<driver> game = seasoned_game();
  clear_area(*game);
  ASSERT_TRUE(enter_area(*game));
  game->place(10, event_type::BOXGOLD1, 0);
  tap_block(*game, 10);
  data& data1 = game->data1();
  int presses = 0;
  // Tries the tab on each round until the event scene is up. A press that lands must leave no mode
  // requested, and the limit of 120 rounds turns an event that never opens into a failure instead
  // of an endless loop.
  for (int frame = 0; !game->has_scene("event"); ++frame) {
    ASSERT_EQ(data1.mode_now, gamemode::LOOK);
    ASSERT_LT(frame, 120) << "the event never opened";
    if (game->press("btn_shop")) {
      ++presses;
      EXPECT_EQ(data1.mode_next, gamemode::NONE);
    } else {
      game->step();
    }
  }
  // Without at least one press that landed, the loop would have proved nothing.
  EXPECT_GT(presses, 0) << "the menu row could never be reached";
  ASSERT_TRUE(tap_through_messages(*game, [&] { return field_at_rest(*game); }));
  // The same tab has to work again once the event is over, so the block on it must not outlast the
  // event.
  ASSERT_TRUE(game->press("btn_shop"));
  game->step(10);
  EXPECT_EQ(data1.mode_now, gamemode::SHOP);
}

}  // namespace
}  // namespace orvanta
