// Timed motion. A tween describes one change and does nothing until it is played or put into a sequence:
//
//   play(move_y(panel, 0, 0.5f).delay(0.2f));
//   sequence(banner).append(fade(banner, 1, 0.3f)).join(scale_to(banner, 1, 0.3f)).wait(1).then([this] { close(); });
//   after(self, 0.1f, [this] { hide(); });
//
// Everything that plays has an owning object and dies with it, without running. It keeps playing while its owner is
// merely hidden, and takes its first step at the start of the next frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/colour.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace orvanta {

class audio_source;
class text;
class timeline;
struct timeline_state;

enum class loop { restart, yoyo };
inline constexpr int forever = -1;

class [[nodiscard]] tween {
 public:
  // `begin` runs when the tween's time comes, reads the starting values, and answers what applies a progress of 0..1.
  using applier = std::function<void(float)>;
  tween(object& target, float seconds, std::function<applier()> begin);

  // The default easing is out_quad.
  tween ease(orvanta::ease curve) &&;
  tween delay(float seconds) &&;
  tween loops(int count, loop kind = loop::restart) &&;
  tween on_complete(std::function<void()> action) &&;

 private:
  friend class timeline;
  friend struct timeline_state;
  friend timeline play(tween motion);

  handle<object> target_;
  std::function<applier()> begin_;
  std::function<void()> on_complete_;
  float seconds_;
  float delay_ = 0;
  int loops_ = 1;
  loop loop_kind_ = loop::restart;
  orvanta::ease curve_ = orvanta::ease::out_quad;
};

// A handle to something that plays. It may be copied, kept or dropped; once the thing has ended, or if there never
// was one, every operation does nothing.
class timeline {
 public:
  timeline() = default;
  explicit timeline(std::weak_ptr<timeline_state> state) : state_(std::move(state)) {}

  // At the end of everything so far.
  timeline& append(tween motion);
  timeline& wait(float seconds);
  timeline& then(std::function<void()> action);
  // Together with what was last appended.
  timeline& join(tween motion);
  // At a time counted from the timeline's start.
  timeline& insert(float at, tween motion);
  timeline& call_at(float at, std::function<void()> action);

  // Shapes the timeline's own time, which is linear otherwise.
  timeline& ease(orvanta::ease curve);
  // Plays it that many times, or `forever`.
  timeline& loops(int count);

  void pause();
  void play();
  // Stops where it is; no further step or call runs.
  void kill();
  bool running() const;

 private:
  std::weak_ptr<timeline_state> state_;
};

timeline sequence(object& owner);
// Plays one tween, owned by its target.
timeline play(tween motion);
// A delayed call. It is no motion, so kill_tweens spares it.
timeline after(object& owner, float seconds, std::function<void()> action);
// Kills the tweens and sequences that the object owns.
void kill_tweens(object& owner);

// Local moves.
tween move_to(object& target, vec3 to, float seconds);
tween move_x(object& target, float to, float seconds);
tween move_y(object& target, float to, float seconds);
// World moves. Two move_by tweens that run together add up.
tween world_move_to(object& target, vec3 to, float seconds);
tween world_move_x(object& target, float to, float seconds);
tween world_move_y(object& target, float to, float seconds);
tween move_by(object& target, vec3 offset, float seconds);
// Moves along `count` arcs that rise `height` above the straight line.
tween jump_to(object& target, vec3 to, float height, int count, float seconds);
tween world_jump_to(object& target, vec3 to, float height, int count, float seconds);

tween scale_to(object& target, vec2 to, float seconds);
tween scale_to(object& target, float to, float seconds);
tween scale_x(object& target, float to, float seconds);
tween scale_y(object& target, float to, float seconds);
tween resize_to(object& target, vec2 to, float seconds);

// Turns without wrapping: from 0, 600 is one turn and two thirds.
tween turn_to(object& target, float angle, float seconds);
tween world_turn_to(object& target, float angle, float seconds);
tween turn_shortest(object& target, float angle, float seconds);
tween tilt_to(object& target, vec2 angles, float seconds);

// The alpha or the whole tint of the object's image, fill or text; and the alpha of its whole subtree.
tween fade(object& target, float alpha, float seconds);
tween tint_to(object& target, colour to, float seconds);
tween fade_group(object& target, float alpha, float seconds);

// These move only the object's picture, so it is always left exactly where it was. `vibrato` is swings per second;
// `elasticity` is how far a punch swings back past its start; `randomness` is how many degrees a shake's next swing may
// stray from straight back. A shake fades out.
tween punch(object& target, vec2 offset, float seconds, int vibrato, float elasticity);
tween shake(object& target, float seconds, float strength, int vibrato, float randomness);

// Types rich text in, character by character, at an even pace.
tween reveal(text& target, std::string markup, float seconds);

// The source must live as long as the owner.
tween fade_volume(object& owner, audio_source& source, float to, float seconds);

}  // namespace orvanta
