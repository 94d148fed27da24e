// The close of the main story: the king's new name under falling confetti, and the way back into the game.
#pragma once

#include "platform/scene/object.h"

namespace orvanta {

class data;
class effect_controller;
class main_controller;
class sound_controller;

class ending : public component {
 public:
  ending(object& owner, main_controller& hub);

  void on_update() override;

  void go_playmode();

 private:
  data& data1;
  sound_controller& sound1;
  effect_controller& effect1;

  object& btn1;
  object& text2;
  int cnt1 = 0;
};

}  // namespace orvanta
