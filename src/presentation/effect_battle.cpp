/*
 * Draws the numbers, marks and flashes of a fight. An effect claims a pooled slot, queues tweens
 * on the slot's timeline and ends with its release; when the claim comes back empty it draws
 * nothing. A number is first filled in by set_pf_number and then moved as a whole. The calls
 * return at once, so a queued step may only touch things that outlive them, such as the pooled
 * object.
 */
#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "presentation/effect_controller.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int largest_number = 999;
constexpr float digit_scale = 0.9f;

// Where the ones, tens and hundreds stand, and the sign before them.
struct number_layout {
  float digit_x[3];
  float sign_x;
};

// Indexed by digit count less one, with digit_x running from the ones leftwards. For two digits
// the ones stand at 10, the tens at -10 and the sign at -26.
constexpr number_layout layout_by_digits[] = {{{0}, -12}, {{10, -10}, -26}, {{18, 0, -18}, -36}};

}  // namespace

void effect_controller::set_pf_number(object& pf1, int num, bool sign_onoff, std::string_view layer1, int order,
                                      colour col, bool back_onoff) {
  const auto dress = [&](object& part, std::string_view sprite_name, float x) {
    image& picture = part.get<image>();
    picture.picture = sprites_.sprite_data(sprite_name);
    picture.tint = col;
    part.set_sorting(layer1, order);
    part.set_scale(digit_scale);
    part.position = {x, 0, 0};
  };

  object& circle = pf1.find("circle");
  circle.set_active(back_onoff);
  circle.set_sorting(layer1, order - 1);

  // Clamping comes before abs, since abs of the lowest int would overflow. For -1234 this leaves
  // 999, while the sign is still taken from num itself.
  int rest = std::abs(std::clamp(num, -largest_number, largest_number));
  const int digits = rest >= 100 ? 3 : rest >= 10 ? 2 : 1;
  const number_layout& layout = layout_by_digits[digits - 1];
  dress(pf1.find("sign"), !sign_onoff || num == 0 ? "" : num < 0 ? "num_minus" : "num_plus", layout.sign_x);
  // Peels digits off from the ones: 45 puts 5 in num1 and 4 in num2, and num3 is switched off.
  // Digits in use are switched on again, as the slot may last have held a shorter number. Zero
  // still shows one digit.
  for (int place = 0; place < 3; ++place, rest /= 10) {
    object& digit = pf1.find(fmt::format("num{}", place + 1));
    digit.set_active(place < digits);
    if (place < digits) dress(digit, fmt::format("num{}", rest % 10), layout.digit_x[place]);
  }
}

// Rises 40, falls back to 20 above the start with a bounce, rests, then shrinks away. That holds
// the slot for 0.2 + 0.2 + 0.3 + 1 + 0.2 = 1.9 seconds.
void effect_controller::number_down(vec3 pos, int num, std::string_view layer1, object& parent) {
  auto number = claim_number(parent, pos, 0.8f);
  if (!number) return;
  object& body = number->body;
  set_pf_number(body, num, true, layer1, 100, colours::white, true);
  number->motion.append(move_to(body, pos + vec3{0, 40, 0}, 0.2f).ease(ease::out_cubic))
      .wait(0.2f)
      .append(move_to(body, pos + vec3{0, 20, 0}, 0.3f).ease(ease::out_bounce))
      .wait(1)
      .append(scale_to(body, 0, 0.2f))
      .then(number->release);
}

// Burst and number come from separate pools, so either may show without the other. They share
// layer and order; the burst's z offset of 1 sets them apart.
void effect_controller::damage(vec3 pos, int num, float angle) {
  const auto slam = [](slot& part) {
    part.motion.append(scale_to(part.body, 1, 0.3f).ease(ease::out_bounce)).wait(1).then(part.release);
  };
  if (auto burst = claim({"eff_dmg", "EVENT_UI", 0, &root, pos + vec3{0, 0, 1}, 0.4f, angle, colours::red}))
    slam(*burst);
  if (auto number = claim_number(root, pos, 0.1f)) {
    set_pf_number(number->body, num, false, "EVENT_UI", 0, data1.color(color_name::WHITE), false);
    number->body.rotation = angle;
    slam(*number);
  }
}

void effect_controller::hp_plus(vec3 pos, int num) {
  auto number = claim_number(root, pos, 1);
  if (!number) return;
  set_pf_number(number->body, num, true, "MIST_COMMING", 31, data1.color(color_name::HP_GREEN), false);
  number->motion.append(world_move_y(number->body, pos.y + 20, 1).ease(ease::out_cubic)).wait(2).then(number->release);
}

void effect_controller::battle_miss(vec3 pos) {
  if (auto label = claim({"miss", "EVENT_EFF", 0, &root, pos, 1.2f})) {
    label->motion.append(move_y(label->body, pos.y + 30, 0.8f).ease(ease::out_cubic)).wait(1.5f).then(label->release);
  }
}

void effect_controller::battle_swing(vec3 pos) {
  if (auto swing = claim({"eff_attack", "EVENT_EFF", 0, &root, pos})) {
    swing->motion.append(fade(swing->body, 0, 1)).wait(1).then(swing->release);
  }
}

void effect_controller::battle_line(vec3 pos) {
  if (auto line = claim({"eff_attack2", "EVENT_EFF", 0, &root, pos, 1, 10})) {
    line->motion.append(fade(line->body, 0, 0.4f)).then(line->release);
  }
}

void effect_controller::battle_blow(vec3 pos, float sc1, float delay) {
  // Claimed clear at once, so the slot is taken all through the delay; appear_after then turns the
  // sprite white for the fade.
  if (auto blow = claim({"eff_hummer", "EVENT_EFF", 0, &root, pos, sc1, 0, colours::clear})) {
    appear_after(*blow, delay).append(fade(blow->body, 0, 0.5f)).then(blow->release);
  }
}

std::optional<effect_controller::slot> effect_controller::claim_silhouette(const sprite* picture, vec3 pos, float scale,
                                                                           object& parent) {
  auto flash = claim({{}, "EVENT_EFF", 0, &parent, pos, scale});
  if (flash) {
    image& shape = flash->body.get<image>();
    shape.picture = picture;
    shape.finish = material::white_flash;
  }
  return flash;
}

void effect_controller::enemy_flash(vec3 pos, const sprite* sp1, float scale1, object& parent_tf) {
  if (auto flash = claim_silhouette(sp1, pos, scale1, parent_tf)) {
    flash->motion.append(fade(flash->body, 0, 1).ease(ease::linear)).then(flash->release);
  }
}

void effect_controller::enemy_dmg_flash(const sprite* sp1, object& parent) {
  auto flash = claim_silhouette(sp1, vec3{0}, 1, parent);
  if (!flash) return;
  graphic& shape = *flash->body.look();
  // Five blinks of 0.1 seconds each. The graphic is switched and not the object, because an
  // inactive object would mark the slot as free in mid-flash.
  for (int blink = 0; blink < 5; ++blink) {
    flash->motion.wait(0.05f).then([&shape] { shape.set_enabled(true); });
    flash->motion.wait(0.05f).then([&shape] { shape.set_enabled(false); });
  }
  flash->motion.then(flash->release);
}

void effect_controller::magic_group(colour col) {
  constexpr int rings = 16;
  // Alpha falls from 1 to 1/16 while the delay grows to 1.5 seconds, so fainter rings trail the
  // first. Without the cast, i / rings would be 0 throughout.
  for (int i = 0; i < rings; ++i) magic_one(col, 1 - static_cast<float>(i) / rings, 0.1f * i);
}

void effect_controller::magic_one(colour col, float alpha, float delay) {
  const float bottom = -data1.camera_height;
  auto ring = claim({"eff_magic1", "EVENT_EFF", 0, &root, {0, bottom - 24, 0}, 1.2f, 0, col.with_alpha(alpha)});
  if (!ring) return;
  // A plain wait keeps col, where appear_after would turn the ring white by default.
  ring->motion.wait(delay)
      .append(move_y(ring->body, bottom + 500, 1).ease(ease::linear))
      .join(fade(ring->body, 0, 1))
      .wait(1)
      .then(ring->release);
}

void effect_controller::magic_circle(std::string_view sprite_name, vec3 pos, float scale, colour col, float turn) {
  auto circle = claim({sprite_name, "EVENT_EFF", 0, &root, pos, scale, 0, col});
  if (!circle) return;
  object& body = circle->body;
  // The circle starts at rotation 0, so the sign of turn sets which way it spins: 120 and -90 go
  // opposite ways.
  circle->motion.append(scale_to(body, 1.1f, 2).ease(ease::out_circ))
      .join(fade(body, 0, 2))
      .join(world_turn_to(body, turn, 2).ease(ease::linear))
      .then(circle->release);
}

void effect_controller::magic_sleep1(vec3 pos, float sc1, colour col) {
  magic_circle("eff_magic3", pos, sc1, col, 120);
}

void effect_controller::magic_sleep2(vec3 pos, float sc1, colour col) {
  magic_circle("eff_magic4", pos, sc1, col, -90);
}

void effect_controller::slash_damage() {
  if (auto slash = claim({"eff_playerdmg", "EVENT_EFF", 0, &root, {0, 184 - data1.camera_height, 0}, 2})) {
    slash->motion.append(fade(slash->body, 0, 2)).wait(1).then(slash->release);
  }
}

}  // namespace orvanta
