/*
 * Lends out scene objects for effects from two fixed pools, so that playing one creates nothing
 * new. The constructor fills the pools with hidden objects; claiming takes the first inactive one,
 * dresses it and hands back its body, a sequence to animate it and a function that releases it. An
 * object's active flag is the only record of whether it is lent, so a release must deactivate it.
 */
#include <algorithm>
#include <span>

#include "presentation/effect_controller.h"
#include "presentation/sprite_sheets.h"

namespace orvanta {
namespace {

int first_free(std::span<object* const> pool) {
  const auto found = std::ranges::find(pool, false, &object::active);
  return found == pool.end() ? -1 : static_cast<int>(found - pool.begin());
}

// The callback keeps its own copy of `release`, since it outlives this call. It brings a borrowed
// object home when the parent it was lent to is destroyed.
void fill_pool(std::span<object*> pool, object& root, std::string_view path, const std::function<void(int)>& release) {
  for (int n = 0; n < std::ssize(pool); ++n) {
    pool[n] = &root.instantiate(path);
    pool[n]->set_active(false);
    pool[n]->on_parent_destroyed = [release, n] { release(n); };
  }
}

// Tweens die first, or they would go on moving an object that may already be lent again.
void put_back(object& borrowed, object& root) {
  kill_tweens(borrowed);
  borrowed.set_active(false);
  borrowed.set_parent(root);
  borrowed.rotation = 0;
}

}  // namespace

effect_controller::effect_controller(object& root, data& data1, const sprite_sheets& sprites)
    : root(root), data1(data1), sprites_(sprites) {
  fill_pool(eff_sprite, root, "prefab/pf_sprite", [this](int n) { sprite_reset(n); });
  fill_pool(eff_number, root, "prefab/pf_number", [this](int n) { number_reset(n); });
}

int effect_controller::search_sprite_not_using() const {
  return first_free(eff_sprite);
}

int effect_controller::search_number_not_using() const {
  return first_free(eff_number);
}

void effect_controller::sprite_reset(int n) {
  object& borrowed = *eff_sprite[n];
  // An object may be released twice, by its slot and by its parent's end; the second call stops
  // here.
  if (!borrowed.active()) return;
  put_back(borrowed, root);
  borrowed.set_scale(1);
  // Claiming sets no tilt, enabled flag or finish, so whatever the last borrower left there must
  // be undone here.
  borrowed.tilt = vec2{0};
  borrowed.look()->set_enabled(true);
  borrowed.look()->tint = colours::white;
  set_monochrome(borrowed, false);
}

void effect_controller::sprite_reset(const object& parent) {
  for (int n = 0; n < EFFECT_MAX; ++n) {
    if (eff_sprite[n]->parent() == &parent) sprite_reset(n);
  }
}

void effect_controller::number_reset(int n) {
  if (eff_number[n]->active()) put_back(*eff_number[n], root);
}

void effect_controller::reset_all() {
  for (int n = 0; n < EFFECT_MAX; ++n) sprite_reset(n);
  for (int n = 0; n < EFFECT_MAX_NUMBER; ++n) number_reset(n);
}

std::optional<effect_controller::slot> effect_controller::claim(const look& start) {
  const int n = search_sprite_not_using();
  // With the pool used up the caller gets nothing; no running effect is cut short for it.
  if (n < 0) return std::nullopt;
  object& body = *eff_sprite[n];
  body.set_active(true);
  body.set_parent(start.parent ? *start.parent : root);
  body.set_sorting(start.layer, start.order);
  body.position = start.at;
  body.set_scale(start.scale);
  body.rotation = start.rotation;
  image& picture = body.get<image>();
  picture.picture = sprites_.sprite_data(start.sprite_name);
  picture.tint = start.tint;
  return slot{body, sequence(body), [this, n] { sprite_reset(n); }};
}

std::optional<effect_controller::slot> effect_controller::claim_number(object& parent, vec3 pos, float scale) {
  const int n = search_number_not_using();
  if (n < 0) return std::nullopt;
  object& body = *eff_number[n];
  body.set_active(true);
  body.set_parent(parent);
  body.position = pos;
  body.set_scale(scale);
  return slot{body, sequence(body), [this, n] { number_reset(n); }};
}

// Until the delay has run, the sprite keeps the tint it was claimed with.
timeline& effect_controller::appear_after(slot& claimed, float delay, colour tint) {
  return claimed.motion.wait(delay).then([&picture = *claimed.body.look(), tint] { picture.tint = tint; });
}

}  // namespace orvanta
