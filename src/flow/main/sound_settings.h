// The volume screen, "sub_sound": one slider for the effects and one for the music, both applied at once.
#pragma once

#include "platform/scene/object.h"

namespace orvanta {

class data;
class effect_controller;
class slider;
class sound_controller;
class text;

class sound_settings : public component {
 public:
  sound_settings(object& owner, data& state, effect_controller& effects, sound_controller& sound);

  void on_start() override;

  void changed_value_se();
  void changed_value_music();
  void close();

 private:
  object& canvas1;
  slider& slider_se;
  slider& slider_bgm;
  text& text_se;
  text& text_music;
  sound_controller& sound1;
  effect_controller& effect1;
  data& data1;
  int cnt = 0;  // Changes of the effect slider so far.
};

}  // namespace orvanta
