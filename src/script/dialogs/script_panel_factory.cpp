/*
 * Shows three recipes at a time, turns their pages and answers the script with "OK", "OVER_NG",
 * "NG" or "CANSEL". The page lives in data1, and both refresh and push_item derive a recipe's
 * index from it, so a button and its choice agree. push_item keeps that index in select_item,
 * which make_item reads later, so a choice has to come before the making.
 */
#include "script/dialogs/script_panel_factory.h"

#include "flow/main/main_controller.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float resting_y = -160;
constexpr int recipes_per_page = 3;
constexpr int page_ban_frames = 10;
constexpr float page_distance = 400;
constexpr float bounce_distance = 10;

// The division drops a remainder, so 7 recipes would give 2 pages and the seventh would be on
// none. Thus refresh can read three recipes for each page it is given without testing the end of
// the list.
int page_count() {
  return static_cast<int>(factory_recipes().size()) / recipes_per_page;
}

}  // namespace

script_btn_factory::script_btn_factory(object& owner, main_controller& main)
    : self(owner),
      main1(main),
      img_tg(owner.find<image>("img_tg")),
      text_tg_name(owner.find<text>("text_tg_name")),
      text_tg_val(owner.find<text>("text_tg_val")) {
  // The slots keep the order of the children, and set_item pairs slot k with sozai[k], so there
  // must be no more children than a recipe has material entries.
  for (const auto& slot : owner.find("materials").children()) {
    materials_.push_back({*slot, slot->find<image>("img"), slot->find<text>("text_val"), slot->find("img_ng")});
  }
}

void script_btn_factory::set_item(const factory_set& recipe) {
  const data& data1 = main1.data1;
  // Starts true, and a single short material is enough to clear it; push_item reads it when the
  // button is pressed.
  flg_make_ok = true;
  self.set_active(recipe.item_tg != item_type::NONE);
  if (!self.active()) return;

  img_tg.picture = main1.sprite_data(data1.item_p[recipe.item_tg].img);
  text_tg_name.set(data1.item_p[recipe.item_tg].dispname);
  text_tg_val.set(recipe.val_tg);
  for (std::size_t k = 0; k < materials_.size(); ++k) {
    const material_need& need = recipe.sozai[k];
    const material_view& view = materials_[k];
    view.slot.set_active(need.item != item_type::NONE);
    if (need.item == item_type::NONE) continue;
    view.img.picture = main1.sprite_data(data1.item_p[need.item].img);
    view.text_val.set(need.count);
    view.img_ng.set_active(is_short_of(need, data1.player1));
    if (view.img_ng.active()) flg_make_ok = false;
  }
}

script_panel_factory::script_panel_factory(object& owner, main_controller& main)
    : script_dialog(owner, main),
      btn_cansel(bind("btn_factory_cansel", [this] { push_cansel(); })),
      root_scr(owner.find("root_scr")),
      text_page_(owner.find<text>("text_page")) {
  // Rows count from 0 and the object names from 1, so row 0 is pf_btn_factory1. The callback takes
  // the row by value because it runs long after this loop has ended.
  for (int row = 0; row < recipes_per_page; ++row) {
    pf_btn.emplace_back(bind(fmt::format("pf_btn_factory{}", row + 1), [this, row] { push_item(row); }), main);
  }
  bind("btn_factory_next", [this] { push_page_up(); });
  bind("btn_factory_previous", [this] { push_page_down(); });
}

void script_panel_factory::first() {
  refresh();
  put_out(btn_cansel);
  slide_in(resting_y);
}

void script_panel_factory::refresh() {
  for (int row = 0; row < recipes_per_page; ++row) {
    // On page 2, counted from 0, row 1 shows recipe 2 * 3 + 1 = 7.
    pf_btn[row].set_item(factory_recipes()[data1.factory_page * recipes_per_page + row]);
  }
  text_page_.set(fmt::format("{}/{}", data1.factory_page + 1, page_count()));
}

void script_panel_factory::turn_page(int step) {
  main1.touch_reset(page_ban_frames);
  sound1.PlaySound(se_name::SELECT, 1);
  const int page = data1.factory_page + step;
  const bool exists = page >= 0 && page < page_count();
  if (exists) {
    data1.factory_page = page;
    refresh();
  }
  // An earlier slide that is still running would go on moving the root after the new starting
  // position is set.
  kill_tweens(root_scr);
  // A step of 1 to a page that exists starts 400 to the right and slides to 0. On the last page
  // the same step starts only 10 to the right and springs back, with the recipes unchanged.
  root_scr.position = {step * (exists ? page_distance : bounce_distance), 0, 0};
  play(move_x(root_scr, 0, 0.2f).ease(exists ? ease::out_cubic : ease::out_elastic));
}

void script_panel_factory::push_item(int row) {
  sound1.PlaySound(se_name::BTN1, 1);
  hold_touches();
  select_item = data1.factory_page * recipes_per_page + row;
  const factory_set& recipe = factory_recipes()[select_item];
  data1.get_item1 = recipe.item_tg;
  data1.val_item1 = recipe.val_tg;
  // A lack of materials is tested first, so a recipe that is both short of them and too much to
  // carry answers "NG".
  if (!pf_btn[row].flg_make_ok) return answer("NG", whisk_away);
  answer(would_overfill(data1.player1, recipe.item_tg, recipe.val_tg) ? "OVER_NG" : "OK", whisk_away);
}

void script_panel_factory::push_cansel() {
  sound1.PlaySound(se_name::BTN1, 1);
  hold_touches();
  light_up(btn_cansel);
  answer("CANSEL", whisk_away);
}

// select_item is an index into the whole recipe list, so the result does not depend on the page
// then showing. Each material entry is taken off with its count negated.
void script_panel_factory::make_item() {
  const factory_set& recipe = factory_recipes()[select_item];
  change_holding(data1.player1, recipe.item_tg, recipe.val_tg);
  for (const material_need& need : recipe.sozai) change_holding(data1.player1, need.item, -need.count);
}

}  // namespace orvanta
