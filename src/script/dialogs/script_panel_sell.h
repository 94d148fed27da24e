// The dialog in which the player sells any number of one of up to three kinds of item. The kind in focus is
// `current_item` of `data`.
#pragma once

#include <array>

#include "script/dialogs/script_dialog.h"
#include "state/tables/item_type.h"

namespace orvanta {

class image;
class panel_item;

class script_panel_sell : public script_dialog {
 public:
  script_panel_sell(object& owner, main_controller& main, orvanta::panel_item& counter);

  // Opens it. NONE is a kind not offered.
  void set_item(item_type item1, item_type item2, item_type item3, int multiplier);

 private:
  int held() const;
  int proceeds() const;
  void focus_on(std::size_t kind);
  void refresh();
  void change_count(int step);
  void push_plus() { change_count(1); }
  void push_minus() { change_count(-1); }
  void push_change_item();
  void push_ok();
  void push_cansel();

  std::array<item_type, 3> kinds_{};
  std::size_t select = 0;
  int sellnum = 0;
  int mag1 = 1;

  orvanta::panel_item& panel_item;
  text& text_sell;
  image& img_item;
  button& btn_ok;
  button& btn_cansel;
  button& btn_change;
  button& btn_plus;
  button& btn_minus;
};

}  // namespace orvanta
