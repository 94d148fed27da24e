// The gold shop and the frog-coin shop. They take the money and mark the offer as sold out in the current block; the
// event hands the goods over when it sees "BUY" or "BUYALL".
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/colour.h"
#include "script/dialogs/script_dialog.h"
#include "script/trade.h"

namespace orvanta {

class image;

// All that tells the two shops apart.
struct shop_currency {
  item_type money;
  std::span<const shop_row> itemset;
  std::string_view too_poor;  // The result when the money does not reach.
  std::string_view price_unit;
  colour price_colour;
};

// One offer of either shop.
class script_btn_buy {
 public:
  script_btn_buy(button& owner, main_controller& main, const shop_currency& currency);

  // NONE hides the button.
  void set_item(item_type item, int count, int price);
  void enable(bool on_sale);

 private:
  button& self;
  main_controller& main1;
  const shop_currency& currency_;
  image& img_item;
  text& item_name;
  text& item_val;
  text& gold;
  object& img_coin;
  int price_ = 0;
};

class shop_dialog : public script_dialog {
 public:
  void first(int row, bool show_purse);

 protected:
  shop_dialog(object& owner, main_controller& main, const shop_currency& currency);

 private:
  const shop_row& offers() const { return currency_.itemset[set_number]; }
  bool on_sale(int offer) const;
  void refresh();
  std::string_view sell(int offer);
  void push_item(int offer);
  void push_cansel();

  const shop_currency currency_;
  int set_number = 0;
  std::array<int, 4> kakaku{};
  std::vector<script_btn_buy> pf_btn;
  button& btn_cansel;
  object& purse_;
};

class script_panel_buy : public shop_dialog {
 public:
  script_panel_buy(object& owner, main_controller& main);
};

class script_panel_buyf : public shop_dialog {
 public:
  script_panel_buyf(object& owner, main_controller& main);
};

}  // namespace orvanta
