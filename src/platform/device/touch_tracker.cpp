#include "platform/device/touch_tracker.h"

#include <algorithm>

namespace orvanta {
namespace {

constexpr float first_spread = 100;
constexpr float spread_per_notch = 1.2f;
constexpr float spread_catch_up = 0.35f;
// Long enough for the spread to settle, and for the next notch of one turn to find the same pinch.
constexpr int pinch_frames = 12;

}  // namespace

std::vector<touch_tracker::finger>& touch_tracker::begin_change() {
  return states_.emplace_back(states_.back());
}

void touch_tracker::press(finger_id id, vec2 point) {
  lift(id);
  begin_change().push_back({id, point});
}

void touch_tracker::move(finger_id id, vec2 point) {
  for (finger& each : states_.back()) {
    if (each.id == id) each.point = point;
  }
}

void touch_tracker::lift(finger_id id) {
  if (std::ranges::count(states_.back(), id, &finger::id) == 0) return;
  std::erase_if(begin_change(), [id](const finger& each) { return each.id == id; });
}

void touch_tracker::lift_all() {
  states_.assign(1, {});
  pinch_.reset();
}

void touch_tracker::turn_wheel(float notches, vec2 pointer) {
  if (states_.size() > 1 || !states_.front().empty()) return;
  if (!pinch_) pinch_ = {pointer, 0, first_spread, 0};
  pinch_->wanted_spread =
      std::clamp(pinch_->wanted_spread * std::pow(spread_per_notch, notches), first_spread / 50, first_spread * 8);
  pinch_->frames_left = pinch_frames;
}

std::vector<vec2> touch_tracker::next_frame() {
  if (pinch_) return next_pinch_frame();
  if (states_.size() > 1) states_.pop_front();
  std::vector<vec2> points;
  for (const finger& each : states_.front()) points.push_back(each.point);
  return points;
}

std::vector<vec2> touch_tracker::next_pinch_frame() {
  // A click ends the pinch, with one frame between them so that the two are not read as one gesture.
  if (pinch_->frames_left-- == 0 || states_.size() > 1) {
    pinch_.reset();
    return {};
  }
  float& spread = pinch_->spread;
  spread = spread == 0 ? first_spread : spread + (pinch_->wanted_spread - spread) * spread_catch_up;
  return {pinch_->centre - vec2{spread, 0}, pinch_->centre + vec2{spread, 0}};
}

}  // namespace orvanta
