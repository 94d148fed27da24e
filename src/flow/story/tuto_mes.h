// The small window in which the king guides a new player: through the first area, out of it, and over the world map.
#pragma once

#include <string>

#include "flow/main/tutorial_window.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace orvanta {

class data;
class main_controller;
class sound_controller;

class tuto_mes : public component, public tutorial_window {
 public:
  tuto_mes(object& owner, main_controller& hub);

  void set_mode(tuto_mode mode) override;
  void playnext() override;
  void push_enter();

  void message_disp(const std::string& message);
  void window_onoff(bool onoff);
  void text_exp1_onoff(bool onoff);
  void img_control_onoff(bool onoff);
  void wait_cursor_disp(bool onoff);
  void wait_enter();
  void end_tutorial();

  tuto_mode tmode = tuto_mode::LOOK_MODE;
  int count = 0;  // The next step of the current list.

 private:
  void comment_on_search();
  void praise_search();
  void explain_map();
  void say(const char* message);

  main_controller& main1;
  data& data1;
  sound_controller& sound1;

  object& window;
  text& text1;
  object& img_cursor;
  object& btn_enter;
  object& img_control;
  object& btn_ok;
  object& text_exp1;
  timeline seq1;  // The wait mark's blinking.
  timeline seq_textonoff;
};

}  // namespace orvanta
