/*
 * Feeds finger positions frame by frame to the touch reader and checks the taps, glides, zoom and
 * drags it makes of them. The first tests work on bare fields, where one call of read is one frame
 * and an empty list means no finger; the later ones run a launched game to check bans on touch and
 * the scrolling of a list.
 */
#include "flow/bare_screens.h"
#include "flow/main/touch_reader.h"
#include "menus/panels/drag_scroll.h"

namespace orvanta {
namespace {

struct reader : touch_fields, map_view_fields {
  void read(std::vector<vec2> fingers) { read_fingers(fingers, *this, *this); }

  // A finger that is down for that many frames and moves evenly, then lifts.
  void stroke(int frames, vec2 per_frame) {
    // The first frame stands at the start, so n frames make n - 1 moves: 6 frames of 20 travel
    // 100, enough to glide, while 5 travel only 80.
    for (int i = 0; i < frames; ++i) read({vec2{50, 50} + per_frame * static_cast<float>(i)});
    read({});
  }
};

TEST(touch_reader, a_tap_is_short_and_still_and_lasts_one_frame) {
  const struct {
    int frames;
    float step;
    bool tap;
  } strokes[] = {{1, 0, true}, {20, 0, true}, {21, 0, false}, {2, 9.9f, true}, {2, 10, false}};
  for (const auto& each : strokes) {
    reader touch;
    touch.stroke(each.frames, {each.step, 0});
    EXPECT_EQ(touch.map_touch, each.tap) << each.frames << " frames of " << each.step;
    touch.read({});
    EXPECT_FALSE(touch.map_touch);
  }
}

TEST(touch_reader, only_a_flick_that_is_long_and_fast_enough_glides) {
  const struct {
    int frames;
    float step, glide;
  } strokes[] = {{5, 20, 0}, {6, 20, 15}, {30, 6, 0}};
  for (const auto& each : strokes) {
    reader touch;
    touch.stroke(each.frames, {0, each.step});
    EXPECT_FLOAT_EQ(touch.touch_spd.y, each.glide);
    touch.read({});
    EXPECT_FLOAT_EQ(touch.touch_spd.y, each.glide * 0.9f);
  }
  reader touch;
  // A jump 500 long comes out as (24, 32), which is 40 long: the speed is capped by its length, so
  // the direction stays.
  touch.read({{0, 0}});
  touch.read({{300, 400}});
  EXPECT_NEAR(touch.touch_spd.x, 24, 0.001);
  EXPECT_NEAR(touch.touch_spd.y, 32, 0.001);
}

TEST(touch_reader, a_pinch_zooms_within_limits) {
  const struct {
    float from, to, zoom;
  } pinches[] = {{100, 200, 1.8f}, {100, 400, 2.2f}, {100, 20, 0.44f}, {0, 100, 1}};
  // Fingers that start on one point give no ratio, so the scale stays 1.
  for (const auto& each : pinches) {
    reader touch;
    touch.map_scale = 1;
    touch.read({{0, 0}, {each.from, 0}});
    touch.read({{0, 0}, {each.to, 0}});
    EXPECT_FLOAT_EQ(touch.map_scale, each.zoom);
    touch.read({});
    EXPECT_FALSE(touch.map_touch);
  }
}

// Measuring from the first finger or from the midpoint would make the map jump by 200 or 100 here.
TEST(touch_reader, the_finger_left_from_a_pinch_drags_on_without_a_jump) {
  reader touch;
  touch.read({{0, 0}, {200, 0}});
  touch.read({{200, 0}});
  EXPECT_EQ(touch.touch_spd, vec3{0});
  touch.read({{203, 0}});
  EXPECT_EQ(touch.touch_spd, (vec3{3, 0, 0}));
  touch.read({{203, 0}, {0, 0}, {9, 9}});
  EXPECT_EQ(touch.touch_on, 0);
}

using touch_bans = bare_screens;

// The shorter ban does not cut the running one: the buttons return on frame 5, and the field sees
// the finger on frame 11.
TEST_F(touch_bans, the_buttons_return_first_and_the_field_as_many_frames_later) {
  launch_to_map();
  main1().touch_reset(5);
  main1().touch_reset(2);
  game->touch({{0, 0}});
  game->step(4);
  EXPECT_FALSE(game->can_press("btn_shop"));
  game->step();
  EXPECT_TRUE(game->can_press("btn_shop"));
  game->step(5);
  EXPECT_EQ(data1().touch_on, 0);
  game->step();
  EXPECT_EQ(data1().touch_on, 1);

  main1().touch_reset(until_lifted);
  game->tap({0, 0});
  EXPECT_FALSE(data1().map_touch);
  main1().touch_reset(0);
  game->tap({0, 0});
  EXPECT_TRUE(data1().map_touch);
  EXPECT_TRUE(game->can_press("btn_shop"));
}

TEST_F(touch_bans, a_list_follows_the_finger_past_its_ends_and_then_springs_back) {
  launch_to_map();
  object& list = main1().root.add_child("list");
  const drag_scroll limits{0, 100};
  const auto frame = [&](std::vector<vec2> fingers) {
    game->touch(std::move(fingers));
    game->step();
    limits.scroll(list, data1());
    return list.position.y;
  };
  frame({{0, 0}});
  frame({{0, -8}});
  EXPECT_FALSE(touch_was_drag(data1()));
  frame({{0, -9}});
  EXPECT_TRUE(touch_was_drag(data1()));
  EXPECT_EQ(frame({{0, -40}}), -40);
  // Each frame without a finger takes away half of the overshoot: -40, -20, -10. Likewise 180 is
  // 80 past the other end and becomes 140.
  EXPECT_EQ(frame({}), -20);
  EXPECT_EQ(frame({}), -10);
  list.position.y = 180;
  EXPECT_EQ(frame({}), 140);
}

}  // namespace
}  // namespace orvanta
