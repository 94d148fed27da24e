/*
 * Binds an event kind to the shared frame and gives it the tools to talk and to reward. A kind
 * opens the screen only if its name matches the event's row, and otherwise switches itself off.
 * From then on each frame advances cnt1 and runs step(), which feeds text to the message window
 * and polls data1 for the label the script has reached and for the window's closing.
 */
#include "events/event_kind.h"

#include "events/key_panel.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "script/script_message.h"
#include "state/data.h"

namespace orvanta {

// The members after event_standard1 are drawn from it, so it must stay declared before them, and
// the owner must already carry an event_standard.
event_kind::event_kind(object& owner, std::string_view class_name)
    : component(owner),
      event_standard1(owner.get<event_standard>()),
      main1(event_standard1.main1),
      data1(event_standard1.data1),
      player1(data1.player1),
      sound1(event_standard1.sound1),
      effect1(event_standard1.effect1),
      look1(event_standard1.look1),
      message_script(event_standard1.pf_message.get<script_message>()),
      pf_item(event_standard1.pf_item.get<script_item_icon>()),
      root_pos(event_standard1.root_pos),
      ui_use_item(owner.find<key_panel>("ui_use_item")),
      class_name_(class_name) {}

void event_kind::on_start() {
  if (row().class_name != class_name_) return set_enabled(false);
  event_standard1.open_event();
  message_script.item4get = pf_item.self;
  begin();
}

void event_kind::on_update() {
  // Counting comes before step, so the 0 left by enter() is 1 on the new state's first step, as
  // first_frame expects.
  ++cnt1;
  step();
}

bool event_kind::block_finished() const {
  return data1.current_block().status == block_status::EVENT_FINISH;
}

void event_kind::finish_block() {
  data1.set_current_block_status(block_status::EVENT_FINISH);
}

void event_kind::play_event_sound(float pitch) {
  sound1.PlaySound(row().se, pitch);
}

void event_kind::pose(object& npc, std::string_view label, float x, float y) {
  event_standard1.npc_disp(npc, {x, y, 0}, label);
}

void event_kind::say(std::string_view script_text) {
  message_script.add_text(script_text);
}

void event_kind::run_script(std::string_view tags) {
  say(tags);
  say(row().text);
}

bool event_kind::take_label(std::string_view label) {
  if (data1.messege_label != label) return false;
  data1.messege_label.clear();
  return true;
}

bool event_kind::window_closed() const {
  return data1.messege_end;
}

void event_kind::show_item(item_type item, int amount, flourish with, std::optional<float> height) {
  if (with != flourish::none) play_event_sound();
  pf_item.disp_item(item, amount);
  if (item != item_type::NONE) pf_item.get_animation({0, height.value_or(row().item_appear_dy), 0});
  if (with == flourish::sound_and_leaves) event_standard1.effect_leaf();
}

void event_kind::show_item_after(float delay, item_type item, int amount, flourish with) {
  pf_item.set_active(false);
  after(self, delay, [=, this] {
    // Closing hides the item, and a late show would bring it back over the shutting screen.
    if (!event_standard1.closing()) show_item(item, amount, with);
  });
}

void event_kind::give_reward(float delay, flourish with) {
  // The item is credited now, so closing the screen within the delay loses only the picture.
  data1.item_get_from_field(data1.get_item1, data1.val_item1);
  show_item_after(delay, data1.get_item1, data1.val_item1, with);
}

void event_kind::give_finds(flourish with, std::optional<float> height) {
  const auto give = [&](item_type item, int amount) {
    data1.item_get_from_field(item, amount);
    show_item(item, amount, with, height);
  };
  if (take_label("GET1")) give(data1.get_item1, data1.val_item1);
  if (take_label("GET2")) give(data1.get_item2, data1.val_item2);
}

void event_kind::hand_over_purchase() {
  // BUYALL is a purchase as well as the end of the stock, so it finishes the block and then falls
  // through to the same handover as BUY.
  const bool sold_out = take_label("BUYALL");
  if (!sold_out && !take_label("BUY")) return;
  if (sold_out) finish_block();
  data1.item_plus(data1.get_item1, data1.val_item1);
  show_item_after(0.5f, data1.get_item1, data1.val_item1, flourish::sound);
}

}  // namespace orvanta
