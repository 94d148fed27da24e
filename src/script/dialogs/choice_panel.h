// The two or three buttons with which a script asks the player to choose.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/object.h"

namespace orvanta {

class choice_panel : public component {
 public:
  choice_panel(object& owner, int options, const std::function<void(int)>& on_push);

  // The health gauge lies where the buttons usually do, so they make way for it.
  void open(std::span<const std::string_view> captions, bool gauge_shown);
  // True once per opening.
  bool take_answer() { return std::exchange(open_, false); }
  void close_on(int pushed);
  void close();
  void hide();

  bool offers(int option) const { return option >= 0 && option < std::ssize(buttons_); }
  const std::string& caption(int option) const;

 private:
  std::vector<object*> buttons_;
  float usual_y_;
  float clear_of_gauge_y_;
  bool open_ = false;
};

}  // namespace orvanta
