/*
 * Turns a frame's fingers into press, drag and release calls on one touch area, and its typing
 * into calls on the focused field. The area that was pressed keeps the finger until it lifts, even
 * when the finger strays off it, and is told at each step whether the finger is still over it.
 */
#include "platform/ui/event_system.h"

#include <ranges>
#include <utility>

#include "platform/scene/placement.h"
#include "platform/scene/stage.h"

namespace orvanta {

touch_area* touch_area_at(const std::vector<placement>& arranged, vec2 point) {
  for (const placement& place : arranged | std::views::reverse) {
    touch_area* area = place.target->touch();
    // A transform with determinant zero, such as a scale of 0, has no inverse to bring the point
    // into local space.
    if (!area || !area->enabled() || place.transform.determinant() == 0) continue;
    if (place.clip && !place.clip->keeps(point)) continue;
    // A button that sinks must not slip out from under the finger.
    const vec2 local = place.transform.unapply(point) + place.target->jolt;
    if (place.target->local_rect().contains(local)) return area;
  }
  return nullptr;
}

touch_area* event_system::area_under(vec2 point) const {
  std::vector<placement> arranged;
  arrange(world_.root(), arranged);
  return touch_area_at(arranged, point);
}

input_field* event_system::typing_into() const {
  // Focus stays with a hidden field but has no effect until the field is shown again.
  return focus && focus->self.shown() ? focus.get() : nullptr;
}

void event_system::process(const input_frame& input) {
  if (input_field* field = typing_into(); field && enabled) field->type(input);

  const bool touching = !input.fingers.empty();
  // A press starts only on the frame that goes from no finger to some. After a press is called
  // off, a finger that stays down therefore presses nothing new.
  const bool began = touching && !was_touching_;
  was_touching_ = touching;
  // Keeps its value on the frame the finger lifts, when there is no point to read, so the release
  // is judged at the last place touched.
  if (touching) last_point_ = input.fingers.front();
  const auto local_point = [this] { return pressed_->self.world_transform().unapply(last_point_); };

  if (!enabled || input.fingers.size() > 1) {
    if (const auto called_off = std::exchange(pressed_, {})) called_off->release(false);
  } else if (began) {
    pressed_ = area_under(last_point_);
    if (pressed_) pressed_->press(local_point());
  } else if (pressed_) {
    const bool over = area_under(last_point_) == pressed_.get();
    if (touching) {
      pressed_->drag(local_point(), over);
    } else {
      // Cleared before the call, so that a click handler finds no press under way.
      std::exchange(pressed_, {})->release(over);
    }
  }
}

}  // namespace orvanta
