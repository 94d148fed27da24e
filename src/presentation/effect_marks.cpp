/*
 * Plays single marks such as flashes, cursors, flames and glows. The short ones claim a slot,
 * tween it and release it; the banners, the bound figure, the tomb fire, the map spark and the
 * treasure glow queue no release and so keep their slots. Flames run a second, endless timeline on
 * the same object, which flips the picture while the slot's own timeline moves and fades it. Map
 * points share a claim that queues their delay first, so tweens added later follow it.
 */
#include <fmt/core.h>

#include "platform/base/random_source.h"
#include "presentation/effect_controller.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int flame_frames = 5;
constexpr float flame_frame_seconds = 0.05f;
// Long enough to outlast any screen.
constexpr int many_loops = 10000;

struct glow_layer {
  std::string_view sprite_name;
  float size;
  float turn;
  float turn_seconds;
  float alpha;
  float fade_seconds;
  float fade_start;
};

// Opposite signs of turn make layers spin against each other, at speeds from 360 / 90 = 4 to 360 /
// 20 = 18 degrees a second. The third row shares its sprite with the second but starts its fade a
// second later.
constexpr glow_layer treasure_glow[] = {
    {"eff_shine4", 1, -360, 90, 0.1f, 4.2f, 0},
    {"eff_shine5", 1.2f, 360, 80, 0.2f, 3, 0},
    {"eff_shine5", 0.7f, -360, 20, 0.2f, 1, 1},
    {"eff_shine6", 0.9f, -360, 30, 0.4f, 4, 0},
};

}  // namespace

void effect_controller::cursor_win_open(vec3 pos, object& parent) {
  auto frame = claim({"menu_frame", "EFF_FIELD", 0, &parent, pos});
  if (!frame) return;
  object& body = frame->body;
  frame->motion.append(scale_to(body, {5, 6}, 0.5f))
      .join(fade(body, 0, 0.3f))
      .join(world_move_to(body, {0, 60, 0}, 0.5f))
      .then(frame->release);
}

void effect_controller::discover_light(vec3 pos, object& parent) {
  // Nothing fades here: the light turns to 600 degrees, one and two thirds rounds, and goes at
  // full strength when released.
  if (auto light = claim({"eff_open", "EFF_FIELD", 0, &parent, pos, 0.2f})) {
    light->motion.append(scale_to(light->body, 1.2f, 1.5f))
        .join(world_turn_to(light->body, 600, 1.5f))
        .then(light->release);
  }
}

void effect_controller::shine1(vec3 pos, object& parent) {
  if (auto spark = claim({"eff_shine", "EVENT_EFF", 0, &parent, pos, 0.5f})) {
    spark->motion.append(scale_to(spark->body, 0.1f, 0.5f)).join(fade(spark->body, 0, 0.5f)).then(spark->release);
  }
}

void effect_controller::cursor1(vec3 pos, float scale, float time, object& parent, std::string_view layername) {
  if (auto ring = claim({"eff_cursor", layername, 0, &parent, pos, scale})) {
    ring->motion.append(scale_to(ring->body, 3 * scale, time)).join(fade(ring->body, 0, time)).then(ring->release);
  }
}

void effect_controller::light1(vec3 pos, colour col, float roll) {
  // Keeps col but starts at alpha 0, so the fade to 0.2 brings the light in while it shrinks from
  // 4 to 0.1.
  auto light = claim({"eff_light", "EFF_FIELD", 0, &root, pos, 4, 0, col.with_alpha(0)});
  if (!light) return;
  object& body = light->body;
  light->motion.append(scale_to(body, 0.1f, 1.5f).ease(ease::out_circ))
      .join(fade(body, 0.2f, 1.5f))
      .join(world_turn_to(body, roll, 2.5f).ease(ease::linear))
      .append(fade(body, 0, 0.5f))
      .then(light->release);
}

void effect_controller::trap_old_arrow(vec3 pos) {
  if (auto arrow = claim({"eff_arrow", "EVENT_EFF", 0, &root, pos})) {
    // The goal is a fixed y, not a distance: from y 120 the arrow covers 600 in the same 0.2
    // seconds.
    arrow->motion.append(move_y(arrow->body, -480, 0.2f).ease(ease::linear)).then(arrow->release);
  }
}

void effect_controller::treasure_banner(std::string_view sprite_name, object& parent) {
  auto banner = claim({sprite_name, "EVENT_UI", 0, &parent, {0, 2000, 0}, 0.5f});
  if (!banner) return;
  object& body = banner->body;
  banner->motion.wait(0.7f)
      .then([&body] {
        // The banner has held its slot since the call, parked at y 2000. Only now does it come
        // into place, at half size, ready to spring to full.
        body.position = {0, 80, 0};
      })
      .append(scale_to(body, 1, 1).ease(ease::out_elastic));
}

void effect_controller::title_treasure_get(object& parent) {
  treasure_banner("treasure_get", parent);
}

void effect_controller::title_treasure_rankup(object& parent) {
  treasure_banner("treasure_up", parent);
}

void effect_controller::character_bound(object& parent) {
  if (auto figure = claim({"ch01", "MODE_MOVE", 50, &parent})) {
    figure->motion.append(move_y(figure->body, 20, 0.12f).ease(ease::out_cubic))
        .append(move_y(figure->body, 0, 0.48f).ease(ease::out_bounce));
  }
}

void effect_controller::flicker(object& flame_body, std::string_view family) {
  image& picture = flame_body.get<image>();
  timeline flip_book = sequence(flame_body).loops(forever);
  for (int frame = 1; frame <= flame_frames; ++frame) {
    // Looked up once here, so the endless loop only swaps pointers. The page is captured by value
    // because this variable ends with each pass.
    const sprite* page = sprites_.sprite_data(fmt::format("{}{}", family, frame));
    // The claim named no picture, so the first is set now and not left to the timeline.
    if (frame == 1) picture.picture = page;
    flip_book.then([&picture, page] { picture.picture = page; }).wait(flame_frame_seconds);
  }
}

void effect_controller::flame(std::string_view family, vec3 pos, float scale, float delay) {
  auto fire = claim({{}, "EVENT_EFF", 0, &root, pos, 0.1f, 0, colours::clear});
  if (!fire) return;
  object& body = fire->body;
  // The pictures already flip during the delay, unseen while the tint is clear.
  flicker(body, family);
  appear_after(*fire, delay)
      .append(scale_to(body, scale, 2).ease(ease::out_quint))
      .join(fade(body, 0, 2))
      .join(move_y(body, pos.y + 60, 2))
      .then(fire->release);
}

void effect_controller::magic_fire(vec3 pos, float delay) {
  flame("eff_fire", pos, 1.5f, delay);
}

void effect_controller::fire_blue(vec3 pos, float scale1, float delay) {
  flame("eff_fire_b", pos, scale1, delay);
}

void effect_controller::map_tombfire(vec3 pos, object& parent) {
  if (auto fire = claim({{}, "EFF_FIELD", 0, &parent, pos, 0.4f})) flicker(fire->body, "eff_fire_b");
}

void effect_controller::map_shine_point(vec3 pos, object& parent) {
  auto spark = claim({"eff_shine3", "EFF_FIELD", 0, &parent, pos, 0.2f});
  if (!spark) return;
  object& body = spark->body;
  // in_cubic holds the fade back: halfway through the second only 0.5 cubed, an eighth, of the
  // light is gone.
  spark->motion.append(scale_to(body, 0.4f, 1))
      .join(world_turn_to(body, 130, 1).ease(ease::linear))
      .join(fade(body, 0, 1).ease(ease::in_cubic))
      .loops(many_loops);
}

std::optional<effect_controller::slot> effect_controller::claim_map_point(std::string_view sprite_name, vec3 pos,
                                                                          float scale, float delay, object& parent) {
  auto point = claim({sprite_name, "MODE_MOVE", 10, &parent, pos, scale, 0, colours::white.with_alpha(0)});
  // Queued on the point's own motion, so what the callers append starts after the delay.
  if (point) appear_after(*point, delay);
  return point;
}

void effect_controller::shine_point(vec3 pos, float delay, object& parent) {
  auto spark = claim_map_point("eff_shine3", pos, 0.2f, delay, parent);
  if (!spark) return;
  object& body = spark->body;
  spark->motion.append(scale_to(body, 0.1f, 0.8f).on_complete(spark->release))
      .join(world_turn_to(body, 60, 0.8f))
      .join(fade(body, 0.01f, 0.8f));
}

void effect_controller::dark_point(vec3 pos, float delay, object& parent) {
  auto gloom = claim_map_point("eff_dark", pos, 0.1f, delay, parent);
  if (!gloom) return;
  object& body = gloom->body;
  // The release hangs on the 4 second growth, so the drift is stopped after 4 of its 6 seconds.
  gloom->motion.append(scale_to(body, 0.5f, 4).on_complete(gloom->release))
      .join(world_turn_to(body, 160, 4))
      .join(fade(body, 0.01f, 4))
      .join(move_to(body, pos + vec3{data1.random.real(-4, 4), 12, 0}, 6));
}

void effect_controller::smoke_point(vec3 pos, float delay, object& parent) {
  auto wisp = claim_map_point("eff_smoke2", pos, 0.1f, delay, parent);
  if (!wisp) return;
  object& body = wisp->body;
  wisp->motion.append(scale_to(body, 0.4f, 6).on_complete(wisp->release))
      .join(fade(body, 0.01f, 6).ease(ease::in_sine))
      .join(move_to(body, pos + vec3{data1.random.real(3, 8), 28, 0}, 6));
}

void effect_controller::treasure_shine(vec3 pos, object& parent) {
  const vec3 behind = pos + vec3{0, 0, 1};
  for (const glow_layer& layer : treasure_glow) {
    auto glow = claim({layer.sprite_name, "EVENT_UI", -1, &parent, behind, 0.1f, 0, colours::white.with_alpha(0.1f)});
    // Layers already claimed stay up; with the pool empty, the remaining layers and the ring could
    // not be claimed either.
    if (!glow) return;
    object& body = glow->body;
    // Growth plays once. The turn and the fade loop by themselves, as looping the whole timeline
    // would repeat the growth too.
    glow->motion.append(scale_to(body, layer.size, 1).ease(ease::out_circ))
        .join(world_turn_to(body, layer.turn, layer.turn_seconds).ease(ease::linear).loops(many_loops))
        .insert(layer.fade_start, fade(body, layer.alpha, layer.fade_seconds).loops(many_loops, loop::yoyo));
  }
  if (auto ring = claim({"eff_cursor", "EVENT_UI", -1, &parent, behind, 0.1f})) {
    // Here the whole timeline loops, so growth and fade repeat together.
    ring->motion.append(scale_to(ring->body, 3, 2).ease(ease::out_cubic))
        .join(fade(ring->body, 0, 2))
        .loops(many_loops);
  }
}

}  // namespace orvanta
