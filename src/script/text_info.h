// The text overlay, "sub_textinfo": a plain message, the banner that opens an area, or the one that says it has been
// searched through. It shows what `set_submode_text` of `data` asked for, and closes itself.
#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "state/screen_types.h"

namespace orvanta {

class button;
class data;
class script_message;
class sound_controller;
class text;

class text_info : public component {
 public:
  text_info(object& owner, data& state, sound_controller& sound);

  void on_start() override;
  void on_update() override;

  void close();

 private:
  void start_message();
  void start_opening();
  void start_opening_with_king(std::string_view first_line, std::string_view second_line);
  void start_completion();

  void dim_back();
  void part_bands();
  void fade_in_caption();
  void allow_closing_after(float seconds);
  std::vector<object*> set_letters();
  void hop_letters_in();
  void drum_letters_in();

  data& data1;
  sound_controller& sound1;
  object& win_king;
  object& root;
  object& text_small_obj;
  text& text_small;
  button& btn_close;
  object& img_upper;
  object& img_under;
  object& back;
  script_message& message_script;
  window_type kind_ = window_type::MESSAGE;
  bool closing_ = false;
};

}  // namespace orvanta
