// The shop's pick-up window: looking into a pot, paying for it, and its flight into the item box.
#include "menus/shop/mode_shop.h"

#include <fmt/core.h>

#include "flow/main/main_controller.h"
#include "flow/online/Adscontrol.h"
#include "menus/panels/counters.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/effect_controller.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int opening_ban_frames = 30;
constexpr int exchange_ban_frames = 60;
constexpr vec3 pot_place{0, -72, 0};
constexpr float item_box_away_y = -800;

// One centred row of up to three icons, or two full rows.
vec3 icon_place(int index, int count) {
  constexpr int row_length = 3;
  constexpr float pitch = 192;
  // Two icons stand at -96 and 96. With six, index 4 falls in the middle of the lower row, at 0
  // and 168.
  if (count <= row_length) return {pitch * (index - (count - 1) / 2.0f), 256, 0};
  return {pitch * (index % row_length - 1), index < row_length ? 344 : 168, 0};
}

std::string buy_label(const shop_priset& offer) {
  if (offer.type == boxtype::MOVIE) return "広告を見る";
  return fmt::format("{}{}と交換", offer.price, offer.type == boxtype::GOLD ? "ゴールド" : "マモノコイン");
}

}  // namespace

void mode_shop::push_item(int n) {
  // A pot already taken does not open, and makes no sound.
  if (data1.player1.shop_done[n]) return;
  main1.touch_reset(opening_ban_frames);
  sound1.PlaySound(se_name::SELECT, 1);
  open_pickup(n);
}

void mode_shop::open_pickup(int slot) {
  // The flight of the last pot ends in hide_pickup, which would close the window that opens here.
  flight_.kill();
  now_select = slot;
  // hide_pickup sets this back, so every way of closing the window must go through it.
  data1.stop_mist_start = true;
  const shop_priset& offer = current_offer(data1.player1, slot);

  // The panel is kept inactive until item1 is set, so it does not come up with the last pot's
  // currency. For an advert pot the currency is NONE and it stays hidden.
  panel_item.set_active(false);
  pickup_layer_.set_active(true);
  panel_item.item1 = offer.currency();
  panel_item.set_active(offer.currency() != item_type::NONE);

  canvas_pickup.set_scale(0.7f);
  play(scale_to(canvas_pickup, 1, 0.2f).ease(ease::out_back));
  onoff1.set_active(true);
  thanks_.set_active(false);
  pickup_btn_label.set(buy_label(offer));
  // Needs now_select to be set already, and spares the wait for the next refresh in on_update.
  enable_buttons();
  itembox_onoff(false);
  disp_pickup_contents(offer);
}

void mode_shop::disp_pickup_contents(const shop_priset& offer) {
  pickup_text.set(offer.name);
  pickup_box.picture = main1.sprite_data(offer.img);
  // An earlier flight left the pot at the item box and hid it.
  pickup_box.self.position = pot_place;
  pickup_box.set_active(true);
  for (int i = 0; i < shop_priset::most_items; ++i) {
    const auto [item, amount] = offer.items[i];
    auto& icon = canvas_pickup.find<script_item_icon>(fmt::format("pickup_item{}", i + 1));
    icon.self.position = icon_place(i, offer.item_count());
    icon.disp_item(item, amount);
    icon.self.find<text>(fmt::format("pickup_name{}", i + 1)).set(data1.item_p[item].dispname);
  }
}

void mode_shop::enable_buttons() {
  btn_buy.set_interactable(can_take_pot(data1.player1, now_select, ads_cont1.is_ready()));
  btn_cansel.set_interactable(true);
}

void mode_shop::push_buy_button() {
  // Both buttons go off first, so that a second tap cannot pay twice.
  btn_buy.set_interactable(false);
  btn_cansel.set_interactable(false);
  // The buttons are refreshed only every ten frames, so the state may have changed since.
  if (!can_take_pot(data1.player1, now_select, ads_cont1.is_ready())) return;

  const shop_priset& offer = current_offer(data1.player1, now_select);
  if (offer.type == boxtype::MOVIE) {
    // The pot is not taken yet: on_update waits for the reward flag and calls
    // collect_advert_reward. The music comes back in success_buy, or in hide_pickup if the window
    // closes first.
    if (ads_cont1.ShowMovieAd()) sound1.bgm_mute(true);
    return;
  }
  // can_take_pot has just found at least the price, so this does not go below zero: 2000 less 1600
  // leaves 400.
  data1.player1.item_have[offer.currency()] -= offer.price;
  sound1.PlaySound(se_name::GOLD, 1);
  success_buy();
}

// The reward may be slow to come, and find the window closed or showing another pot.
void mode_shop::collect_advert_reward() {
  if (data1.player1.shop_done[advert_slot]) return;
  // success_buy takes the pot in now_select, so the advert's slot has to be selected before it
  // runs.
  if (!pickup_layer_.active() || now_select != advert_slot) open_pickup(advert_slot);
  success_buy();
}

void mode_shop::success_buy() {
  main1.touch_reset(exchange_ban_frames);
  data1.player1.shop_done[now_select] = true;
  shop_disp();
  onoff1.set_active(false);
  thanks_.set_active(true);
  panel_item.set_active(false);
  itembox_onoff(true);
  sound1.PlaySound(se_name::SUZU, 1);
  sound1.bgm_mute(false);

  // shop_done is set and the items are added before the save, so both are stored together. The
  // empty places pass NONE with 0.
  for (const auto [item, amount] : current_offer(data1.player1, now_select).items) data1.item_plus(item, amount);
  data1.save_player_status();
  fly_pot_to_item_box();
}

// The items are already added and saved by now, so cutting the flight short loses only the show.
void mode_shop::fly_pot_to_item_box() {
  const vec3 target = item_box_place();
  // The pot waits 1 second, flies for 0.7 and the window closes 0.5 later, about 2.2 seconds in
  // all. The target is captured by value because the steps run after this method has returned.
  flight_ = sequence(self)
                .wait(1)
                .append(world_jump_to(pickup_box, target, 600, 1, 0.7f).ease(ease::linear))
                .then([this, target] {
                  pickup_box.set_active(false);
                  sound1.PlaySound(se_name::ITEMGET, 1);
                  effect1.smoke_ring(target);
                })
                .wait(0.5f)
                .then([this] { hide_pickup(); });
}

vec3 mode_shop::item_box_place() const {
  return {data1.pos_under_x1, data1.pos_standard_under.y + data1.pos_under_y1, 0};
}

void mode_shop::itembox_onoff(bool onoff) {
  // A slide still waiting out its delay would otherwise move the box after it has been hidden or
  // put back.
  kill_tweens(item_box);
  item_box.set_active(onoff);
  if (!onoff) return;
  item_box.position = {data1.pos_under_x1, item_box_away_y, 0};
  // The box is in place after 0.4 seconds, before the pot sets off at 1 second.
  play(world_move_y(item_box, item_box_place().y, 0.2f).delay(0.2f));
}

void mode_shop::close_pickup() {
  sound1.PlaySound(se_name::SELECT, 1);
  hide_pickup();
}

void mode_shop::hide_pickup() {
  // This also runs as the last step of flight_ itself, and from leave when the player goes away
  // during the flight.
  flight_.kill();
  sound1.bgm_mute(false);
  pickup_layer_.set_active(false);
  data1.stop_mist_start = false;
}

}  // namespace orvanta
