/*
 * Cycles through the offered texts and answers with the one on display.
 */
#include "script/dialogs/script_panel_ask.h"

#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"

namespace orvanta {
namespace {

constexpr float resting_y = -96;

}  // namespace

script_panel_ask::script_panel_ask(object& owner, main_controller& main)
    : script_dialog(owner, main),
      text_ask(owner.find<text>("text_ask")),
      btn_ok(bind("btn_ask_ok", [this] { push_ok(); })) {
  bind("btn_ask_change", [this] { push_change(); });
}

void script_panel_ask::ask(std::array<std::string, 4> offered) {
  texts_ = std::move(offered);
  // The first text is shown without a check, so an empty one would be offered as it is.
  num = 0;
  text_ask.set(texts_[num]);
  put_out(btn_ok);
  slide_in(resting_y);
}

void script_panel_ask::push_change() {
  // The size is tested before the text is read. With two texts, num goes 0, 1, then meets the
  // empty third and returns to 0.
  if (++num == texts_.size() || texts_[num].empty()) num = 0;
  text_ask.set(texts_[num]);
  sound1.PlaySound_one(se_name::SELECT, 1);
}

void script_panel_ask::push_ok() {
  hold_touches();
  sound1.PlaySound_one(se_name::BTN1, 1);
  light_up(btn_ok);
  answer(texts_[num], drop_away);
}

}  // namespace orvanta
