// The shop's shelf and its per-frame step.
#include "menus/shop/mode_shop.h"

#include <fmt/core.h>

#include "flow/main/main_controller.h"
#include "flow/online/Adscontrol.h"
#include "menus/menu_list.h"
#include "menus/panels/countdown.h"
#include "menus/panels/counters.h"
#include "menus/shop/panel_shopitem.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float end_clearance = 440;
constexpr int button_refresh_frames = 10;
constexpr int countdown_refresh_frames = 20;

}  // namespace

mode_shop::mode_shop(object& owner, main_controller& hub, Adscontrol& adverts)
    : component(owner),
      main1(hub),
      data1(hub.data1),
      sound1(hub.sound1),
      effect1(hub.effect1),
      ads_cont1(adverts),
      scroll_root(owner.find("scroll_root")),
      text_min(owner.find<text>("text_min")),
      pickup_layer_(owner.find("pickup_layer")),
      canvas_pickup(owner.find("canvas_pickup")),
      pickup_box(owner.find<image>("pickup_box")),
      pickup_text(owner.find<text>("pickup_text")),
      pickup_btn_label(owner.find<text>("pickup_btn_label")),
      panel_item(owner.find<orvanta::panel_item>("panel_item")),
      btn_buy(owner.find<button>("btn_buy")),
      btn_cansel(owner.find<button>("btn_cansel")),
      onoff1(owner.find("onoff1")),
      thanks_(owner.find("thanks")),
      item_box(owner.find("item_box")) {
  for (int slot = 0; slot < shop_slots; ++slot) {
    pf_panel_shop[slot] = &owner.find<panel_shopitem>(fmt::format("pf_panel_shop{}", slot));
    auto& pot = pf_panel_shop[slot]->self.find<button>("btn_pot");
    // Each panel has a button called "btn_pot", so the slot number is added once it has been
    // found, to tell the three apart.
    pot.self.name = fmt::format("btn_pot{}", slot);
    on_tap(pot, data1, [this, slot] { push_item(slot); });
  }
  btn_buy.on_click = [this] { push_buy_button(); };
  btn_cansel.on_click = [this] { close_pickup(); };
}

void mode_shop::on_start() {
  limits_ = menu_list_limits(data1, CONTENT_HEIGHT, end_clearance);
  scroll_root.position.y = limits_.SCR_LIMIT_Y1;
  // The pots are drawn at most once for each hour: with a shop_hour of 11, entering at 12 draws
  // anew, and entering again at 12 keeps both the offers and the pots already taken.
  if (const int hour = data1.hour_of_game(); data1.player1.shop_hour < hour) {
    shop_renew();
    data1.player1.shop_hour = hour;
  }
  // This has to follow the draw, as it copies the current offers into the panels.
  shop_disp();
  text_min_renew(true);
  ads_cont1.success_ads_reward = false;  // An advert watched elsewhere earns nothing here.
}

void mode_shop::on_update() {
  if (data1.mode_now != gamemode::SHOP) return leave();
  // An advert can become ready while the window is open. This refresh also gives the buttons back
  // after push_buy_button has turned both off for an advert.
  if (main1.gamecnt % button_refresh_frames == 0) enable_buttons();
  // Reading the flag clears it, so one advert pays once. It comes before the submode check, so a
  // reward is collected even while a submode is on.
  if (std::exchange(ads_cont1.success_ads_reward, false)) collect_advert_reward();
  if (data1.sub_now != submode::OFF) return;
  limits_.scroll(scroll_root, data1);
  text_min_renew(false);
}

// Not left to on_destroy: by then the next screen may have its own reason to hold the mist back.
void mode_shop::leave() {
  // An open window holds stop_mist_start, which hide_pickup releases. With the window closed the
  // flag is left alone.
  if (pickup_layer_.active()) hide_pickup();
  // Disabling the component keeps leave from running again on the next frame.
  set_enabled(false);
}

void mode_shop::shop_renew() {
  draw_offers(data1.player1, data1.random);
}

void mode_shop::shop_disp() {
  for (int slot = 0; slot < shop_slots; ++slot) {
    pf_panel_shop[slot]->item = current_offer(data1.player1, slot);
    // success_buy comes through here too, so a pot shows as taken right after it is marked in
    // shop_done.
    pf_panel_shop[slot]->disp(!data1.player1.shop_done[slot]);
  }
}

void mode_shop::text_min_renew(bool force) {
  // The force flag writes the text on entry, without waiting for the next twentieth frame.
  if (force || main1.gamecnt % countdown_refresh_frames == 0) text_min.set(countdown_text(data1));
}

}  // namespace orvanta
