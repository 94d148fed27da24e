// The dialog in which the new king types a name.
#pragma once

#include "script/dialogs/script_dialog.h"

namespace orvanta {

class input_field;

class script_panel_input : public script_dialog {
 public:
  script_panel_input(object& owner, main_controller& main);

  void ask();

 private:
  void get_input_name();

  input_field& inputfield1;
};

}  // namespace orvanta
