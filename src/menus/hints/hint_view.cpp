/*
 * Shows the hint chosen in data1.current_hint, which must be set before on_start() runs, and asks
 * for the overlay to be shut when the button is pressed.
 */
#include "menus/hints/hint_view.h"

#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"
#include "script/ruby_text.h"
#include "state/data.h"

namespace orvanta {

hint_view::hint_view(object& owner, data& state, sound_controller& sound)
    : component(owner),
      data1(state),
      sound1(sound),
      canvas1(owner.find("canvas1")),
      title1(owner.find<text>("title1")),
      text1(owner.find<text>("text1")) {
  owner.find<button>("btn_close").on_click = [this] { close(); };
}

void hint_view::on_start() {
  // The sheet starts slightly small, so the elastic tween has a distance to spring over.
  canvas1.set_scale(0.95f);
  play(scale_to(canvas1, 1, 0.6f).ease(ease::out_elastic));

  const hint_parameter& hint = data1.hint_p.at(data1.current_hint);
  title1.set(hint.title);
  set_decorated(text1, hint.text);
  sound1.PlaySound(se_name::PAPER, 1);
}

void hint_view::close() {
  sound1.PlaySound(se_name::PAPER, 1);
  // This is a request through shared state; close() does not remove the view itself.
  data1.sub_next = submode::OFF;
}

}  // namespace orvanta
