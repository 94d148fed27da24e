// The overlay "sub_hint", in which one hint is read.
#pragma once

#include "platform/scene/object.h"

namespace orvanta {

class data;
class sound_controller;
class text;

class hint_view : public component {
 public:
  hint_view(object& owner, data& state, sound_controller& sound);

  void on_start() override;

  void close();

 private:
  data& data1;
  sound_controller& sound1;
  object& canvas1;
  text& title1;
  text& text1;
};

}  // namespace orvanta
