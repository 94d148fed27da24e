// The crafting dialog: pages of recipes. It only tells whether the one chosen can be made; the script then has it made.
#pragma once

#include <vector>

#include "script/dialogs/script_dialog.h"
#include "script/trade.h"

namespace orvanta {

class image;

// One recipe, with a mark on each material that the player is short of.
class script_btn_factory {
 public:
  script_btn_factory(object& owner, main_controller& main);

  bool flg_make_ok = false;

  // A recipe that makes NONE hides the button.
  void set_item(const factory_set& recipe);

 private:
  struct material_view {
    object& slot;
    image& img;
    text& text_val;
    object& img_ng;
  };

  object& self;
  main_controller& main1;
  image& img_tg;
  text& text_tg_name;
  text& text_tg_val;
  std::vector<material_view> materials_;
};

class script_panel_factory : public script_dialog {
 public:
  script_panel_factory(object& owner, main_controller& main);

  void first();
  // Makes the recipe last chosen, without any test.
  void make_item();

 private:
  void refresh();
  void turn_page(int step);
  void push_page_up() { turn_page(1); }
  void push_page_down() { turn_page(-1); }
  void push_item(int row);
  void push_cansel();

  int select_item = 0;
  std::vector<script_btn_factory> pf_btn;
  button& btn_cansel;
  object& root_scr;
  text& text_page_;
};

}  // namespace orvanta
