/*
 * Slides in a name field and, on its button or on the field's own submit, stores the name with 王
 * added and answers the script.
 */
#include "script/dialogs/script_panel_input.h"

#include "platform/ui/widgets.h"
#include "state/data.h"

namespace orvanta {
namespace {

// High enough to stay clear of a phone's keyboard.
constexpr float resting_y = 240;

}  // namespace

script_panel_input::script_panel_input(object& owner, main_controller& main)
    : script_dialog(owner, main), inputfield1(owner.find<input_field>("inputfield1")) {
  bind("btn_input_ok", [this] { get_input_name(); });
  inputfield1.on_submit = while_open([this] { get_input_name(); });
}

void script_panel_input::ask() {
  slide_in(resting_y);
}

void script_panel_input::get_input_name() {
  // The suffix is added whatever was typed, so "A" becomes "A王".
  data1.player1.kingname = inputfield1.value() + "王";
  answer("入力完了", drop_away);
}

}  // namespace orvanta
