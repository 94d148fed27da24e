/*
 * Offers up to three kinds of item for sale, one in focus at a time, and trades the chosen number
 * for gold. focus_on sets the kind and starts from all that is held, change_count moves the
 * number, and both end in refresh, which redraws everything from the current state. push_ok moves
 * goods and gold itself before it answers "SOLD", so the script has only to react.
 */
#include "script/dialogs/script_panel_sell.h"

#include <algorithm>

#include "flow/main/main_controller.h"
#include "menus/panels/counters.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"
#include "script/trade.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float resting_y = -40;

}  // namespace

script_panel_sell::script_panel_sell(object& owner, main_controller& main, orvanta::panel_item& counter)
    : script_dialog(owner, main),
      panel_item(counter),
      text_sell(owner.find<text>("text_sell")),
      img_item(owner.find<image>("img_item")),
      btn_ok(bind("btn_sell_ok", [this] { push_ok(); })),
      btn_cansel(bind("btn_sell_cansel", [this] { push_cansel(); })),
      btn_change(bind("btn_sell_change", [this] { push_change_item(); })),
      btn_plus(bind("btn_sell_plus", [this] { push_plus(); })),
      btn_minus(bind("btn_sell_minus", [this] { push_minus(); })) {}

void script_panel_sell::set_item(item_type item1, item_type item2, item_type item3, int multiplier) {
  kinds_ = {item1, item2, item3};
  mag1 = multiplier;
  btn_change.set_active(item2 != item_type::NONE || item3 != item_type::NONE);
  focus_on(0);
  slide_in(resting_y);
}

// A negative holding counts as none, which keeps sellnum from going below 0.
int script_panel_sell::held() const {
  return std::max(0, data1.player1.item_have[data1.current_item]);
}

// Works in 64 bits and saturates after each multiplication, so the second one starts from a
// bounded value. A price of 50, 4 pieces and a multiplier of 2 give 400.
int script_panel_sell::proceeds() const {
  const std::int64_t at_usual_price = saturated(std::int64_t{data1.item_p[data1.current_item].price} * sellnum);
  return saturated(at_usual_price * mag1);
}

void script_panel_sell::focus_on(std::size_t kind) {
  select = kind;
  data1.current_item = kinds_[select];
  sellnum = held();
  refresh();
}

void script_panel_sell::refresh() {
  const item_parameter& item = data1.item_p[data1.current_item];
  text_sell.set(sellnum == 0 ? item.dispname + "は\nもってない"
                             : fmt::format("{}\n{}個を {}Gで売る", item.dispname, sellnum, proceeds()));
  btn_plus.set_active(sellnum > 0);
  btn_minus.set_active(sellnum > 0);
  img_item.set_active(data1.current_item != item_type::NONE);
  // With no item in focus, the picture and the counter are left as they were.
  if (data1.current_item == item_type::NONE) return;

  img_item.picture = main1.sprite_data(item.img);
  panel_item.item1 = data1.current_item;
  panel_item.set_active(true);
  panel_item.disp();
}

void script_panel_sell::change_count(int step) {
  // The lower bound is applied first so that the holding has the last word: with none held, 1 is
  // cut back to 0. With 5 held, plus at 5 stays at 5 and minus at 1 stays at 1.
  sellnum = std::min(std::max(sellnum + step, 1), held());
  refresh();
  sound1.PlaySound_one(se_name::SELECT, 1);
}

void script_panel_sell::push_change_item() {
  const std::size_t following = (select + 1) % kinds_.size();
  // An empty place sends the focus back to the first kind. With two kinds given, index 1 leads to
  // 2, which is NONE, and so to 0.
  focus_on(kinds_[following] == item_type::NONE ? 0 : following);
  sound1.PlaySound_one(se_name::SELECT, 1);
}

void script_panel_sell::push_ok() {
  // With nothing to sell only the sound plays, and the dialog stays open for another choice.
  if (held() == 0) return sound1.PlaySound(se_name::BTN1, 1);
  hold_touches();
  sound1.PlaySound(se_name::GOLD, 1);
  // A running radar may have used some up since the offer was shown.
  sellnum = std::min(sellnum, held());
  // Both changes use the sellnum just lowered, so the gold paid matches the pieces that leave.
  change_holding(data1.player1, data1.current_item, -sellnum);
  change_holding(data1.player1, item_type::GOLD, proceeds());
  spring_back(btn_ok);
  answer("SOLD", drop_away);
}

void script_panel_sell::push_cansel() {
  sound1.PlaySound_one(se_name::BTN1, 1);
  hold_touches();
  spring_back(btn_cansel);
  answer("CANSEL", drop_away);
}

}  // namespace orvanta
