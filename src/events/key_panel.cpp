/*
 * Fills the panel with the event's key item and wires both buttons to the caller's callbacks for a
 * single question. asking_ joins offer() and the two handlers: it is raised with the question and
 * lowered by the first press that counts.
 */
#include "events/key_panel.h"

#include <utility>

#include "events/event_standard.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "state/data.h"

namespace orvanta {

key_panel::key_panel(object& owner)
    : component(owner),
      btn_use_item(owner.find<button>("btn_use_item")),
      btn_cansel_item(owner.find<button>("btn_cansel_item")),
      img_item(owner.find<image>("img_item")),
      text_num(owner.find<text>("text_num")),
      text_name_(owner.find<text>("text_name")) {}

void key_panel::offer(event_standard& frame, std::function<void()> used, std::function<void()> cancelled) {
  const item_type key = frame.row().key;
  const item_parameter& row = frame.data1.item_p[key];
  const int held = frame.data1.player1.item_have[key];
  img_item.picture = frame.figure(row.img);
  text_name_.set(row.dispname);
  text_num.set(held);
  // Without a key the only possible answer is to cancel.
  btn_use_item.set_interactable(held > 0);

  // The handler keeps a reference to the frame, which must therefore outlive the button's presses.
  btn_use_item.on_click = [this, &frame, key, used = std::move(used)] {
    if (!take_answer()) return;
    frame.data1.item_consume(key);
    frame.ui_use_item_onoff(false);
    used();
  };
  // Cancelling does not move the panel; sliding it out is left to the callback's side.
  btn_cansel_item.on_click = [this, cancelled = std::move(cancelled)] {
    if (take_answer()) cancelled();
  };
  asking_ = true;
  frame.ui_use_item_onoff(true);
}

// The buttons can still be hit while the panel slides away.
bool key_panel::take_answer() {
  return std::exchange(asking_, false);
}

}  // namespace orvanta
