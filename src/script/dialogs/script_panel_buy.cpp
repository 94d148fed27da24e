/*
 * Runs a shop of one row of offers, with the currency as the only difference between its two
 * forms. first() picks the row, fixes the prices and slides the dialog in. A push goes to sell(),
 * which either refuses with a result word or takes the payment, and the word becomes the dialog's
 * answer. What is sold out is kept in the current block's ev_buf, not in the dialog, and the
 * buttons are refreshed from there.
 */
#include "script/dialogs/script_panel_buy.h"

#include "flow/main/main_controller.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float resting_y = -160;
// kakaku in the header has room for four prices, so a longer shop_row needs a larger array there
// too.
constexpr int offer_count = std::tuple_size_v<shop_row>;
// Long enough to see the offer turn to "sold out".
constexpr float seconds_after_purchase = 0.4f;

}  // namespace

script_btn_buy::script_btn_buy(button& owner, main_controller& main, const shop_currency& currency)
    : self(owner),
      main1(main),
      currency_(currency),
      img_item(owner.self.find<image>("img_item")),
      item_name(owner.self.find<text>("item_name")),
      item_val(owner.self.find<text>("item_val")),
      gold(owner.self.find<text>("gold")),
      img_coin(owner.self.find("img_coin")) {}

// Only stores the price; enable() has to follow before it shows.
void script_btn_buy::set_item(item_type item, int count, int price) {
  self.set_active(item != item_type::NONE);
  if (item == item_type::NONE) return;
  img_item.picture = main1.sprite_data(main1.data1.item_p[item].img);
  item_name.set(main1.data1.item_p[item].dispname);
  item_val.set(count);
  price_ = price;
}

// A sold-out offer stays visible, but grey and without price or coin.
void script_btn_buy::enable(bool on_sale) {
  self.set_interactable(on_sale);
  main_controller::set_monochrome(img_item, !on_sale);
  item_name.tint = item_val.tint = on_sale ? colours::white : colours::grey;
  gold.set(on_sale ? fmt::format("{}{}", price_, currency_.price_unit) : "うりきれ");
  gold.tint = on_sale ? currency_.price_colour : colours::grey;
  img_coin.set_active(on_sale && currency_.money == item_type::COIN_FROG);
}

shop_dialog::shop_dialog(object& owner, main_controller& main, const shop_currency& currency)
    : script_dialog(owner, main),
      currency_(currency),
      btn_cansel(bind("btn_buy_cansel", [this] { push_cansel(); })),
      purse_(owner.find("purse")) {
  // The buttons keep a reference to currency_, so it has to be the dialog's own member and not the
  // constructor's argument.
  for (int offer = 0; offer < offer_count; ++offer) {
    pf_btn.emplace_back(bind(fmt::format("pf_btn_buy{}", offer + 1), [this, offer] { push_item(offer); }), main,
                        currency_);
  }
}

void shop_dialog::first(int row, bool show_purse) {
  // Comes first because offers() reads the row through set_number, which is not checked against
  // the number of rows.
  set_number = row;
  for (int offer = 0; offer < offer_count; ++offer) {
    kakaku[offer] = price_of(offers()[offer], data1);
    pf_btn[offer].set_item(offers()[offer].item, offers()[offer].value, kakaku[offer]);
  }
  refresh();
  put_out(btn_cansel);
  purse_.set_active(show_purse);
  slide_in(resting_y);
}

bool shop_dialog::on_sale(int offer) const {
  // One bit for each offer: with ev_buf at 5, offers 0 and 2 are sold and offer 1 is still for
  // sale. A place without an item never counts as for sale.
  return offers()[offer].item != item_type::NONE && (data1.current_block().ev_buf & 1 << offer) == 0;
}

void shop_dialog::refresh() {
  for (int offer = 0; offer < offer_count; ++offer) pf_btn[offer].enable(on_sale(offer));
}

// Answers the result word.
std::string_view shop_dialog::sell(int offer) {
  const sell_item_set& goods = offers()[offer];
  // Both refusals come before any change, so "OVER" or a lack of money leaves purse, block and
  // goods fields untouched.
  if (data1.player1.item_have[currency_.money] < kakaku[offer]) return currency_.too_poor;
  if (would_overfill(data1.player1, goods.item, goods.value)) return "OVER";

  // Item and count are left in data1 for the event that hands them over.
  data1.get_item1 = data1.current_item = goods.item;
  data1.val_item1 = data1.current_mes_param = goods.value;
  sound1.PlaySound(se_name::GOLD, 1);
  // Must precede the loop below, which reads these bits to find out whether anything is left.
  data1.set_current_block_evbuf(data1.current_block().ev_buf | 1 << offer);
  // Whatever is not GOLD is paid in frog coins, so a third currency would need its own branch.
  currency_.money == item_type::GOLD ? data1.gold_pay(kakaku[offer]) : data1.frog_coin_pay(kakaku[offer]);
  for (int other = 0; other < offer_count; ++other) {
    if (on_sale(other)) return "BUY";
  }
  return "BUYALL";
}

void shop_dialog::push_item(int offer) {
  hold_touches();
  sound1.PlaySound_one(se_name::BTN1, 1);
  // sell() has finished by the time answer() starts. The departure waits 0.4 seconds instead of
  // the usual 0.1, also after a refusal.
  answer(sell(offer), {seconds_after_purchase, whisk_away.seconds, whisk_away.curve});
  refresh();
}

void shop_dialog::push_cansel() {
  sound1.PlaySound(se_name::BTN1, 1);
  hold_touches();
  light_up(btn_cansel);
  answer("CANSEL", whisk_away);
}

script_panel_buy::script_panel_buy(object& owner, main_controller& main)
    : shop_dialog(owner, main, {item_type::GOLD, gold_shop_rows(), "NOGOLD", "G", colour::rgb(0xFFCC66)}) {}

script_panel_buyf::script_panel_buyf(object& owner, main_controller& main)
    : shop_dialog(owner, main, {item_type::COIN_FROG, frog_shop_rows(), "NOCOIN", "", colour::rgb(0x52CC66)}) {}

}  // namespace orvanta
