/*
 * Feeds invented touches, typing, wheel turns and display refreshes to the input side of the
 * platform and checks what comes of them. The widget tests build one scene from markup and move it
 * on frame by frame with step and tap, while the buttons' click handlers note their names in a
 * list. The touch tracker, frame pacer and letterbox tests need no scene and call their subject
 * directly.
 */
#include <gmock/gmock.h>

#include "platform/device/touch_tracker.h"
#include "platform/device/window.h"
#include "platform/device/window_loop.h"
#include "platform/text/text.h"
#include "platform/ui/event_system.h"
#include "support/test_stage.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct widget_test : testing::Test, test_stage {
  widget_test() {
    for (const char* name : {"low", "high", "clipped"}) {
      // The lambda keeps a pointer to a string literal, which outlives the loop.
      scene.find<button>(name).on_click = [this, name] { clicks.emplace_back(name); };
    }
  }

  // Positions give the centre of a thing. "low" spans x from -100 to 100, "high" lies over its
  // right half by its order although written first, and "panel" covers it left of -50. The mask
  // shows only x from -50 to 50 of the wider button "clipped".
  object& scene = add_scene(R"(<object>
      <button name="high" at="50 0" size="100 100" order="1"/>
      <button name="low" size="200 100"/>
      <object name="panel" at="-100 0" size="100 100" block="true"/>
      <object at="0 300" size="100 100" mask="rectangle"><button name="clipped" size="400 100"/></object>
      <slider name="slider" at="0 -200" size="260 60" range="0 100"><fill name="fill"/><fill name="knob"/></slider>
      <input name="field" at="0 -400" size="300 60" length="4" active="false">
        <text name="text" box="300 60" align="left"/><text name="placeholder"/><fill name="caret"/>
      </input>
    </object>)");
  std::vector<std::string> clicks;
};

TEST_F(widget_test, the_topmost_visible_thing_takes_the_touch) {
  // In turn: "high" over "low", "low" alone, the blocking panel which swallows the touch,
  // "clipped" inside its mask, and "clipped" outside it.
  for (const vec2 point : {vec2{50, 0}, vec2{-20, 0}, vec2{-80, 0}, vec2{0, 300}, vec2{150, 300}}) tap(point);
  EXPECT_THAT(clicks, ElementsAre("high", "low", "clipped"));
}

TEST_F(widget_test, a_press_can_come_to_nothing) {
  const vec2 on_high{50, 0};
  step(1, {{on_high}});
  // The finger ends on "low", which must not click either, because the press did not begin there.
  tap({-20, 0});  // The finger slid off.

  step(1, {{on_high}});
  step(1, {{on_high, {0, 200}}});
  tap(on_high);  // It became a pinch.

  world.events().enabled = false;
  step(1, {{on_high}});
  world.events().enabled = true;
  tap(on_high);  // It began while touches were off.

  scene.find<button>("high").set_interactable(false);
  tap(on_high);
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(widget_test, a_slider_follows_the_finger_past_its_ends) {
  slider& volume = scene.find<slider>("slider");
  std::vector<int> values;
  volume.on_change = [&] { values.push_back(volume.value()); };
  // The centre gives 50, and moving straight down changes nothing and reports nothing. At x 50 the
  // finger has left the slider but still moves it, by 50 of a travel of 200 units, to 75. At 900
  // the value stops at 100.
  for (const vec2 point : {vec2{0, -200}, vec2{0, -210}, vec2{50, 0}, vec2{900, 0}}) step(1, {{point}});
  EXPECT_THAT(values, ElementsAre(50, 75, 100));
}

TEST_F(widget_test, a_field_takes_typing_only_while_shown_and_counts_characters) {
  input_field& field = scene.find<input_field>("field");
  step(1, {.typed = "だめ"});
  field.set_active(true);
  // The line break is dropped, and text still being composed is shown but is not yet part of the
  // value.
  step(1, {.typed = "お\nう", .composing = "さm"});
  EXPECT_EQ(field.value(), "おう");
  EXPECT_EQ(scene.find<text>("field/text").shown_text(), "おうさm");
  // The backspace acts first and leaves one character. Three of the four typed ones then fit the
  // limit of 4, which counts characters and not their UTF-8 bytes.
  step(1, {.typed = "<さまだ", .backspaces = 1});
  EXPECT_EQ(field.value(), "お<さま");
}

TEST(touch_tracker_test, clicks_shorter_than_a_frame_are_all_seen) {
  touch_tracker touches;
  for (const float x : {1.0f, 2.0f}) {
    touches.press(0, {x, 0});
    touches.lift(0);
  }
  // Both clicks came before this frame. The empty frame between them keeps the second from looking
  // like a finger that slid from 1 to 2.
  EXPECT_THAT(touches.next_frame(), ElementsAre(vec2{1, 0}));
  EXPECT_THAT(touches.next_frame(), IsEmpty());
  EXPECT_THAT(touches.next_frame(), ElementsAre(vec2{2, 0}));
  EXPECT_THAT(touches.next_frame(), IsEmpty());
}

TEST(touch_tracker_test, the_wheel_is_a_pinch_about_the_pointer) {
  for (const float notches : {2.0f, -2.0f}) {
    touch_tracker touches;
    touches.turn_wheel(notches, {30, 40});
    std::vector<float> spreads;
    // One turn is spread over several frames until no finger is left. Two notches should widen the
    // spread by 1.2 * 1.2 = 1.44, and two backwards narrow it by the same factor.
    for (auto fingers = touches.next_frame(); !fingers.empty(); fingers = touches.next_frame()) {
      ASSERT_EQ(fingers.size(), 2u);
      EXPECT_LT(magnitude((fingers[0] + fingers[1]) / 2.0f - vec2{30, 40}), 1e-3f);
      spreads.push_back(magnitude(fingers[0] - fingers[1]));
    }
    EXPECT_NEAR(spreads.back() / spreads.front(), std::pow(1.2f, notches), 0.01f);
  }
}

TEST(frame_pacer_test, every_display_gets_sixty_frames_a_second) {
  for (const int hertz : {20, 30, 60, 144}) {
    const frame_pacer::clock::time_point start;
    frame_pacer pacer(start);
    int frames = 0;
    for (int refresh = 0; refresh < hertz * 10; ++refresh) {
      // Each time is worked out from the start, so rounding does not add up. At 20 Hz a refresh
      // owes three frames, at 144 Hz many owe none.
      frames += pacer.frames_due(start + std::chrono::nanoseconds(std::chrono::seconds(refresh)) / hertz);
    }
    EXPECT_NEAR(frames, 600, 3) << hertz;
    EXPECT_LT(pacer.frames_due(start + std::chrono::hours(1)), 10) << "a stall is not raced through";
  }
}

TEST(letterbox_test, the_game_keeps_its_shape_in_the_middle) {
  // Height limits the scale to 568 / 1136 = 0.5, which gives a width of 320 and leaves (1000 -
  // 320) / 2 = 340 on each side.
  const viewport wide = letterbox({640, 1136}, {1000, 568});
  EXPECT_THAT((std::vector{wide.x, wide.y, wide.width, wide.height}), ElementsAre(340, 0, 320, 568));
}

}  // namespace
}  // namespace orvanta
