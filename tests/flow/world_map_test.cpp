// The world map, its area window and the three ways of travelling.
#include <gmock/gmock.h>

#include "flow/move/script_moveline.h"
#include "flow/move/travel_cost.h"
#include "platform/scene/graphic.h"
#include "platform/store/memory_save_store.h"
#include "platform/text/text.h"
#include "presentation/script_item_icon.h"
#include "support/travelling.h"

namespace orvanta {
namespace {

using enum item_type;
using testing::Contains;
using testing::IsEmpty;

// Far enough from the edges that the tests can go to home - 1, home + 4 or a row further and stay
// on the map.
constexpr int home = area_number(6, 7);

// Gives each test a seasoned game on a store of its own, with the player at home. Tests set up
// player and data1 directly, call reach_map, open the window of an area on the map and start a
// travel from its buttons. TearDown fails a test whose game noted a fault.
class world_map : public testing::Test {
 protected:
  world_map() {
    player.area = home;
    // The king's guidance is over, so no walk is free.
    player.marking[33] = player.marking[19] = true;
  }
  void TearDown() override { EXPECT_THAT(take_faults(*game), IsEmpty()); }

  // The rank and the count are separate: item_have is 1 while the treasure is ready, and it comes
  // back to 1 when used boots have recovered.
  void give_treasure(item_type item, int rank = 1) {
    player.treasure[item] = rank;
    player.item_have[item] = 1;
  }

  // The frames from the press until the area's screen is switched to.
  int frames_of_travel(std::string_view way) {
    // No expected count is -1, so a button that does not answer fails the test. The limit of 999
    // ends the loop below if the area is not reached.
    if (!game->press(way)) return -1;
    int frames = 0;
    for (; data1.mode_now != gamemode::LOOK && frames < 999; ++frames) game->step();
    return frames;
  }

  object& part(std::string_view name) { return *game->played().stage1.find_object(name); }

  // Declared before game, which takes its address. Members are destroyed in reverse order, so the
  // store also outlives the game.
  memory_save_store store;
  std::unique_ptr<driver> game = seasoned_game({.store = &store});
  data& data1 = game->data1();
  player_status& player = data1.player1;
};

// A cell costs 35, or 30 with the stick or the golden whistle, and fractions are dropped: one cell
// diagonally is 1.414 * 35, hence 49. The second number is the cost by boots, which cover three
// cells: 4 cells with the stick leave 1 * 30, and 13 cells leave 10 * 35. The walk to group 33 is
// free until it is marked; then group 19 takes its place.
TEST(travel_costs, follow_the_distance_the_treasures_and_the_king) {
  struct {
    int to, group;
    item_type treasure;
    bool met_33;
    travel_cost cost;
  } const cases[] = {
      {area_number(1, 1), 0, NONE, false, {49, 0}},
      {area_number(4, 0), 0, ANCIENT_STICK, false, {120, 30}},
      {area_number(0, 5), 0, WHISTLE_GOLD, false, {150, 60}},
      {area_number(13, 0), 33, NONE, false, {0, 350}},
      {area_number(13, 0), 33, NONE, true, {455, 350}},
      {area_number(2, 0), 19, NONE, false, {70, 0}},
      {area_number(2, 0), 19, NONE, true, {0, 0}},
  };
  for (const auto& each : cases) {
    player_status player;
    player.area = 0;
    player.treasure[each.treasure] = 1;
    player.marking[33] = each.met_33;
    EXPECT_EQ(cost_of_travel(player, each.to, each.group), each.cost) << "to " << each.to << ", group " << each.group;
  }
}

TEST_F(world_map, follows_the_finger_glides_and_springs_back_from_its_edge) {
  ASSERT_TRUE(reach_map(*game));
  EXPECT_EQ(area_on_screen(*game, home), vec2{0});
  game->drag({0, 0}, {100, 0}, 10);
  const float released = area_on_screen(*game, home).x;
  EXPECT_NEAR(released, 100, 12);
  game->step(60);
  EXPECT_GT(area_on_screen(*game, home).x, released + 40);
  EXPECT_EQ(map_of(*game)->mode_now, movemode::SCROLL);

  for (int i = 0; i < 4; ++i) game->drag({-300, 0}, {300, 0}, 20);
  game->step(120);
  // The map reaches 640 to the left of its middle at scale 1, and the screen's left edge is at
  // -320, so the two edges meet once the map has sprung back.
  EXPECT_NEAR(part("map_root").world_position().x - 640 * data1.map_scale, -320, 1);
}

TEST_F(world_map, zooms_by_pinch_and_by_button_and_a_tap_from_afar_zooms_in) {
  give_treasure(ANCIENT_BOOTS);
  ASSERT_TRUE(reach_map(*game));
  EXPECT_FALSE(game->shows_text("太陽の森"));
  for (float reach = 200; reach >= 50; reach -= 10) {
    game->touch({{-reach, 0}, {reach, 0}});
    game->step();
  }
  game->touch({});
  game->step(30);
  EXPECT_NEAR(part("map_anchor").scale.x, 1.7f * 0.4f, 0.001f);
  EXPECT_TRUE(game->shows_text("太陽の森"));
  EXPECT_TRUE(part("landinfo4").find("pf_item1").shown());
  EXPECT_FALSE(part("landinfo4").find("pf_item2").shown());

  // From afar a tap only zooms in: no window opens, and the place name goes again.
  game->tap({0, 100});
  game->step(60);
  EXPECT_NEAR(data1.map_scale, 1.72f, 0.03f);
  EXPECT_FALSE(game->has_scene("sub_area"));
  EXPECT_FALSE(game->shows_text("太陽の森"));

  ASSERT_TRUE(game->press("btn_scale"));
  game->step(60);
  EXPECT_LT(data1.map_scale, 1);
  EXPECT_EQ(part("map_number").look()->tint.a, 0);

  // Between 1.0 and 1.05 the map keeps the face it has, so that a pinch about 1 does not flicker.
  const struct { float scale, alpha; } faces[] = {{1.03f, 0}, {1.06f, 1}, {1.03f, 1}};
  for (const auto& each : faces) {
    data1.map_scale = each.scale;
    game->step(20);
    EXPECT_EQ(part("map_number").look()->tint.a, each.alpha) << each.scale;
  }
}

TEST_F(world_map, a_tap_beside_or_above_the_grid_selects_nothing) {
  player.area = 0;
  ASSERT_TRUE(reach_map(*game));
  game->step(60);
  // Both points lie 0.7 of a cell from the middle of area 0, which is 0.2 past its border.
  // Truncation toward zero would still give column or row 0 there.
  for (const vec2 cells_away : {vec2{-0.7f, 0}, vec2{0, 0.7f}}) {
    const vec2 point = area_on_screen(*game, 0) + cells_away * map_cell * data1.map_scale;
    // A point off the screen would select nothing for the wrong reason.
    ASSERT_TRUE(point.x > -320 && point.y < 408);
    game->tap(point);
    game->step(5);
    EXPECT_EQ(map_of(*game)->mode_now, movemode::SCROLL);
  }
  EXPECT_TRUE(open_area_window(*game, 0));
}

TEST_F(world_map, a_tap_within_reach_of_a_corner_button_is_left_to_the_button) {
  ASSERT_TRUE(reach_map(*game));
  game->step(60);  // The button slides in.
  const vec2 box{part("btn_itembox").world_position()};
  // 79.9 has to come first, as the tap at 80 leaves the map in SELECTED.
  for (const float gap : {79.9f, 80.0f}) {
    game->tap(box + vec2{0, gap});
    game->step(5);
    EXPECT_EQ(map_of(*game)->mode_now == movemode::SELECTED, gap == 80) << gap;
  }
}

TEST_F(world_map, a_walk_costs_health_and_its_arrival_is_saved) {
  ASSERT_TRUE(reach_map(*game));
  // One cell diagonally from home: index 6 * 14 + 7 = 91, shown as 92 because the label counts
  // from one. The walk takes 49 of the 100 health.
  const int goal = area_number(7, 6);
  ASSERT_TRUE(open_area_window(*game, goal));
  EXPECT_TRUE(game->shows_text("エリア92") && game->shows_text("-49") && game->shows_text("きろくなし"));
  EXPECT_FALSE(game->can_press("btn_item") || game->can_press("btn_boots") || game->can_press("btn_look"));
  // The 58 + 1 frames recur in every way of travelling; the 180 before them belong to the walk
  // itself.
  EXPECT_EQ(frames_of_travel("btn_walk"), 180 + 58 + 1);
  EXPECT_EQ(player.health, 51);
  EXPECT_EQ(driver({.store = &store}).data1().player1.area, goal);
}

TEST_F(world_map, the_boots_jump_three_cells_and_the_rest_is_walked) {
  give_treasure(ANCIENT_BOOTS);
  ASSERT_TRUE(reach_map(*game));
  const int goal = home + 4;
  ASSERT_TRUE(open_area_window(*game, goal));
  EXPECT_FALSE(game->can_press("btn_walk")) << "140 is more than the player's health";
  const int health = player.health;
  // 135 frames for the jump and 90 for the one cell left to walk, which is also what the 35 health
  // pay for. The later trip of one cell is all jump, so the 90 are missing there.
  EXPECT_EQ(frames_of_travel("btn_boots"), 135 + 90 + 58 + 1);
  EXPECT_EQ(player.area, goal);
  EXPECT_EQ(player.health, health - 35);

  data1.mode_next = gamemode::MOVE;
  ASSERT_TRUE(reach_map(*game));
  ASSERT_TRUE(open_area_window(*game, goal - 1));
  EXPECT_TRUE(game->shows_text("復活まで 9:5"));
  EXPECT_FALSE(game->can_press("btn_boots"));
  game->clock.advance(std::chrono::minutes(10));
  game->step(60);
  EXPECT_EQ(frames_of_travel("btn_boots"), 135 + 58 + 1);
}

TEST_F(world_map, a_route_line_grows_from_the_start_along_its_angle_with_its_traveller_upright) {
  ASSERT_TRUE(reach_map(*game));
  script_moveline& line = part("pf_moveline_walk").get<script_moveline>();
  const object& end = line.self.find("parts3");
  for (const float length : {0.0f, 100.0f}) {
    line.set_pos_all(80, 160, -3, 90, length);
    // World positions grow with the zoom, so they are divided by map_scale before they are
    // compared with lengths on the map.
    const vec2 reach = vec2{end.world_position() - line.self.world_position()} / data1.map_scale;
    EXPECT_NEAR(reach.x, 0, 0.01f) << length;
    EXPECT_NEAR(reach.y, length, 0.01f) << "an angle of 90 points up the map";
    EXPECT_FLOAT_EQ(line.self.find("parts2").scale.x, length / 40);
    EXPECT_NEAR(line.self.find("icon").world_rotation(), 0, 0.01f);
  }
}

// With the stick three cells cost exactly 90, which is not yet dearer than ninety. One row further
// the distance is 3.162 cells, and 94.87 is cut to 94.
TEST_F(world_map, only_a_walk_dearer_than_ninety_brings_new_places_into_far_sight) {
  give_treasure(ANCIENT_STICK);
  struct {
    int goal, cost;
    bool sighted_anew;
  } const cases[] = {{home + 3, 90, false}, {home + 3 + map_side, 94, true}};
  ASSERT_TRUE(reach_map(*game));
  for (const auto& each : cases) {
    // Far sight never falls on the area that the player stands in.
    player.farsight_area.fill(-1);
    // The goal serves as a marker: it is gone from slot 0 only if new places were drawn.
    player.farsight_area[0] = each.goal;
    ASSERT_TRUE(open_area_window(*game, each.goal));
    EXPECT_EQ(map_of(*game)->hpdec_walk, each.cost);
    ASSERT_TRUE(game->press("btn_walk"));
    ASSERT_TRUE(game->step_until([&] { return map_of(*game)->mode_now == movemode::GO_LOOK; }));
    EXPECT_EQ(player.farsight_area[0] != each.goal, each.sighted_anew) << each.cost;

    ASSERT_TRUE(game->step_until([&] { return data1.mode_now == gamemode::LOOK; }));
    // The first walk leaves 10 health, too little for the 94 of the second, and the costs in the
    // table are measured from home.
    player.area = home;
    player.health = 100;
    data1.mode_next = gamemode::MOVE;
    ASSERT_TRUE(reach_map(*game));
  }
}

TEST_F(world_map, the_walk_to_the_kings_next_place_is_free_and_says_so) {
  // Unmarked again, group 33 is the king's next place, so the walk there costs nothing.
  player.marking[33] = false;
  const int guided = data1.event_group2area(33);
  // Away from the edges of the map, with a neighbour on either side.
  player.area = guided == home ? home + map_side : home;
  ASSERT_TRUE(reach_map(*game));
  ASSERT_TRUE(open_area_window(*game, guided));
  EXPECT_EQ(part("text_walk_minus").get<text>().markup(), "0");
  EXPECT_TRUE(part("img_service").shown());
  EXPECT_TRUE(game->can_press("btn_walk"));

  ASSERT_TRUE(game->press("btn_close"));
  // Takes the neighbour on the other side if the next area is the guided one, which would be free;
  // one ordinary cell costs 35.
  const int beside = player.area + (player.area + 1 == guided ? -1 : 1);
  ASSERT_TRUE(open_area_window(*game, beside));
  EXPECT_EQ(part("text_walk_minus").get<text>().markup(), "-35");
  EXPECT_FALSE(part("img_service").shown());
}

TEST_F(world_map, marks_the_kings_next_goal_and_the_reach_of_the_boots) {
  const auto ring = [&]() -> object& { return part("boots_circle"); };
  const auto ring_alpha = [&] { return ring().find<image>("boots_img1").tint.a; };
  ASSERT_TRUE(reach_map(*game));
  EXPECT_FALSE(ring().shown()) << "without the boots";
  const int goal = player.farsight_king;
  ASSERT_GE(goal, 0);
  const vec3 king = part("sprite_king").position - area_number2pos(goal);
  EXPECT_TRUE(std::abs(king.x) <= 3 && king.y >= 5 && king.y <= 15) << "it bobs above its area";
  player.farsight_king = -1;
  game->step();
  EXPECT_FALSE(part("sprite_king").shown());

  give_treasure(ANCIENT_BOOTS);
  data1.using_boots();
  data1.mode_next = gamemode::MOVE;
  game->step();
  ASSERT_TRUE(reach_map(*game));
  EXPECT_TRUE(ring().shown());
  EXPECT_FLOAT_EQ(ring_alpha(), 0.3f) << "spent";

  // Emptied so that the sound found below can only come from the return of the boots.
  game->sounds.clear();
  game->clock.advance(std::chrono::minutes(10));
  ASSERT_TRUE(game->step_until([&] { return player.item_have[ANCIENT_BOOTS] == 1; }));
  game->step();
  // One frame after the boots are back the ring is hidden but already at full tint. Within 65 more
  // frames it shows again with its sound, and its scale then settles at 1.
  EXPECT_FALSE(ring().shown()) << "it pops back a second later";
  EXPECT_FLOAT_EQ(ring_alpha(), 1);
  game->step(65);
  EXPECT_TRUE(ring().shown());
  EXPECT_THAT(game->sounds, Contains("se42boots"));
  game->step(60);
  EXPECT_FLOAT_EQ(ring().scale.x, 1);
  EXPECT_TRUE(ring().shown()) << "and stays";
}

TEST_F(world_map, a_warp_needs_the_book_and_spends_one_spell) {
  player.item_have[MAGIC_FLY] = 2;
  ASSERT_TRUE(reach_map(*game));
  ASSERT_TRUE(open_area_window(*game, area_count - 1));
  EXPECT_FALSE(game->can_press("btn_item"));
  // The window is already open when the book is given and takes up the change within the 30
  // frames. The warp then costs one spell and no health.
  give_treasure(ANCIENT_BOOK, 2);
  game->step(30);
  EXPECT_EQ(frames_of_travel("btn_item"), 180 + 58 + 1);
  EXPECT_EQ(player.area, area_count - 1);
  EXPECT_EQ(player.item_have[MAGIC_FLY], 1);
  EXPECT_GE(player.health, 100);
}

TEST_F(world_map, an_area_looked_into_is_marked_for_five_hours) {
  clear_area(*game);
  ASSERT_TRUE(reach_map(*game));
  ASSERT_TRUE(travel(*game, home, "btn_look"));
  ASSERT_TRUE(tap_through_messages(*game, [&] { return field_at_rest(*game); }));
  data1.mode_next = gamemode::MOVE;
  ASSERT_TRUE(reach_map(*game));
  EXPECT_EQ(player.health, 100);

  const auto& markers = part("map_root").children();
  // The mark is found by its fixed offset from the area's position. The projection works through
  // the owning pointers because std::invoke dereferences them.
  const auto found = std::ranges::find(markers, area_number2pos(home) + vec3{-27, -23, -1}, &object::position);
  ASSERT_NE(found, markers.end());
  const image& mark = (*found)->get<image>();
  // Hour 0 keeps the time that the visit itself wrote, and the mark is in colour. From 1 to 5 it
  // is grey, and at 6 it is hidden though still grey.
  for (const int hours : {0, 1, 5, 6}) {
    if (hours > 0) data1.area[home].visit_time = data1.hour_of_game() - hours;
    game->step(60);
    EXPECT_EQ(mark.self.shown(), hours <= 5) << hours;
    EXPECT_EQ(mark.finish == material::grey, hours > 0) << hours;
  }
}

TEST_F(world_map, nothing_cuts_a_travel_short) {
  ASSERT_TRUE(reach_map(*game));
  game->tap(area_on_screen(*game, home + 1));
  game->step(2);
  // Whether this press is accepted is left open; it must only not disturb the travel.
  game->press("btn_voice");
  ASSERT_TRUE(press_when_ready(*game, "btn_walk"));
  EXPECT_TRUE(game->has_scene("sub_area")) << "the window ignores an answer in its first frames";
  game->step(20);
  ASSERT_TRUE(game->press("btn_walk"));
  game->step(10);
  EXPECT_THAT(game->buttons(), IsEmpty());

  wind_clock_to_hour(*game);
  // Stopping at either event lets the checks below tell a mist that broke into the travel from one
  // that waited for its end.
  ASSERT_TRUE(game->step_until([&] { return data1.mode_now == gamemode::LOOK || data1.flg_mist_active; }));
  game->step(10);
  EXPECT_FALSE(data1.flg_mist_active);
  EXPECT_EQ(player.area, home + 1);
  EXPECT_TRUE(tap_through_messages(*game, [&] { return data1.flg_mist_active; })) << "the mist only waited";
}

TEST_F(world_map, an_overlay_that_displaces_the_area_window_leaves_the_map_usable) {
  ASSERT_TRUE(reach_map(*game));
  game->tap(area_on_screen(*game, home));
  game->step(27);
  ASSERT_EQ(map_of(*game)->mode_now, movemode::SELECTED);
  ASSERT_TRUE(game->press("btn_sound"));
  game->step(30);
  ASSERT_EQ(data1.sub_now, submode::SOUND);
  // Left in SELECTED, the map would go on waiting for a window that is gone.
  EXPECT_EQ(map_of(*game)->mode_now, movemode::SCROLL);
}

TEST_F(world_map, the_last_seconds_of_the_hour_bar_the_look_and_the_boots_but_not_the_walk) {
  give_treasure(ANCIENT_BOOTS);
  ASSERT_TRUE(reach_map(*game));
  wind_clock_to_hour(*game, 18);
  // The look is offered for the player's own area and the boots for another, so it takes two
  // windows to see both refused.
  ASSERT_TRUE(open_area_window(*game, home));
  EXPECT_TRUE(game->shows_text("まもなく霧"));
  EXPECT_FALSE(game->can_press("btn_look"));
  ASSERT_TRUE(game->press("btn_close"));
  ASSERT_TRUE(open_area_window(*game, home - 1));
  EXPECT_FALSE(game->can_press("btn_boots"));
  EXPECT_TRUE(game->can_press("btn_walk"));
}

TEST_F(world_map, the_record_of_a_visit_greys_then_lapses_and_shows_what_fits) {
  area_data& area = data1.area[home];
  // Both lists are filled to the last slot, here with an event whose displevel is ALWAYS, so the
  // card has as much to show as a record can hold.
  area.find_event.fill(*std::ranges::find_if(enum_values<event_type>, [&](event_type event) {
    return data1.event_p[event].displevel == disp_in_areaview::ALWAYS;
  }));
  area.find_item.fill(NUTS1);
  ASSERT_TRUE(reach_map(*game));
  struct {
    int hours, good_left;
    std::string line;
    int icons;
  } const cases[] = {
      {0, 0, "最近たんさく完了", 18}, {5, 3, "５時間前にたんさくした/良いもの残り3コ", 18}, {6, 3, "きろくなし", 0}};
  // At 0 hours the icons are in colour, at 5 they are grey and the line tells the good blocks
  // left, and at 6 the record has lapsed and no icon is shown.
  for (const auto& each : cases) {
    area.visit_time = data1.hour_of_game() - each.hours;
    area.last_good = each.good_left;
    ASSERT_TRUE(open_area_window(*game, home));
    EXPECT_TRUE(game->shows_text(each.line)) << each.line;
    int icons = 0;
    for (const auto& child : part("canvas_info1").children()) {
      const auto* icon = child->try_get<script_item_icon>();
      if (!icon || !child->shown()) continue;
      ++icons;
      EXPECT_EQ(icon->img_item.finish == material::grey, each.hours != 0);
    }
    EXPECT_EQ(icons, each.icons);
    ASSERT_TRUE(game->press("btn_close"));
  }
}

// The words and the pictures that are shown under the object.
void collect_shown(const object& parent, std::vector<std::string>& shown) {
  // Goes depth first and appends to shown. A hidden child is skipped with everything below it,
  // while the parent itself is not checked; empty labels and images without a picture add nothing.
  for (const auto& child : parent.children()) {
    if (!child->shown()) continue;
    if (const auto* label = child->try_get<text>(); label && !label->shown_text().empty()) {
      shown.push_back(label->shown_text());
    }
    if (const auto* picture = child->try_get<image>(); picture && picture->picture) {
      shown.push_back(picture->picture->name);
    }
    collect_shown(*child, shown);
  }
}

// Without a record the card says so and, once the player has met it, names the place; it shows nothing else.
TEST_F(world_map, a_card_without_a_record_names_no_more_than_the_place_met_there) {
  constexpr int village = 12;
  const event_group_data& group = data1.event_group[village];
  ASSERT_TRUE(reach_map(*game));
  const int place = data1.event_group2area(village);
  ASSERT_GE(place, 0);
  // One hour past the five for which a record lasts.
  data1.area[place].visit_time = data1.hour_of_game() - 6;
  for (const bool met : {false, true}) {
    player.marking[village] = met;
    ASSERT_TRUE(open_area_window(*game, place));
    std::vector<std::string> shown;
    collect_shown(part("canvas_info1"), shown);
    std::vector<std::string> expected = {"round_white", "きろくなし"};
    if (met) expected.insert(expected.end(), {group.icon, group.name});
    // Compares the whole card in any order, so an extra word or picture fails as well as a missing
    // one.
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected)) << (met ? "met" : "not met");
    ASSERT_TRUE(game->press("btn_close"));
  }
}

TEST_F(world_map, a_memo_becomes_a_rumour_card_and_goes_when_chosen_again) {
  ASSERT_TRUE(reach_map(*game));
  ASSERT_TRUE(open_area_window(*game, home));
  // Memo 16 is chosen after memo 3 in the same visit, so only the last choice may remain, with a
  // single memo voice. The press of canvas_btn is followed by the rumour card at sorting order 1.
  for (const char* name : {"btn_open_memo", "btn_memo3", "btn_memo16", "btn_memo_done", "canvas_btn"}) {
    ASSERT_TRUE(press_when_ready(*game, name));
  }
  game->step(40);
  EXPECT_EQ(data1.area[home].memo, 16);
  EXPECT_EQ(std::ranges::count(game->played().voice1.voicepool, voice_type::MEMO, &voice_data::type), 1);
  EXPECT_EQ(part("canvas_info2").own_sorting()->order, 1);
  EXPECT_EQ(part("canvas_info1").position, vec3(0, 104, 0));

  // Choosing the memo that is set takes it off: the area goes back to -1, the second card and its
  // button disappear, and the first card moves from 104 back to 96.
  for (const char* name : {"btn_open_memo", "btn_memo16", "btn_memo_done"}) ASSERT_TRUE(press_when_ready(*game, name));
  EXPECT_EQ(data1.area[home].memo, -1);
  EXPECT_FALSE(part("canvas_info2").shown() || game->can_press("canvas_btn"));
  EXPECT_EQ(part("canvas_info1").position, vec3(0, 96, 0));
}

}  // namespace
}  // namespace orvanta
