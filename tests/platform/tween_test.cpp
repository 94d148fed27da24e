/*
 * Plays tweens and sequences on one text object and checks values and callbacks after a known
 * number of frames. The arithmetic rests on 60 frames a second, so 0.1 s is six steps. The object
 * sits under a parent at height 100 with scale 2, which makes local and world coordinates differ.
 * Tests that leave endless or unfinished tweens behind call kill_tweens to stop them.
 */
#include "platform/tween/tween.h"

#include <gmock/gmock.h>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/text/text.h"
#include "support/test_stage.h"

namespace orvanta {
namespace {

struct tween_test : testing::Test, test_stage {
  object& body = add_scene(R"(<object at="0 100" scale="2"><text name="body"/></object>)").find("body");
};

TEST_F(tween_test, a_sequence_plays_its_steps_on_the_exact_frames) {
  // Declared outside the loop because the callbacks capture it and note the frame in which they
  // run.
  int frame = 0;
  std::vector<int> calls;
  const auto note = [&] { calls.push_back(frame); };
  // The move ends at 0.2 s, frame 12. The fade starts together with the move but waits 0.2 s, so
  // it ends at frame 18, and the wait of 0.1 s puts the last note at frame 24.
  sequence(body)
      .then([&] { body.position.x = 10; })
      .append(move_x(body, 30, 0.2f).ease(ease::linear).on_complete(note))
      .join(fade(body, 0, 0.1f).delay(0.2f).on_complete(note))
      .wait(0.1f)
      .then(note);
  after(body, 0.1f, [&] {
    // Half way from 10 to 30. The move therefore takes its start value when its turn comes, after
    // the step that sets x to 10, and not when the sequence is built.
    EXPECT_NEAR(body.position.x, 20, 1e-3f);
    note();
  });
  for (frame = 1; frame <= 30; ++frame) step();
  EXPECT_THAT(calls, testing::ElementsAre(6, 12, 18, 24));
  EXPECT_EQ(body.position.x, 30);
}

TEST_F(tween_test, each_kind_is_where_it_should_be_half_way) {
  const std::unique_ptr<audio_device> device = open_silent_audio_device();
  audio_source source(*device);
  // Each tween is built by a function, so that it is made after the position and rotation have
  // been reset.
  const struct {
    const char* name;
    std::function<tween()> make;
    std::function<float()> read;
    float expected;
  } cases[] = {
      {"out_quad by default", [&] { return move_y(body, 100, 1); }, [&] { return body.position.y; }, 75},
      {"world move", [&] { return world_move_y(body, 0, 1).ease(ease::linear); }, [&] { return body.position.y; }, -25},
      {"jump",
       [&] {
         return jump_to(body, {0, 20, 0}, 40, 1, 1).ease(ease::linear);
       },
       [&] { return body.position.y; }, 50},
      {"beyond 360", [&] { return turn_to(body, 600, 1).ease(ease::linear); }, [&] { return body.rotation; }, 300},
      {"shortest", [&] { return turn_shortest(body, 300, 1).ease(ease::linear); }, [&] { return body.rotation; }, 330},
      {"yoyo", [&] { return move_x(body, 8, 0.4f).ease(ease::linear).loops(forever, loop::yoyo); },
       [&] { return body.position.x; }, 6},
      {"restart", [&] { return move_x(body, 8, 0.4f).ease(ease::linear).loops(3); }, [&] { return body.position.x; },
       2},
      {"volume", [&] { return fade_volume(body, source, 0.2f, 1).ease(ease::linear); }, [&] { return source.volume(); },
       0.6f},
  };
  for (const auto& each : cases) {
    body.position = vec3{0};
    body.rotation = 0;
    play(each.make());
    step(30);
    EXPECT_NEAR(each.read(), each.expected, 1e-2f) << each.name;
    // Each tween is cut off half way or loops on, and would otherwise disturb the next case.
    kill_tweens(body);
  }
}

TEST_F(tween_test, moves_by_add_up_and_shakes_leave_no_trace) {
  // The two moves overlap on one object and must add up. Their offsets are in world units: (0,
  // 100) plus (10, -80) gives (10, 20), whatever the parent's scale.
  sequence(body).append(move_by(body, {10, 0, 0}, 0.5f)).join(move_by(body, {0, -80, 0}, 0.3f));
  play(shake(body, 0.5f, 10, 10, 90));
  step(5);
  // Shakes and punches act on jolt and not on the position, so they can overlap a move and must
  // return to exactly zero.
  EXPECT_GT(magnitude(body.jolt), 0);
  play(punch(body, {8, 0}, 0.2f, 10, 1));
  step(30);
  EXPECT_LT(magnitude(body.world_position() - vec3{10, 20, 0}), 1e-3f);
  EXPECT_EQ(body.jolt, vec2{0});
}

TEST_F(tween_test, an_easing_over_a_sequence_may_run_time_backwards_but_calls_once) {
  int calls = 0;
  int falls = 0;
  // The bounce reaches the end early and falls back several times, so the sequence's time crosses
  // 0.9 s more than once. The call must still run once.
  sequence(body).append(move_x(body, 100, 1).ease(ease::linear)).call_at(0.9f, [&] { ++calls; }).ease(ease::out_bounce);
  for (int frame = 0; frame < 60; ++frame) {
    const float before = body.position.x;
    step();
    falls += body.position.x < before;
  }
  EXPECT_GT(falls, 10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(body.position.x, 100);
}

TEST_F(tween_test, killing_an_objects_tweens_spares_its_delayed_calls) {
  int beats = 0;
  bool called = false;
  sequence(body).wait(0.1f).then([&] { ++beats; }).loops(forever);
  after(body, 1, [&] { called = true; });
  // Eighteen frames are 0.3 s, which is three rounds of 0.1 s. After the kill the count stays at
  // 3, while the delayed call, due at frame 60, still comes.
  step(18);
  kill_tweens(body);
  step(60);
  EXPECT_EQ(beats, 3);
  EXPECT_TRUE(called);
}

TEST_F(tween_test, text_is_revealed_by_characters_and_can_be_paused) {
  text& label = body.get<text>();
  timeline typing = play(reveal(label, "あ<color=#F00>いう</color>え", 0.4f));
  // Four characters in 24 frames take six each, so two are shown after 13. Tags take no time. The
  // 60 paused frames do not count, and 11 more complete the 24.
  step(13);
  EXPECT_EQ(label.shown_text(), "あい");
  typing.pause();
  step(60);
  EXPECT_EQ(label.shown_text(), "あい");
  typing.play();
  step(11);
  EXPECT_EQ(label.shown_text(), "あいうえ");
  EXPECT_FALSE(typing.running());
}

}  // namespace
}  // namespace orvanta
