// The panel that asks whether to spend the key item of the current event.
#pragma once

#include <functional>

#include "platform/scene/object.h"

namespace orvanta {

class button;
class event_standard;
class image;
class text;

class key_panel : public component {
 public:
  explicit key_panel(object& owner);

  // Slides in. The first press decides: "use" spends one key and slides the panel out before `used` runs.
  void offer(event_standard& frame, std::function<void()> used, std::function<void()> cancelled);

 private:
  bool take_answer();

  button& btn_use_item;
  button& btn_cansel_item;
  image& img_item;
  text& text_num;
  text& text_name_;
  bool asking_ = false;
};

}  // namespace orvanta
