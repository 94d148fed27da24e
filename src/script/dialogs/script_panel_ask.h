// The question dialog: the player turns through up to four texts, and the one shown becomes the result.
#pragma once

#include <array>
#include <string>

#include "script/dialogs/script_dialog.h"

namespace orvanta {

class script_panel_ask : public script_dialog {
 public:
  script_panel_ask(object& owner, main_controller& main);

  // The first empty text ends the list.
  void ask(std::array<std::string, 4> offered);

 private:
  void push_change();
  void push_ok();

  std::array<std::string, 4> texts_;
  std::size_t num = 0;
  text& text_ask;
  button& btn_ok;
};

}  // namespace orvanta
