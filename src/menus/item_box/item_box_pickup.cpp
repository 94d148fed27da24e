// The item box's pick-up window, and what its use button does.
#include "menus/item_box/item_box.h"

#include "events/battle/event_battle.h"
#include "flow/look/mode_look.h"
#include "platform/scene/stage.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/effect_controller.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "rumours/voice_controller.h"
#include "script/ruby_text.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr vec3 recovery_number_offset{24, 88, 0};  // From the foot of the screen.

}  // namespace

// Fills the window from data1.current_item, so that must be set before the call. Hiding returns
// early and leaves the old contents behind the inactive canvas.
void item_box::disp_pickup(bool on) {
  canvas_pickup.set_active(on);
  if (!on) return;

  const item_parameter& row = data1.item_p[data1.current_item];
  pickup_item.disp_item_have(data1.current_item);
  pickup_item_name.set(row.dispname);
  // The button stays dead until enable_use_btn() has judged the item, so no press can come through
  // before that.
  btn_use.set_interactable(false);
  set_decorated(text_description, row.script_item);
  set_decorated(text_panel, row.script_panel);
}

void item_box::enable_use_btn() {
  using enum use_button::form;
  const item_type item = data1.current_item;
  const use_situation where{data1.mode_now, event_now(), battle_now(), data1.remain_magic};
  const auto [shown, label] = use_button_for(item, data1.item_p[item].usetype, data1.player1, where);
  // The notice and the button never show together, and the form absent hides both.
  text_no_magic.set_active(shown == no_magic_notice);
  btn_use.set_active(shown == usable || shown == greyed);
  btn_use.set_interactable(shown == usable);
  text_use_btn.set(label);
}

void item_box::use_item() {
  // Locked before the effect runs, so a second press cannot use the item twice. Of the effects
  // here only switch_radar() calls enable_use_btn() to unlock it.
  btn_use.set_interactable(false);
  const item_type item = data1.current_item;
  switch (effect_of_using(item)) {
    case use_effect::eat: eat(item); break;
    case use_effect::cast_on_area: cast_on_area(item); break;
    case use_effect::equip_weapon: equip(data1.player1.equip2, item); break;
    case use_effect::equip_shield: equip(data1.player1.equip1, item); break;
    case use_effect::cast_in_battle: cast_in_battle(); break;
    case use_effect::switch_radar: switch_radar(item); break;
    case use_effect::none: break;
  }
  data1.player1.limitter();
}

void item_box::eat(item_type food) {
  // Worked out once, before the item is consumed, and given both to health_add() and to the number
  // shown in battle: a bonus of 5 and a recover_p of 20 pass 25 to each.
  const int recovery = data1.player1.food_recover_plus() + data1.item_p[food].recover_p;
  data1.player1.health_add(recovery);
  data1.current_item_consume();
  sound1.PlaySound(se_name::ACT1, 1);
  // In a battle the event is told of the use and mode_next is left alone; elsewhere the box goes
  // on to USE_LOOP.
  if (battle_now()) {
    hand_to_battle();
    effect1.hp_plus(data1.pos_standard_under + recovery_number_offset, recovery);
  } else {
    mode_next = mode::USE_LOOP;
  }
}

void item_box::cast_on_area(item_type item) {
  // look_screen() answers null away from the look screen, hence the test before the call.
  if (mode_look* look = look_screen()) look->change_mode_with_item(item);
  close();
  data1.current_item_consume();
}

void item_box::cast_in_battle() {
  hand_to_battle();
  close();
  data1.current_item_consume();
}

void item_box::equip(item_type& slot, item_type item) {
  // The slot is a reference into player1, so this writes the equipment itself. Using what is
  // already worn takes it off, and anything else replaces it.
  slot = slot == item ? item_type::NONE : item;
  sound1.PlaySound(se_name::ACT1, 1);
  mode_next = mode::LIST1;
}

void item_box::switch_radar(item_type radar) {
  // A running radar is stopped by clearing the field here, while a start goes through voice1.
  if (data1.player1.radar_running == radar) {
    data1.player1.radar_running = item_type::NONE;
  } else {
    voice1.set_radar_running(radar);
  }
  // Must follow the change, since the label depends on radar_running. It also lifts the lock that
  // use_item() put on the button.
  enable_use_btn();
  sound1.PlaySound(se_name::ACT1, 1);
  mode_next = mode::LIST1;
}

void item_box::hand_to_battle() {
  if (auto* battle = self.world().find<event_battle>("script_controller_event")) battle->use_item();
}

mode_look* item_box::look_screen() const {
  return data1.mode_now == gamemode::LOOK ? self.world().find<mode_look>("script_controller_look") : nullptr;
}

bool item_box::event_now() const {
  const mode_look* look = look_screen();
  return look && look->mode_now == lookmode::EVENT;
}

bool item_box::battle_now() const {
  // The order matters: current_event serves as an index only while an event is running.
  return event_now() && data1.event_p[data1.current_event].class_name == "event_battle";
}

}  // namespace orvanta
