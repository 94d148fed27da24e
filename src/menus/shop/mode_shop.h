// The shop, on "script_controller_shop": three pots that are filled anew every hour and can each be taken once.
#pragma once

#include <array>

#include "menus/panels/drag_scroll.h"
#include "menus/shop/offers.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace orvanta {

class Adscontrol;
class button;
class data;
class effect_controller;
class image;
class main_controller;
class panel_item;
class panel_shopitem;
class sound_controller;

class mode_shop : public component {
 public:
  mode_shop(object& owner, main_controller& hub, Adscontrol& adverts);

  void on_start() override;
  void on_update() override;

  // The three panels and the shopkeeper below them.
  static constexpr float CONTENT_HEIGHT = 976;
  int now_select = 0;  // The slot that the pick-up window shows.

  void shop_renew();
  void shop_disp();
  void text_min_renew(bool force);

  // ---- The pick-up window. The hourly mist waits while it is open.

  void push_item(int n);
  void push_buy_button();
  void close_pickup();
  void success_buy();
  void itembox_onoff(bool onoff);

 private:
  void open_pickup(int slot);
  void disp_pickup_contents(const shop_priset& offer);
  void enable_buttons();
  void collect_advert_reward();
  void fly_pot_to_item_box();
  void hide_pickup();
  void leave();
  vec3 item_box_place() const;

  main_controller& main1;
  data& data1;
  sound_controller& sound1;
  effect_controller& effect1;
  Adscontrol& ads_cont1;

  object& scroll_root;
  std::array<panel_shopitem*, shop_slots> pf_panel_shop{};
  text& text_min;
  drag_scroll limits_;

  object& pickup_layer_;  // The window, with the shade behind it and the pieces around it.
  object& canvas_pickup;
  image& pickup_box;
  text& pickup_text;
  text& pickup_btn_label;
  orvanta::panel_item& panel_item;
  button& btn_buy;
  button& btn_cansel;
  object& onoff1;  // The two buttons.
  object& thanks_;
  object& item_box;
  timeline flight_;
};

}  // namespace orvanta
