// What the dialogs of the message window share: each slides in from below, gives one result, slides away and
// deactivates itself.
#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace orvanta {

class button;
class data;
class main_controller;
class sound_controller;

// Springs a pushed button back to its size; the second also lights it.
void spring_back(object& pushed);
void light_up(object& pushed);
void put_out(object& pushed);

class script_dialog : public component {
 public:
  std::function<void(std::string_view)> on_result;

 protected:
  struct departure {
    float wait;
    float seconds;
    ease curve;
  };
  static constexpr departure drop_away{0.1f, 0.3f, ease::in_cubic};
  static constexpr departure whisk_away{0.1f, 0.2f, ease::out_cubic};

  script_dialog(object& owner, main_controller& main);

  // The action runs only while the dialog still waits for its result.
  std::function<void()> while_open(std::function<void()> action);
  button& bind(std::string_view name, std::function<void()> action);

  void slide_in(float resting_y);
  void hold_touches();
  void answer(std::string_view result, const departure& how);

  main_controller& main1;
  data& data1;
  sound_controller& sound1;

 private:
  object& sheet_;  // The part that slides.
  bool open_ = false;
};

}  // namespace orvanta
