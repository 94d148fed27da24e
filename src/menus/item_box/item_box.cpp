// The item box's opening and its states.
#include "menus/item_box/item_box.h"

#include "flow/main/main_controller.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/effect_controller.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int state_change_ban = 5;
constexpr int eating_frames = 8;

}  // namespace

item_box::item_box(object& owner, main_controller& hub)
    : component(owner),
      main1(hub),
      data1(hub.data1),
      sound1(hub.sound1),
      effect1(hub.effect1),
      voice1(hub.voice1),
      canvas_base(owner.find("canvas_base")),
      text_gold(owner.find<text>("text_gold")),
      spare_gauge_(owner.find("spare_gauge")),
      canvas_animal(owner.find("canvas_animal")),
      canvas_item(owner.find("canvas_item")),
      item_page1(owner.find("item_page1")),
      text_item_page(owner.find<text>("text_item_page")),
      img_equip1(owner.find("img_equip1")),
      img_equip2(owner.find("img_equip2")),
      canvas_treasure(owner.find("canvas_treasure")),
      treasure_page1(owner.find("treasure_page1")),
      text_treasure_page(owner.find<text>("text_treasure_page")),
      canvas_pickup(owner.find("canvas_pickup")),
      pickup_item(owner.find<script_item_icon>("pickup_item")),
      pickup_item_name(owner.find<text>("pickup_item_name")),
      text_description(owner.find<text>("text_description")),
      text_panel(owner.find<text>("text_panel")),
      btn_use(owner.find<button>("btn_use")),
      text_use_btn(owner.find<text>("text_use_btn")),
      text_no_magic(owner.find("text_no_magic")) {
  // The slot pointers are null until this has run, and the lists drawn in on_start() dereference
  // them.
  bind_lists();
  btn_use.on_click = [this] { use_item(); };
  // Both windows have a button of the same name, so each is looked up inside its own window.
  for (object* window : {&canvas_pickup, &canvas_animal}) {
    window->find<button>("btn_back").on_click = [this] { ret_list(); };
  }
  owner.find<button>("btn_close").on_click = [this] { close(); };
}

void item_box::on_start() {
  // tag_item_treasure decides which list lies in front, and the canvases are stacked to match
  // before they open.
  set_ordar_canvas();
  for (object* canvas : {&canvas_base, &canvas_item, &canvas_treasure}) effect1.window_open(*canvas);
  disp_lists(true);
  disp_gauge(true);
  mode_now = mode::LIST1;
  data1.current_item = item_type::NONE;
  text_gold.set(data1.player1.item_have[item_type::GOLD]);
}

// cnt1 counts the updates spent in the current state, and 1 marks the first, in which a state
// draws its screen. Presses and states only set mode_next; the change is taken up at the end of
// the update, and touches are then reset for a few frames.
void item_box::on_update() {
  const bool entering = ++cnt1 == 1;
  switch (mode_now) {
    case mode::LIST1: list1(entering); break;
    case mode::PICKUP: pickup(entering); break;
    case mode::USE_LOOP: use_loop(); break;
    case mode::ANIMAL_NOTE:
      if (entering) animal_note_opened();
      break;
    case mode::NONE: break;
  }
  if (take_request()) main1.touch_reset(state_change_ban);
}

void item_box::list1(bool entering) {
  // The flag is cleared even on entering, because the full drawing below already covers it. Later
  // on, a set flag redraws the items alone and leaves the treasures as they are.
  const bool stale = std::exchange(data1.flg_itembox_disp_renew, false);
  if (entering) {
    disp_lists(true);
    disp_pickup(false);
    disp_animal_note(false);
  } else if (stale) {
    disp_item_list(true);
  }
}

void item_box::pickup(bool entering) {
  const bool stale = std::exchange(data1.flg_itembox_disp_renew, false);
  // The window is drawn on entering and again whenever the held items have changed, so that the
  // button's state follows them.
  if (!entering && !stale) return;
  disp_lists(false);
  disp_pickup(true);
  enable_use_btn();
}

void item_box::use_loop() {
  // If nothing is left of the item, there is nothing to go back to in the pick-up window, so the
  // list is requested at once. Otherwise the window returns on the 8th update.
  if (cnt1 == 1 && data1.player1.item_have[data1.current_item] == 0) mode_next = mode::LIST1;
  if (cnt1 == eating_frames) mode_next = mode::PICKUP;
}

void item_box::animal_note_opened() {
  disp_gauge(false);
  disp_lists(false);
  disp_pickup(false);
  disp_animal_note(true);
  // The lists are hidden here and are drawn afresh when LIST1 is entered, so a pending redraw can
  // be dropped.
  data1.flg_itembox_disp_renew = false;
}

void item_box::disp_lists(bool on) {
  disp_item_list(on);
  disp_treasure_list(on);
}

void item_box::disp_gauge(bool on) {
  main1.panel_hp_onoff_suddenly(on);
  // The spare gauge needs both: the gauges being on, and either the shop or a battle.
  spare_gauge_.set_active(on && (data1.mode_now == gamemode::SHOP || battle_now()));
}

void item_box::ret_list() {
  sound1.PlaySound(se_name::BTN1, 1);
  mode_next = mode::LIST1;
  // The notebook hides the gauges, so they come back here. The lists are not drawn until list1()
  // sees its first update.
  disp_gauge(true);
}

void item_box::close() {
  data1.sub_next = submode::OFF;
  // The box can be closed from the notebook too, where the gauges are off.
  disp_gauge(true);
}

}  // namespace orvanta
