/*
 * Drives the look mode on the real screens: opening blocks, handing over to events and back, using
 * items, and arriving in or leaving an area. The fixture starts from a cleared area, and each test
 * places the events it needs before entering. Its helpers set the mode's next state or tap the
 * field, then step the game until it is at rest, so a check sees a settled field unless the test
 * counts frames itself. After each test a reported fault counts as a failure.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "menus/panels/panel_hp.h"
#include "platform/scene/graphic.h"
#include "platform/store/memory_save_store.h"
#include "support/playing.h"

namespace orvanta {
namespace {

using enum block_status;
using testing::IsEmpty;

class look_mode : public testing::Test {
 protected:
  look_mode() { clear_area(*game); }
  void TearDown() override { EXPECT_THAT(take_faults(*game), IsEmpty()); }

  // Static, because it is called while the members are still being initialised.
  static driver_options saving_to(save_store& store) {
    driver_options options;
    options.store = &store;
    return options;
  }

  void open(int pos) {
    tap_block(*game, pos);
    ASSERT_TRUE(wait_for_field(*game));
  }

  // Reads the area's data, whereas showing reads the pictures on the screen. The two can differ
  // while a patch is still opening.
  int blocks_in(block_status status) const {
    return static_cast<int>(std::ranges::count(area.block, status, &block_data::status));
  }

  // The blocks that show that sprite now.
  std::vector<int> showing(std::string_view sprite_name) const {
    std::vector<int> blocks;
    // Compared by address below, so a picture counts only if it uses the very sprite found under
    // this name.
    const sprite* wanted = game->played().main1.sprite_data(sprite_name);
    // A block's object keeps its position as a negated depth, so z -35 is block 35. Children that
    // are hidden or have no image are passed over.
    for (const auto& child : look_of(*game)->self.scene().find("root").children()) {
      const image* picture = child->try_get<image>();
      if (picture && child->shown() && picture->picture == wanted)
        blocks.push_back(static_cast<int>(-child->position.z));
    }
    return blocks;
  }

  // Plays the part of an event that closes into that state.
  void hand_back(lookmode after_event) {
    // EVENT_AFTER1 runs first and then passes on to the state given, so both have to be set before
    // the next frame.
    look_of(*game)->mode_next = lookmode::EVENT_AFTER1;
    look_of(*game)->mode_after_event = after_event;
    ASSERT_TRUE(wait_for_field(*game));
  }

  void use(item_type item) {
    look_of(*game)->change_mode_with_item(item);
    // Waits for the action alone and not for the field to rest, so a message the item brings up is
    // still there for the test to read.
    ASSERT_TRUE(game->step_until([this] { return !look_of(*game)->in_mid_action(); }));
  }

  // Comes in as a traveller does, and waits for the window that names the area.
  void arrive() {
    game->step_until([this] { return data1.mode_now == gamemode::MOVE; });
    // Set before the mode is requested, since the look mode starts from this value.
    data1.look_start_mode = lookmode::START_WITH_OPENING;
    data1.mode_next = gamemode::LOOK;
    ASSERT_TRUE(game->step_until([this] { return game->has_scene("sub_textinfo"); }));
  }

  void leave() {
    // Any window from the arrival has to be read away first, or the button for the map could not
    // be pressed.
    ASSERT_TRUE(tap_through_messages(*game, [this] { return field_at_rest(*game); }));
    ASSERT_TRUE(press_when_ready(*game, "btn_move"));
    ASSERT_TRUE(reach_map(*game));
  }

  // Finds an area whose group is notable or not, as asked, and which the player has not marked
  // yet. Gives -1 if there is none.
  int area_with(bool notable) const {
    for (int each = 0; each < area_count; ++each) {
      const bool known = data1.player1.marking[data1.area[each].event_group];
      if (data1.group_of_area(each).marking == notable && !known) return each;
    }
    return -1;
  }

  // Declared before the game, which holds a pointer to it: the store is built first and destroyed
  // last.
  memory_save_store store;
  std::unique_ptr<driver> game = seasoned_game(saving_to(store));
  data& data1 = game->data1();
  // Bound to the area that is current at the start. Tests that move the player must ask
  // data1.current_area() again.
  area_data& area = data1.current_area();
  int& health = data1.player1.health;
};

// The frames from the one in which the condition starts to hold until the one in which it ends.
TEST_F(look_mode, each_state_lasts_its_frames) {
  game->place(0, event_type::FOOT2, 0);
  game->place(1, event_type::BOXGOLD1, 0);
  // Gives -1 if the condition does not start within 600 frames, and stops counting at 600 if it
  // does not end. A state that is entered on frame 10 and left on frame 40 counts as 30.
  const auto frames_while = [this](const std::function<bool()>& holds) {
    if (!game->step_until(holds, 600)) return -1;
    int frames = 0;
    for (; holds() && frames < 600; ++frames) game->step();
    return frames;
  };
  // The look mode may not exist yet while the map is still up, hence the check for null.
  const auto state = [this](lookmode wanted) {
    return [this, wanted] { return look_of(*game) && look_of(*game)->mode_now == wanted; };
  };

  game->step_until([this] { return data1.mode_now == gamemode::MOVE; });
  data1.look_start_mode = lookmode::START_SIMPLE;
  data1.mode_next = gamemode::LOOK;
  EXPECT_EQ(frames_while(state(lookmode::START_SIMPLE)), 30);
  ASSERT_TRUE(wait_for_field(*game));

  tap_block(*game, 0);
  EXPECT_EQ(frames_while(state(lookmode::OPEN1)), 20);
  ASSERT_TRUE(wait_for_field(*game));

  tap_block(*game, 1);
  EXPECT_EQ(frames_while(state(lookmode::OPEN_EVENT)), 10);
  EXPECT_EQ(frames_while([this] { return !game->has_scene("event"); }), 20);
  ASSERT_TRUE(tap_through_messages(*game, state(lookmode::EVENT_AFTER1)));
  EXPECT_EQ(frames_while(state(lookmode::EVENT_AFTER1)), 20);
  EXPECT_EQ(frames_while(state(lookmode::EVENT_AFTER2)), 120) << "the area is complete";
  EXPECT_EQ(frames_while(state(lookmode::EVENT_AFTER3)), 1);

  ASSERT_TRUE(tap_through_messages(*game, [this] { return field_at_rest(*game) && data1.sub_now == submode::OFF; }));
  ASSERT_TRUE(press_when_ready(*game, "btn_move"));
  // Ends when the map is requested, not when it has come up, so the change of screens is not part
  // of the 24 frames.
  EXPECT_EQ(frames_while([this] {
              return data1.mode_next != gamemode::MOVE && data1.mode_now == gamemode::LOOK &&
                     look_of(*game)->mode_now == lookmode::BACK_TO_MOVE;
            }),
            24);
}

TEST_F(look_mode, opening_a_block_costs_health_by_the_jungle_and_shows_its_footprint) {
  for (int pos = 0; pos < 4; ++pos) game->place(pos, event_type::FOOT2, 0);
  ASSERT_TRUE(enter_area(*game));
  health = 9;
  // Levels 0, 1 and 2 cost 1, 3 and 5: 9 - 1 = 8, 8 - 3 = 5 and 5 - 5 = 0. The last step shows
  // that health may be spent down to nothing.
  for (const auto& [jungle, left] : {std::pair{0, 8}, {1, 5}, {2, 0}}) {
    area.jungle = jungle;
    data1.player1.remain_sec = 0;
    open(jungle);
    EXPECT_EQ(health, left);
  }
  EXPECT_THAT(showing("mark_foot2"), testing::ElementsAre(0, 1, 2));

  // The level is still 2 from the loop, so 4 is one short of the price of 5 and block 3 stays
  // closed. Block 0 is open already.
  health = 4;
  open(3);
  open(0);
  EXPECT_EQ(health, 4) << "neither a refusal nor an open block costs anything";
  EXPECT_EQ(blocks_in(CLOSE), block_count - 3);
}

TEST_F(look_mode, in_the_tutorial_opening_is_free_but_still_needs_the_health_it_would_cost) {
  game->place(0, event_type::FOOT2, 0);
  ASSERT_TRUE(enter_area(*game));
  data1.player1.progress = game_progress::TUTORIAL;
  area.jungle = 1;
  // At level 1 the price is 3, so 2 is refused and 3 is enough, with nothing taken either way. The
  // refusal comes first because it leaves the same block closed for the second try.
  for (const auto& [held, opens] : {std::pair{2, false}, {3, true}}) {
    health = held;
    open(0);
    EXPECT_EQ(area.block[0].status == EVENT_FINISH, opens) << held;
    EXPECT_EQ(health, held);
  }
}

TEST_F(look_mode, an_empty_patch_opens_block_by_block_for_the_price_of_one) {
  data1.player1.treasure[item_type::FROG_GLOVES] = 4;
  ASSERT_TRUE(enter_area(*game));
  health = 50;
  tap_block(*game, 35);
  // Three frames in, only the tapped block has lost its cover. All six are uncovered once the
  // field is at rest.
  game->step(3);
  EXPECT_EQ(showing("jungle1").size(), block_count - 1u);
  ASSERT_TRUE(wait_for_field(*game));
  EXPECT_EQ(showing("jungle1").size(), block_count - 6u);
  EXPECT_EQ(blocks_in(EVENT_FINISH), 6);
  EXPECT_EQ(health, 49);
}

TEST_F(look_mode, taps_beside_the_field_or_under_an_overlay_open_nothing) {
  ASSERT_TRUE(enter_area(*game));
  // Just above the field, whose top edge is at 384.
  game->tap({0, 400});
  ASSERT_TRUE(press_when_ready(*game, "btn_sound"));
  game->step(30);
  tap_block(*game, 0);
  game->step(30);
  EXPECT_EQ(blocks_in(CLOSE), block_count);
}

TEST_F(look_mode, the_last_good_thing_completes_the_area_and_the_event_is_saved) {
  game->place(10, event_type::BOXGOLD1, 0);
  game->place(20, event_type::BOXGOLD1, 0);
  ASSERT_TRUE(enter_area(*game));
  bool completed = false;
  const auto find = [&](int pos) {
    tap_block(*game, pos);
    // Pressed right after the tap, while the event is opening, to prove that the tab does not
    // break in.
    game->press("btn_hint");
    ASSERT_TRUE(tap_through_messages(*game, [&] {
      // Asked at each step and kept once true, because the announcement is gone again by the time
      // the field rests.
      completed |= game->shows_text("良いものはすべて発見");
      return field_at_rest(*game);
    })) << "the menu row must not interrupt an event";
  };
  find(10);
  EXPECT_FALSE(completed);
  // Two good things were placed, so one is left after the first find.
  EXPECT_EQ(area.last_good, 1);
  find(20);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(data1.event_on_going);

  // A second game on the same store. The test itself never saves, so what it finds was saved by
  // the event.
  const driver restarted(saving_to(store));
  EXPECT_EQ(restarted.data1().block(20).status, EVENT_FINISH);
  EXPECT_EQ(restarted.data1().player1.item_have, data1.player1.item_have);

  hand_back(lookmode::EVENT_AFTER2);  // Would never come to rest under a second announcement.
}

TEST_F(look_mode, the_hourly_mist_waits_until_the_patch_has_opened) {
  ASSERT_TRUE(enter_area(*game));
  tap_block(*game, 35);
  // The hour passes while the patch is still opening. By the time the mist starts, the mode must
  // already be back to NORMAL.
  game->clock.advance(std::chrono::hours(1));
  ASSERT_TRUE(game->step_until([this] { return data1.flg_mist_active; }));
  EXPECT_EQ(look_of(*game)->mode_now, lookmode::NORMAL);
}

TEST_F(look_mode, the_magic_wind_thins_the_jungle_and_on_a_bare_area_opens_blank_blocks) {
  area.jungle = 1;
  for (int pos = 0; pos < 8; ++pos) game->place(pos, event_type::DEVIL1, 0);
  ASSERT_TRUE(enter_area(*game));
  use(item_type::MAGIC_WIN);
  EXPECT_EQ(area.jungle, 0);
  // The picture's number is one above the level, so level 0 shows jungle1 and level 2 shows
  // jungle3.
  EXPECT_EQ(showing("jungle1").size(), std::size_t{block_count});
  // With no jungle left to thin, the same item now opens eight blocks, and none of them may hold a
  // devil.
  use(item_type::MAGIC_WIN);
  EXPECT_EQ(blocks_in(EVENT_FINISH), 8);
  for (int pos = 0; pos < 8; ++pos) EXPECT_EQ(area.block[pos].status, CLOSE);
}

TEST_F(look_mode, the_devils_light_reveals_three_at_a_time_and_says_when_none_is_left) {
  for (int pos = 0; pos < 4; ++pos) game->place(pos * 9, event_type::DEVIL1, 0);
  ASSERT_TRUE(enter_area(*game));
  // The second use finds only one of the four still hidden, so the total goes to 3 and then to 3 +
  // 1 = 4. The third has nothing left and brings up the message.
  for (const int revealed : {3, 4}) {
    use(item_type::LIGHT_DEVIL);
    EXPECT_EQ(blocks_in(EVENT_ENABLE), revealed);
  }
  use(item_type::LIGHT_DEVIL);
  EXPECT_TRUE(game->step_until([this] { return game->shows_text("なにもおこらなかった"); }));
  EXPECT_TRUE(tap_through_messages(*game, [this] { return field_at_rest(*game); }));
}

TEST_F(look_mode, events_can_bomb_the_field_and_thicken_its_jungle) {
  // Leaves only the first eight blocks empty. The first bomb opens six of them and the second the
  // remaining two.
  for (int pos = 8; pos < block_count; ++pos) game->place(pos, event_type::DEVIL1, 0);
  ASSERT_TRUE(enter_area(*game));
  for (const int opened : {6, 8}) {
    hand_back(lookmode::EV_AFTER_FLOWERBOMB);
    EXPECT_EQ(blocks_in(EVENT_FINISH), opened);
  }
  // Each event raises the level by one up to 2, where a further one changes nothing.
  for (const int jungle : {1, 2, 2}) {
    hand_back(lookmode::EV_AFTER_JUNGLER);
    EXPECT_EQ(area.jungle, jungle);
  }
  EXPECT_EQ(showing("jungle3").size(), block_count - 8u);
}

TEST_F(look_mode, only_an_event_of_one_block_pops_its_block_when_it_hands_back) {
  constexpr int pos = 30;
  // Looks up an event wider or higher than one block in the table, so that no particular event has
  // to be named here.
  const auto wide = std::ranges::find_if(enum_values<event_type>, [this](event_type each) {
    return data1.event_p[each].map_w > 1 || data1.event_p[each].map_h > 1;
  });
  ASSERT_NE(wide, std::ranges::end(enum_values<event_type>));
  ASSERT_TRUE(enter_area(*game));
  // Kept for both rounds: the block object is the same, and only the current event decides whether
  // it pops.
  const object& block =
      *std::ranges::find_if(look_of(*game)->self.scene().find("root").children(), [](const auto& each) {
         return each->position.z == -pos;
       })->get();
  for (const auto& [event, pops] : {std::pair{*wide, false}, {event_type::BOXGOLD1, true}}) {
    SCOPED_TRACE(enum_name(event));
    data1.block_pos = pos;
    data1.current_event = event;
    data1.set_block_status(pos, EVENT_FINISH);  // What the event did.
    // Sets the states by hand, since hand_back waits until the field rests and would miss the pop.
    look_of(*game)->mode_next = lookmode::EVENT_AFTER1;
    look_of(*game)->mode_after_event = lookmode::EVENT_AFTER2;
    // Two frames in, a pop shows as a scale below 1.
    game->step(2);
    EXPECT_EQ(block.scale.x < 1, pops);
    ASSERT_TRUE(wait_for_field(*game));
  }
}

TEST_F(look_mode, the_wind_cave_lets_out_in_another_area_with_every_button_back) {
  ASSERT_TRUE(enter_area(*game));
  // Starts from the EVENT state, as a cave is entered through an event, so the buttons have to
  // come back from there.
  look_of(*game)->mode_next = lookmode::EVENT;
  game->step(10);
  data1.player1.area = area_with(false);
  look_of(*game)->mode_next = lookmode::START_ON_WINDCAVE;
  ASSERT_TRUE(tap_through_messages(*game, [this] { return field_at_rest(*game); }));
  EXPECT_TRUE(game->shows_text(area_label(data1.player1.area)));
  // Coming out of a cave counts as a visit, just like walking in.
  EXPECT_EQ(data1.current_area().visit_time, data1.hour_of_game());
  EXPECT_FALSE(data1.event_on_going);
  EXPECT_TRUE(game->can_press("btn_move"));
  EXPECT_TRUE(game->can_press("btn_itembox"));
  EXPECT_TRUE(game->played().main1.panel_hp.self.shown());
}

TEST_F(look_mode, an_arrival_tells_whether_the_area_has_changed) {
  data1.player1.area = area_with(false);
  arrive();
  EXPECT_EQ(data1.sub_text2, "たんさくスタート");
  leave();
  arrive();
  EXPECT_EQ(data1.sub_text2, "前に来たときと同じだ");
  leave();
  // Builds the area's blocks anew between two visits, which is the change the next arrival has to
  // report.
  data1.make_block_data(data1.player1.area, true);
  arrive();
  EXPECT_EQ(data1.sub_text2, "このエリアは変化した");
}

TEST_F(look_mode, the_king_remembers_a_notable_place_once) {
  data1.player1.area = area_with(true);
  arrive();
  EXPECT_TRUE(game->step_until([this] { return game->shows_text("この場所はおぼえたぞ"); }));
  EXPECT_TRUE(data1.player1.marking[data1.current_area().event_group]);
  leave();
  arrive();
  // The group is marked by now, so the second arrival shows the ordinary opening window.
  EXPECT_EQ(data1.sub_text_window, window_type::LOOK_OPENING);
}

}  // namespace
}  // namespace orvanta
