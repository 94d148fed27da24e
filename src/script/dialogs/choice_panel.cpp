/*
 * Shows a script's options as buttons and reports the index of a pushed one through the callback
 * given at construction. open() arms the panel and take_answer() disarms it, so a further push
 * during the closing animation can be told from the first.
 */
#include "script/dialogs/choice_panel.h"

#include <fmt/core.h>

#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "script/dialogs/script_dialog.h"

namespace orvanta {
namespace {

text& caption_of(const object& option) {
  return option.child(0).get<text>();
}

}  // namespace

choice_panel::choice_panel(object& owner, int options, const std::function<void(int)>& on_push)
    : component(owner),
      usual_y_(owner.position.y),
      clear_of_gauge_y_(usual_y_ + owner.find("clear_of_gauge").position.y) {
  // Scene names count from 1 and options from 0, so "btn_select1" reports 0.
  for (int option = 0; option < options; ++option) {
    button& made = owner.find<button>(fmt::format("btn_select{}", option + 1));
    made.on_click = [on_push, option] { on_push(option); };
    buttons_.push_back(&made.self);
  }
}

// Needs at least as many captions as there are buttons; further ones are ignored.
void choice_panel::open(std::span<const std::string_view> captions, bool gauge_shown) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    put_out(*buttons_[i]);
    caption_of(*buttons_[i]).set(captions[i]);
  }
  open_ = true;
  // It may still be closing on the last question.
  kill_tweens(self);
  self.position.y = gauge_shown ? clear_of_gauge_y_ : usual_y_;
  self.set_scale(0.9f);
  play(scale_to(self, 1, 1).ease(ease::out_elastic));
  set_active(true);
}

void choice_panel::close_on(int pushed) {
  light_up(*buttons_[pushed]);
  close();
}

// The panel stays active until the shrinking ends, which leaves 0.2 seconds to see the lit button.
void choice_panel::close() {
  sequence(self).wait(0.2f).append(scale_to(self, 0, 0.2f)).then([this] { hide(); });
}

void choice_panel::hide() {
  open_ = false;
  kill_tweens(self);
  set_active(false);
}

const std::string& choice_panel::caption(int option) const {
  return caption_of(*buttons_[option]).markup();
}

}  // namespace orvanta
