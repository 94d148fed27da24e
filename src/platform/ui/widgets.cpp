/*
 * Gives buttons, sliders and input fields their behaviour on top of the touch and typing calls
 * they receive. A widget keeps its value itself and redraws its parts from it after a change, so
 * code that alters a value goes through the setter.
 */
#include "platform/ui/widgets.h"

#include <algorithm>
#include <utility>

#include "platform/scene/frame_time.h"
#include "platform/scene/stage.h"
#include "platform/text/text.h"
#include "platform/ui/event_system.h"

namespace orvanta {

void button::set_interactable(bool usable) {
  interactable_ = usable;
  self.dimmed = dims && !usable;
}

void button::press(vec2) {
  // A press that begins while the button is unusable stays dead, even if the button becomes usable
  // before the finger lifts.
  held_ = interactable_;
  show_pressed(held_);
}

void button::drag(vec2, bool over) {
  show_pressed(held_ && over && interactable_);
}

// Clicks only if the press began on a usable button, ends over it, and the button is still usable.
void button::release(bool over) {
  show_pressed(false);
  if (!std::exchange(held_, false) || !over || !interactable_ || !on_click) return;
  // A copy, because the handler may replace itself.
  const std::function<void()> handler = on_click;
  handler();
}

void button::show_pressed(bool pressed) {
  self.jolt = {0, pressed ? -sink : 0};
}

// The highest value is at least one above the lowest, since show_value divides by the difference.
slider::slider(object& owner, int lowest, int highest)
    : touch_area(owner),
      fill_(owner.find("fill")),
      knob_(owner.find("knob")),
      lowest_(lowest),
      highest_(std::max(highest, lowest + 1)),
      value_(lowest) {
  show_value();
}

// Compares after clamping, so dragging on past an end or within one step does not call on_change
// again.
void slider::set_value(int value) {
  const int previous = std::exchange(value_, std::clamp(value, lowest_, highest_));
  show_value();
  if (value_ != previous && on_change) on_change();
}

void slider::drag(vec2 point, bool) {
  const float along = std::clamp((point.x - track().low.x) / track().size().x, 0.0f, 1.0f);
  // Rounds to the nearest step: on a range of 0 to 10, 0.26 of the way is 2.6 and gives 3.
  set_value(lowest_ + static_cast<int>(std::lround(along * (highest_ - lowest_))));
}

// The knob's travel stops short of both ends, so that the knob can still be touched there.
rect slider::track() const {
  const rect area = self.local_rect();
  // Half the height at either end: a slider of 200 by 20 leaves a travel of 180.
  const vec2 inset{self.size.y / 2, 0};
  return {area.low + inset, area.high - inset};
}

void slider::show_value() {
  // The float product comes first; dividing the two integers on their own would give 0 below the
  // highest value.
  knob_.position.x = track().low.x + track().size().x * (value_ - lowest_) / (highest_ - lowest_);
  fill_.pivot.x = 0;
  fill_.position.x = track().low.x - fill_.size.y / 2;
  fill_.size.x = knob_.position.x - fill_.position.x;
}

input_field::input_field(object& owner, int max_characters)
    : touch_area(owner),
      text_(owner.find<text>("text")),
      placeholder_(owner.find("placeholder")),
      caret_(owner.find("caret")),
      max_characters_(max_characters) {
  show_value({});
}

// Control characters go before the cut, so they use up none of the limit. Cutting decoded
// characters rather than bytes cannot split one in two.
void input_field::set_value(std::string_view value) {
  std::u32string characters = decode_utf8(value);
  std::erase_if(characters, [](char32_t code) { return code < ' ' || code == 0x7F; });
  value_ = encode_utf8(std::u32string_view(characters).substr(0, max_characters_));
  show_value({});
}

// Backspaces apply to the old value before the new text is added: "ab" with three backspaces and a
// typed "c" becomes "c".
void input_field::type(const input_frame& input) {
  std::u32string kept = decode_utf8(value_);
  kept.resize(kept.size() - std::min<std::size_t>(input.backspaces, kept.size()));
  set_value(encode_utf8(kept) + input.typed);
  // Shown again because set_value draws without the text being composed, which is not yet part of
  // the value or its limit.
  show_value(input.composing);
  if (input.submitted && on_submit) on_submit();
}

// The field enabled last takes the keyboard.
void input_field::on_enable() {
  self.world().events().focus = *this;
}

void input_field::on_update() {
  // Counts through one second of frames; the caret shows during the first half.
  blink_ = (blink_ + 1) % frames_per_second;
  caret_.set_active(blink_ < frames_per_second / 2);
}

void input_field::show_value(std::string_view composing) {
  // Escaped, so that markup typed by the user appears as plain characters.
  std::string markup = escape_markup(value_);
  if (!composing.empty()) markup += "<color=#2A728C>" + escape_markup(composing) + "</color>";
  text_.set(markup);
  placeholder_.set_active(markup.empty());

  // Read after the text is set, since the caret stands at the end of the last character placed, or
  // at the left edge when there is none.
  const auto& typed = text_.layout().characters;
  const float end = typed.empty() ? text_.self.local_rect().low.x : typed.back().pen.x + typed.back().advance;
  caret_.position.x = text_.self.position.x + end + caret_.size.x;
}

}  // namespace orvanta
