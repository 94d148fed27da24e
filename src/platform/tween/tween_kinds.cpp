/*
 * Builds the tweens that change an object's place, shape, colour, text or sound. A factory here
 * does no more than pack closures: the outer one runs when the tween's time comes and reads the
 * starting values, and the inner one it returns writes the value for a given progress. Plain
 * changes of a value share the change helpers, while relative moves, jumps, swings and typed text
 * bring their own closures. The targets are captured by reference, which relies on the animator
 * checking the target's handle before it begins or applies a tween.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/graphic.h"
#include "platform/scene/stage.h"
#include "platform/text/text.h"
#include "platform/tween/animator.h"
#include "platform/tween/tween.h"

namespace orvanta {
namespace {

// Exact at both ends.
template <class T>
T blend(T from, T to, float t) {
  // The form from + (to - from) * t could miss `to` by a rounding error. Progress beyond 0..1 runs
  // past the ends, as the back and elastic easings need.
  return from * (1 - t) + to * t;
}

colour blend(colour from, colour to, float t) {
  return {blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t), blend(from.a, to.a, t)};
}

// The inner closure's `from` is read when the outer one runs, not when the tween is built, so a
// tween late in a sequence starts from where the earlier ones left the value.
template <class T, class Get, class Set>
tween change(object& target, T to, float seconds, Get get, Set set) {
  return {target, seconds, [=] { return [=, from = get()](float t) { set(blend(from, to, t)); }; }};
}

// `field` is part of the target or of one of its components, so it lives as long as the tween may run.
template <class T>
tween change(object& target, T& field, T to, float seconds) {
  return change(
      target, to, seconds, [&field] { return field; }, [&field](T value) { field = value; });
}

// Reads the whole position afresh at every step and replaces one coordinate, so tweens on
// different axes can run together.
tween world_move_axis(object& target, int axis, float to, float seconds) {
  const auto set = [&target, axis](float value) {
    vec3 point = target.world_position();
    point[axis] = value;
    target.set_world_position(point);
  };
  return change(
      target, to, seconds, [&target, axis] { return target.world_position()[axis]; }, set);
}

vec3 along_arcs(vec3 from, vec3 to, float height, int count, float t) {
  const float within = t * count - std::floor(t * count);
  return blend(from, to, t) + vec3{0, 4 * height * within * (1 - within), 0};
}

// Jolts the target from rest through each of the swings and back to rest.
tween swing_through(object& target, std::vector<vec2> swings, float seconds) {
  swings.insert(swings.begin(), vec2{0});
  swings.emplace_back(0);
  const tween::applier apply = [&target, swings](float t) {
    // Two swings make four points with the rests at both ends, hence three legs of equal time. At
    // t = 0.5 `along` is 1.5: the second leg, half done.
    const float along = t * (swings.size() - 1);
    // At t = 1 `along` equals the number of legs, so the cap keeps the last leg, which then ends
    // at rest.
    const auto leg = std::min(static_cast<std::size_t>(along), swings.size() - 2);
    target.jolt = blend(swings[leg], swings[leg + 1], eased(ease::out_quad, along - leg));
  };
  // The legs are eased one by one, so the tween's own progress must stay even.
  return tween(target, seconds, [apply] { return apply; }).ease(ease::linear);
}

// Fractions are dropped and two is the least: 0.5 s at 5 a second gives 2, and so does 0.1 s at
// 10.
int swing_count(float seconds, int vibrato) {
  return std::max(2, static_cast<int>(seconds * vibrato));
}

}  // namespace

tween move_to(object& target, vec3 to, float seconds) {
  return change(target, target.position, to, seconds);
}

tween move_x(object& target, float to, float seconds) {
  return change(target, target.position.x, to, seconds);
}

tween move_y(object& target, float to, float seconds) {
  return change(target, target.position.y, to, seconds);
}

tween world_move_to(object& target, vec3 to, float seconds) {
  return change(
      target, to, seconds, [&target] { return target.world_position(); },
      [&target](vec3 point) { target.set_world_position(point); });
}

tween world_move_x(object& target, float to, float seconds) {
  return world_move_axis(target, 0, to, seconds);
}

tween world_move_y(object& target, float to, float seconds) {
  return world_move_axis(target, 1, to, seconds);
}

// Adds just the progress made since the last step, which leaves room for other moves: for an
// offset of 10, going from 0.3 to 0.5 adds 2. When a loop restarts, the progress falls and the
// step takes the object back.
tween move_by(object& target, vec3 offset, float seconds) {
  return {target, seconds, [&target, offset] {
            return [&target, offset, done = 0.0f](float t) mutable {
              target.set_world_position(target.world_position() + offset * (t - done));
              done = t;
            };
          }};
}

tween jump_to(object& target, vec3 to, float height, int count, float seconds) {
  return {target, seconds, [=, &target] {
            return [=, &target, from = target.position](float t) {
              target.position = along_arcs(from, to, height, count, t);
            };
          }};
}

tween world_jump_to(object& target, vec3 to, float height, int count, float seconds) {
  return {target, seconds, [=, &target] {
            return [=, &target, from = target.world_position()](float t) {
              target.set_world_position(along_arcs(from, to, height, count, t));
            };
          }};
}

tween scale_to(object& target, vec2 to, float seconds) {
  return change(target, target.scale, to, seconds);
}

tween scale_to(object& target, float to, float seconds) {
  return scale_to(target, vec2{to}, seconds);
}

tween scale_x(object& target, float to, float seconds) {
  return change(target, target.scale.x, to, seconds);
}

tween scale_y(object& target, float to, float seconds) {
  return change(target, target.scale.y, to, seconds);
}

tween resize_to(object& target, vec2 to, float seconds) {
  return change(target, target.size, to, seconds);
}

tween turn_to(object& target, float angle, float seconds) {
  return change(target, target.rotation, angle, seconds);
}

tween world_turn_to(object& target, float angle, float seconds) {
  return change(
      target, angle, seconds, [&target] { return target.world_rotation(); },
      [&target](float value) { target.set_world_rotation(value); });
}

// Starts from the angle equal to the present rotation that lies within half a turn of the goal.
// From 350 to 10 the remainder is 20, so the tween runs from -10 to 10 and ends on the very angle
// asked for.
tween turn_shortest(object& target, float angle, float seconds) {
  return change(
      target, angle, seconds, [&target, angle] { return angle - std::remainder(angle - target.rotation, 360.0f); },
      [&target](float value) { target.rotation = value; });
}

tween tilt_to(object& target, vec2 angles, float seconds) {
  return change(target, target.tilt, angles, seconds);
}

// The graphic is looked up when the tween is built, not when it begins, so the object must have it
// by then.
tween fade(object& target, float alpha, float seconds) {
  return change(target, target.get<graphic>().tint.a, alpha, seconds);
}

tween tint_to(object& target, colour to, float seconds) {
  return change(target, target.get<graphic>().tint, to, seconds);
}

tween fade_group(object& target, float alpha, float seconds) {
  return change(target, target.group_alpha, alpha, seconds);
}

// Odd swings go the other way, scaled by the elasticity, while all of them shrink evenly. An
// offset of 10 with four swings and an elasticity of 0.5 gives 10, -3.75, 5 and -1.25.
tween punch(object& target, vec2 offset, float seconds, int vibrato, float elasticity) {
  const int count = swing_count(seconds, vibrato);
  std::vector<vec2> swings;
  for (int i = 0; i < count; ++i) {
    swings.push_back(offset * (1 - static_cast<float>(i) / count) * (i % 2 == 0 ? 1 : -elasticity));
  }
  return swing_through(target, std::move(swings), seconds);
}

// The swings are drawn when the tween is built, so a looped shake repeats the same ones. Each
// turns half a circle from the last, give or take the randomness, and is weaker: a strength of 8
// over four swings goes 8, 6, 4, 2.
tween shake(object& target, float seconds, float strength, int vibrato, float randomness) {
  random_source& noise = target.world().tweens().noise;
  const int count = swing_count(seconds, vibrato);
  std::vector<vec2> swings;
  float angle = noise.real(0, 360);
  for (int i = 0; i < count; ++i) {
    swings.push_back(vec2{direction(angle)} * strength * (1 - static_cast<float>(i) / count));
    angle += 180 + noise.real(-randomness, randomness);
  }
  return swing_through(target, std::move(swings), seconds);
}

tween reveal(text& target, std::string markup, float seconds) {
  const auto begin = [&target, markup = std::move(markup)] {
    // The text must be set before its characters are counted below. Until the tween begins, the
    // old text stays.
    target.set(markup);
    return [&target, count = target.character_count()](float t) {
      // A character that falls due exactly on a frame must not be lost to rounding.
      target.show_only(static_cast<int>(count * t + 0.001f));
    };
  };
  return tween(target, seconds, begin).ease(ease::linear);
}

// Nothing of the owner changes; as the tween's target it ties the fade to its own life, and
// kill_tweens on it stops a fade started with play.
tween fade_volume(object& owner, audio_source& source, float to, float seconds) {
  return change(
      owner, to, seconds, [&source] { return source.volume(); }, [&source](float value) { source.set_volume(value); });
}

}  // namespace orvanta
