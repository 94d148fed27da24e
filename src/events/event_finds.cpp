/*
 * Plays a find from opening to closing as a run of states: INIT waits briefly, then goes to the
 * remark for a finished block, to the key question, or straight to GET. The base class drives the
 * states and the question, while the two derived kinds decide in get() what is handed over and add
 * sounds to the answers. Both answers come back from the key panel as callbacks, so WAIT_BUTTON
 * itself does nothing.
 */
#include "events/event_finds.h"

#include "events/key_panel.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {

using enum event_mode_find;

event_find::event_find(object& owner, std::string_view class_name, std::string open_tag)
    : event_machine(owner, class_name), ev_npc(owner.find("ev_npc1")), open_tag_(std::move(open_tag)) {}

void event_find::step() {
  switch (mode) {
    case INIT: return init();
    case USE_BUTTON: return use_button();
    case WAIT_BUTTON: return;
    case GET: return get();
    case AFTER_FINISH: return after_finish();
    case END: return end();
  }
}

void event_find::init() {
  if (first_frame()) {
    event_standard1.start_event_sound();
    event_standard1.set_back_img();
    pose(ev_npc, "img_nml1");
  }
  // A finished block is tested before the key, so a box once opened does not ask for its key
  // again.
  if (cnt1 == 30) enter(block_finished() ? AFTER_FINISH : row().key != item_type::NONE ? USE_BUTTON : GET);
}

void event_find::use_button() {
  if (first_frame()) run_script(open_tag_ + "[JUMP:LOCK]");
  if (!window_closed()) return;
  // GET watches the same flag, so a leftover true would end it as soon as it began.
  data1.messege_end = false;
  ui_use_item.offer(
      event_standard1, [this] { push_use_item(); }, [this] { push_cansel_item(); });
  mode = WAIT_BUTTON;
}

void event_find::after_finish() {
  if (first_frame()) {
    pose(ev_npc, "img_aft");
    run_script(open_tag_ + "[JUMP:AFTER]");
  }
  end_on_close();
}

void event_find::end() {
  if (!first_frame()) return;
  event_standard1.ui_use_item_onoff(false);
  event_standard1.close_event();
}

void event_find::push_use_item() {
  enter(GET);
}

// Goes to END without finish_block, so refusing does not mark the block as finished.
void event_find::push_cansel_item() {
  enter(END);
}

void event_get_gold::begin() {
  // A parameter of 11 adds 11 % 8 * 5 = 15, so a base of 20 becomes 35.
  value1 = data1.val_item1 + data1.current_ev_param % 8 * 5;
  getvalue = value1 * player1.multi_gold();
}

void event_get_gold::get() {
  if (first_frame()) {
    finish_block();
    say(open_tag_);
    say(fmt::format("<color=dark_blue>{0} G</color> を手に入れた", getvalue));
    say(fmt::format("<color=dark_brown>( {0} G x 金運 {1} )</color>[END]", value1, player1.multi_gold()));
    data1.item_get_from_field(item_type::GOLD, getvalue);
    // The gold is credited by now; only the picture waits a second.
    after(self, 1, [this] {
      pose(ev_npc, "img_aft");
      show_item(item_type::GOLD, getvalue, flourish::sound);
    });
  }
  end_on_close();
}

void event_get_gold::push_use_item() {
  sound1.PlaySound(se_name::BOXOPEN, 0.5f);
  event_find::push_use_item();
}

void event_get_item::get() {
  if (first_frame()) {
    finish_block();
    pf_item.set_active(false);
    run_script(open_tag_ + "[JUMP:ゲット処理]");
  }
  // Reads the label without clearing it, and must come before give_finds, which consumes it.
  if (data1.messege_label == "GET1") pose(ev_npc, "img_aft");
  give_finds(flourish::sound_and_leaves);
  end_on_close();
}

void event_get_item::push_use_item() {
  sound1.PlaySound_one(se_name::BOXOPEN, 0.5f);
  event_find::push_use_item();
}

void event_get_item::push_cansel_item() {
  sound1.PlaySound_one(se_name::BTN1, 1);
  event_find::push_cansel_item();
}

}  // namespace orvanta
