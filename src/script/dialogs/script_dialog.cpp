/*
 * Carries a dialog from its arrival to its single result. slide_in() opens it, buttons made with
 * bind() act while it is open, and answer() closes it, reports the result and starts the
 * departure.
 */
#include "script/dialogs/script_dialog.h"

#include "flow/main/main_controller.h"
#include "platform/scene/graphic.h"
#include "platform/ui/widgets.h"

namespace orvanta {
namespace {

constexpr colour pushed_colour = colour::rgb(0xFFC11A);
constexpr int ban_frames = 20;
constexpr float arrival_seconds = 0.3f;
// A tall screen still shows this place, so the sheet also fades as it goes.
constexpr float offstage_y = -600;

}  // namespace

void spring_back(object& pushed) {
  // Ends a spring still running from a quick earlier push, so that two do not fight over the
  // scale.
  kill_tweens(pushed);
  pushed.set_scale(0.8f);
  play(scale_to(pushed, 1, 0.5f).ease(ease::out_elastic));
}

void light_up(object& pushed) {
  pushed.look()->tint = pushed_colour;
  spring_back(pushed);
}

void put_out(object& pushed) {
  pushed.look()->tint = colours::white;
}

script_dialog::script_dialog(object& owner, main_controller& main)
    : component(owner), main1(main), data1(main.data1), sound1(main.sound1), sheet_(owner.find("sheet")) {}

// open_ is read at each push, not when the button is bound, so pushes during the departure do
// nothing.
std::function<void()> script_dialog::while_open(std::function<void()> action) {
  return [this, action = std::move(action)] {
    if (open_) action();
  };
}

button& script_dialog::bind(std::string_view name, std::function<void()> action) {
  button& bound = self.find<button>(name);
  bound.on_click = while_open(std::move(action));
  return bound;
}

void script_dialog::slide_in(float resting_y) {
  open_ = true;
  // A departure may still be running, and its last step would deactivate the dialog just opened.
  kill_tweens(sheet_);
  sheet_.position = {0, offstage_y, 0};
  sheet_.group_alpha = 0;
  sequence(sheet_)
      .append(move_y(sheet_, resting_y, arrival_seconds).ease(ease::out_cubic))
      .join(fade_group(sheet_, 1, arrival_seconds / 3));
  set_active(true);
}

void script_dialog::hold_touches() {
  main1.touch_reset(ban_frames);
}

// on_result must be set by now: it is called at once, before the sheet begins to move.
void script_dialog::answer(std::string_view result, const departure& how) {
  open_ = false;
  on_result(result);
  sequence(sheet_)
      .wait(how.wait)
      .append(move_y(sheet_, offstage_y, how.seconds).ease(how.curve))
      .join(fade_group(sheet_, 0, how.seconds).ease(how.curve))
      .then([this] { set_active(false); });
}

}  // namespace orvanta
