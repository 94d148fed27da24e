// The places that ask for a key item: the stone men, the hermit, the storehouses and the red box.
#include "events/key_panel.h"
#include "events/special/event_special.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "script/script_message.h"
#include "state/data.h"

namespace orvanta {

using enum event_mode_sp;

// The key is whatever item the event's row names, and one piece is enough.
bool event_special::holds_key() const {
  return player1.item_have[row().key] > 0;
}

// Each place passes its own handler for using the item, while cancelling leads to END for all of
// them. A caller then stays in a state that does nothing, or it would offer the panel again.
void event_special::offer_key(void (event_special::*handler)()) {
  data1.messege_end = false;
  ui_use_item.offer(
      event_standard1, [this, handler] { (this->*handler)(); }, [this] { push_cansel(); });
}

void event_special::push_cansel() {
  enter(END);
}

// On the first frame of a state, takes the script up again without the window's popping open.
void event_special::continue_in_window(std::string_view tags) {
  // The reset has to come before the new tags are run, so that they start from a cleared message.
  if (first_frame()) message_script.middle_reset();
  open_with(tags);
}

// Nothing is decided until the opening words are over. Then a missing key leads to the refusal,
// and a held one to the panel and a state that waits for its buttons.
void event_special::stoneman_common() {
  open_with();
  if (!window_closed()) return;
  if (!holds_key()) return enter(STONEMAN_CANT_RETURN);
  offer_key(&event_special::push_key_stoneman);
  enter(STONEMAN_WAIT_BUTTON);
}

void event_special::push_key_stoneman() {
  enter(STONEMAN_GET);
}

void event_special::stoneman_cant_return() {
  continue_in_window("[JUMP:アイテム無し]");
  end_on_close();
}

void event_special::stoneman_get() {
  // The script jumps to the part for using the item, and the statue changes only when that part
  // passes its own label, so words and picture stay in step.
  continue_in_window("[WAIT:30][JUMP:血をつかう]");
  if (take_label("もどった")) {
    sound1.PlaySound(se_name::GOOD, 1);
    pose(ev_npc1, "img_aft");
    effect1.smoke_ring({0, 60, 0});
  }
  if (data1.messege_label == "GET2") effect1.reset_all();
  give_finds(flourish::none);
  end_on_close();
}

void event_special::sennin() {
  if (first_frame()) pose_sennin();
  open_with();
  if (take_label("ボタン入力")) return enter(SENNIN_BTN);
  end_on_close();
}

// Each offering brings him one step nearer to his old self.
void event_special::pose_sennin() {
  // At 0 no test matches and the pose from init() stays. Only the last stage also starts him
  // floating.
  if (clear_time == 1) pose(ev_npc1, "img_nml2");
  if (clear_time == 2) pose(ev_npc1, "img_nml3");
  if (clear_time == 3) {
    pose(ev_npc1, "img_aft");
    event_standard1.npc_float(ev_npc1, vec3{0});
  }
}

void event_special::sennin_btn() {
  // Offered on the first frame alone. Both sennin() and sennin_get() lead here, so each new
  // request from the script gives a fresh panel.
  if (first_frame()) offer_key(&event_special::use_item_sennin);
}

void event_special::use_item_sennin() {
  enter(SENNIN_GET);
}

void event_special::sennin_get() {
  open_with("[OPEN:30][JUMP:元に戻る]");
  if (take_label("もどった")) {
    // The value from init() dates from before this offering, so it is read again for the pose. If
    // it has gone from 1 to 2, the picture changes from img_nml2 to img_nml3.
    clear_time = player1.event_clear(data1.current_event);
    pose_sennin();
    sound1.PlaySound(se_name::GOOD, 1);
    effect1.smoke_ring(root_pos.position + vec3{0, 60, 0});
  }
  if (take_label("ボタン入力")) return enter(SENNIN_BTN);
  reward_on_get1();
  end_on_close();
}

void event_special::kura_common() {
  open_with();
  if (!window_closed()) return;
  if (!holds_key()) return enter(KURA_CANT_OPEN);
  offer_key(&event_special::push_key_kura);
  enter(KURA_WAIT_BUTTON);
}

void event_special::push_key_kura() {
  sound1.PlaySound(se_name::BOXOPEN, 0.5f);
  enter(KURA_OPEN);
}

void event_special::kura_cant_open() {
  continue_in_window("[JUMP:カギ無し]");
  end_on_close();
}

// The front figure changes at once and the one behind it at frame 60, each with its own sound.
void event_special::kura_open() {
  open_with("[OPEN:90][JUMP:ひらく]");
  if (first_frame()) {
    pose(ev_npc_front, "img_nml3");
    play_event_sound(2);
  }
  if (cnt1 == 60) {
    pose(ev_npc1, "img_aft");
    play_event_sound(0.4f);
  }
  if (!window_closed()) return;
  // kura_get() takes a count of 0 as the first item and opens its window accordingly, so the reset
  // belongs before the change of state.
  item_get_cnt = 0;
  enter(KURA_GET);
}

void event_special::redbox1() {
  open_with();
  if (take_label("UI_BTN_ON")) {
    offer_key(&event_special::push_use_item);
    // push_use_item() enters whatever state is stored here, so this must be set before the button
    // can be pressed.
    mode_return_from_btn = REDBOX2;
    return enter(WAIT_BTN);
  }
  end_on_close();
}

void event_special::push_use_item() {
  enter(mode_return_from_btn);
}

void event_special::redbox2() {
  open_with("[OPEN:0][JUMP:取得]");
  if (take_label("GET1")) {
    pose(ev_npc1, "img_aft");
    get_item_proc(0);
  }
  // Opening the box alters how its block looks on the field, hence the redraw on the way out.
  redraw_block_and_end_on_close();
}

}  // namespace orvanta
