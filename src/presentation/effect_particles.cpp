/*
 * Throws single particles outwards and groups them into bursts. A flung particle claims a slot, is
 * placed by out_from at the given radius and flies on along the same angle. Its release hangs on
 * the completion of the main tween, so that tween decides how long the slot is held and cuts short
 * anything still running beside it. The bursts choose centres, angles, sizes and delays, and lose
 * single pieces when the pool runs short.
 */
#include <fmt/core.h>

#include "platform/base/random_source.h"
#include "presentation/effect_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float diagonals[] = {45, 135, 225, 315};
constexpr colour unseen = colours::white.with_alpha(0);

// Start and goal share one angle, which gives a straight path away from the centre: with radius 28
// a shard goes from 28 out to 2.5 * 28 = 70.
vec3 out_from(vec3 centre, float distance, float angle) {
  return centre + distance * direction(angle);
}

}  // namespace

void effect_controller::shine_one(vec3 pos, float radius, float scale, float angle, float delay,
                                  std::string_view layer) {
  auto spark = claim({"eff_shine3", layer, 0, &root, out_from(pos, radius, angle), scale, 0, colours::clear});
  if (!spark) return;
  object& body = spark->body;
  // The colour is drawn when the delay is over, not at the call. The queued step uses this, so the
  // controller must outlive the wait.
  spark->motion.wait(delay)
      .then([this, &body] { body.look()->tint = data1.color_shine_randon(); })
      .append(
          move_to(body, out_from(pos, 2.5f * radius, angle), 1.5f).ease(ease::out_cubic).on_complete(spark->release))
      .join(turn_to(body, 360, 1.5f))
      .join(fade(body, 0, 1.5f));
}

void effect_controller::shard(const look& start, vec3 target, float delay, float least_turn, float most_turn) {
  auto piece = claim(start);
  if (!piece) return;
  object& body = piece->body;
  // The slot is held through the delay as well as the flight. The fade's 0.5 + 1 seconds match the
  // 1.5 of the move that carries the release.
  appear_after(*piece, delay)
      .append(move_to(body, target, 1.5f).ease(ease::out_cubic).on_complete(piece->release))
      .join(turn_to(body, data1.random.real(least_turn, most_turn), 1.5f))
      .join(fade(body, 0, 1).delay(0.5f));
}

void effect_controller::glass_explode_one(vec3 pos, float radius, float scale, float angle, float delay,
                                          std::string_view layer) {
  shard({"eff_leaf", layer, 0, &root, out_from(pos, radius, angle), scale, 0, unseen},
        out_from(pos, 2.5f * radius, angle), delay, -200, 600);
}

void effect_controller::smoke_explode_one(vec3 pos, float radius, float scale, float angle, float delay,
                                          std::string_view layer) {
  shard({"eff_smoke", layer, 0, &root, out_from(pos, radius, angle), scale, 0, unseen},
        out_from(pos, 2.5f * radius, angle), delay, -90, 90);
}

void effect_controller::leaf_fall(vec3 pos, float radius, float angle, object& parent) {
  auto leaf = claim({"eff_leaf", "EVENT_EFF", 0, &parent, out_from(pos, radius, angle), 0.8f});
  if (!leaf) return;
  object& body = leaf->body;
  // The fade waits 1.5 seconds and takes 1, so the leaf is gone just as the 2.5 second jump frees
  // the slot.
  leaf->motion
      .append(
          jump_to(body, out_from(pos, 3 * radius, angle), 20, 1, 2.5f).ease(ease::out_sine).on_complete(leaf->release))
      .join(turn_to(body, data1.random.real(-360, 360), 2.5f))
      .join(fade(body, 0, 1).delay(1.5f));
}

void effect_controller::smoke(vec3 pos, float radius, float angle) {
  auto puff = claim({"eff_smoke", "MIST_COMMING", 10, &root, out_from(pos, radius, angle), 0.5f});
  if (!puff) return;
  object& body = puff->body;
  // Move and fade both end at 0.8 seconds, when the slot is freed. The growth begins at 0.5 and is
  // stopped after 0.3 of its 0.8 seconds, so the puff reaches 0.5 + 0.3 * 0.375, about 0.61, and
  // not 0.8.
  puff->motion
      .append(
          world_move_to(body, out_from(pos, 2 * radius, angle), 0.8f).ease(ease::out_cubic).on_complete(puff->release))
      .insert(0.5f, fade(body, 0, 0.3f))
      .insert(0.5f, scale_to(body, 0.8f, 0.8f).ease(ease::linear));
}

void effect_controller::comic_smoke(vec3 pos, float radius, float scale, float angle) {
  auto puff = claim({"eff_comic_smoke", "EVENT_EFF", 0, &root, out_from(pos, radius, angle), 0.8f * scale, angle});
  if (!puff) return;
  object& body = puff->body;
  // The closing ease is set on the timeline itself, outside the brackets of the tweens, and comes
  // on top of the move's own.
  puff->motion
      .append(move_to(body, out_from(pos, 2 * radius, angle), 2).ease(ease::out_quint).on_complete(puff->release))
      .join(scale_to(body, scale, 2))
      .join(fade(body, 0, 1).delay(1))
      .ease(ease::out_quint);
}

void effect_controller::trap_flower(vec3 pos, float radius, float scale, float angle) {
  auto puff = claim({"eff_smoke", "EVENT_EFF", 0, &root, out_from(pos, radius, angle), scale, 0, {1, 0, 1, 0.5f}});
  if (!puff) return;
  object& body = puff->body;
  puff->motion.append(scale_to(body, 1.5f * scale, 1).on_complete(puff->release))
      .join(move_to(body, out_from(pos, 1.5f * radius, angle), 1))
      .join(fade(body, 0, 1));
}

void effect_controller::smoke_one(vec3 pos, float radius, float scale, float angle, object& parent) {
  auto cloud = claim({"mist1", "EVENT_EFF", 0, &parent, out_from(pos, radius, angle), 0.5f * scale});
  if (!cloud) return;
  object& body = cloud->body;
  // Holds its slot for 6 seconds, the longest flight here, so frequent calls use up the pool
  // soonest.
  cloud->motion
      .append(move_to(body, out_from(pos, 2.5f * radius, angle), 6).ease(ease::out_quint).on_complete(cloud->release))
      .join(scale_to(body, scale, 6))
      .join(turn_shortest(body, data1.random.real(30, 180), 6))
      .join(fade(body, 0, 3).delay(3))
      .ease(ease::out_quint);
}

void effect_controller::break_equipment(vec3 pos, float radius, float scale, float angle, object& parent) {
  auto piece = claim({"img_break", "EVENT_UI", 100, &parent, out_from(pos, radius, angle), scale});
  if (!piece) return;
  object& body = piece->body;
  // The piece shrinks to a twentieth of its size in place of fading, and the release takes away
  // the rest.
  piece->motion.append(scale_to(body, 0.05f * scale, 1).on_complete(piece->release))
      .join(move_to(body, out_from(pos, 2 * radius, angle), 1))
      .join(turn_shortest(body, 180, 1));
}

void effect_controller::paper_one(vec3 pos, float radius, float angle) {
  auto paper = claim({"eff_paper", "UI_SUBWIN", 100, &root, out_from(pos, radius, angle), 0.75f});
  if (!paper) return;
  object& body = paper->body;
  random_source& random = data1.random;
  // Only the hue is random; fixed saturation and value keep the sheets alike in strength.
  body.look()->tint = colour::from_hsv(random.real(0, 1), 0.6f, 1);
  const vec2 tilt{random.real(-60, 60), random.real(-60, 60)};
  const float turn = random.real(300, 600);
  // The two moves are relative and add up: with radius 30 the sheet goes 90 outwards while it
  // sinks 80.
  paper->motion
      .append(move_by(body, 3 * radius * direction(angle), 2).ease(ease::out_quint).on_complete(paper->release))
      .join(move_by(body, {0, -80, 0}, 2).ease(ease::linear))
      .join(tilt_to(body, tilt, 2))
      .join(turn_to(body, turn, 2))
      .join(fade(body, 0, 1).delay(1));
}

// Each material has two chips, numbered from `first`.
void effect_controller::chip(std::string_view family, int first, vec3 pos, float radius, float scale, float angle,
                             object& parent) {
  // The upper bound is left out, so first = 1 gives 1 or 2 and first = 3 gives 3 or 4. The string
  // is kept in a local because the look holds only a view of it.
  const std::string name = fmt::format("{}{}", family, data1.random.range(first, first + 2));
  auto piece = claim({name, "EVENT_EFF", 0, &parent, out_from(pos, radius, angle), scale});
  if (!piece) return;
  object& body = piece->body;
  piece->motion
      .append(
          jump_to(body, out_from(pos, 3 * radius, angle), 40, 1, 1.5f).ease(ease::out_sine).on_complete(piece->release))
      .join(turn_shortest(body, data1.random.real(30, 180), 1.5f))
      .join(fade(body, 0, 1).delay(0.5f));
}

void effect_controller::rock_explode_one(vec3 pos, float radius, float scale, float angle, object& parent) {
  chip("eff_block", 1, pos, radius, scale, angle, parent);
}

void effect_controller::rock_explode_one_black(vec3 pos, float radius, float scale, float angle, object& parent) {
  chip("eff_block", 3, pos, radius, scale, angle, parent);
}

void effect_controller::rock_explode_one_ice(vec3 pos, float radius, float scale, float angle, object& parent) {
  chip("eff_ice", 1, pos, radius, scale, angle, parent);
}

void effect_controller::field_shine() {
  // Each step goes 2 further out, 16 degrees on and 0.02 seconds later, which draws a spiral: i =
  // 10 gives radius 40, angle 160 and delay 0.2. Slots are claimed in this loop, not as the delays
  // run out.
  for (int i = 0; i < 90; ++i) shine_one(vec3{0}, 20 + 2 * i, 0.4f, 16 * i, 0.02f * i, "EFF_FIELD");
}

void effect_controller::glass_explode_groupe(vec3 pos, float delay) {
  constexpr float scales[] = {0.8f, 0.6f, 0.7f, 0.6f};
  // Odd pieces start 2 nearer in and the sizes repeat every four: i = 2 gives radius 30, scale 0.7
  // and angle 90.
  for (int i = 0; i < 8; ++i) glass_explode_one(pos, i % 2 == 0 ? 30 : 28, scales[i % 4], 45 * i, delay, "EFF_FIELD");
  glass_erase(pos, delay);
}

// The cover shows from the call on and fades after the delay. Given the same delay as the shards,
// it begins to clear as they appear.
void effect_controller::glass_erase(vec3 pos, float delay) {
  if (auto cover = claim({"cld1", "EFF_FIELD", 5, &root, pos + vec3{0, 0, 1}})) {
    cover->motion.wait(delay).append(fade(cover->body, 0, 1)).then(cover->release);
  }
}

void effect_controller::glass_explode_groupe2(vec3 pos) {
  for (const float angle : diagonals) glass_explode_one(pos, 28, 0.6f, angle, 0, "EVENT_EFF");
}

void effect_controller::smoke_event_finish(vec3 pos) {
  for (const float angle : diagonals) smoke_explode_one(pos, 20, 0.6f, angle, 0, "EVENT_EFF");
}

void effect_controller::smoke_ring(vec3 pos) {
  for (const float angle : diagonals) smoke(pos, 30, angle);
}

void effect_controller::flower_bomb_group() {
  comic_smoke({0, 80, 0}, 30, 1.2f, 90);
  comic_smoke({0, 80, 0}, 30, 1, 130);
  comic_smoke({0, 80, 0}, 30, 1, 50);
  flower_bomb({0, 120, 0});
}

void effect_controller::flower_bomb(vec3 pos) {
  if (auto bomb = claim({"eff_bomb", "EVENT_EFF", 0, &root, pos})) {
    // The goal is a fixed y of 800, so a higher start means a slower flight.
    bomb->motion.append(move_y(bomb->body, 800, 1)).then(bomb->release);
  }
}

void effect_controller::paper_group() {
  // Drawn once, so the five sheets burst from one shared centre.
  const vec3 centre{data1.random.real(-300, 300), data1.random.real(0, 200), 0};
  for (const float angle : {40, 65, 90, 115, 140}) paper_one(centre, 30, angle);
}

}  // namespace orvanta
