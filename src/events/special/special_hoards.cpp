// The tombs, and the emptying of a tomb or a storehouse, one window for each thing in it.
#include "events/special/event_special.h"
#include "presentation/effect_controller.h"
#include "script/script_message.h"
#include "state/data.h"

namespace orvanta {

using enum event_mode_sp;

// The ghost is checked once, on the state's first frame, and flg1 keeps the answer. While it
// holds, one blue flame rises every 20 frames at a random spot, up to 120 to either side and 200
// upwards.
void event_special::haunt_tomb() {
  if (first_frame()) flg1 = data1.check_ghost_live();
  if (flg1 && cnt1 % 20 == 0) effect1.fire_blue({data1.random.real(-120, 120), data1.random.real(0, 200), 0}, 1.5f, 0);
}

void event_special::tomb_sp1() {
  open_with();
  haunt_tomb();
  if (take_label("GET1")) {
    pose(ev_npc_front, "img_aft");
    get_item_proc(0);
  }
  redraw_block_and_end_on_close();
}

void event_special::tomb_nml1() {
  open_with();
  haunt_tomb();
  if (take_label("ひらく")) {
    pose(ev_npc_front, "img_aft");
    play_event_sound();
  }
  if (take_label("ゲット処理")) {
    // The count must be back at 0 before TOMB_NML2 begins, and the return keeps end_on_close()
    // from acting on the state just entered.
    item_get_cnt = 0;
    return enter(TOMB_NML2);
  }
  end_on_close();
}

// One entry of this state handles one item. When its window closes, the count moves on first and
// then picks the next entry, and go_on_to() enters the state again or ends.
void event_special::tomb_nml2() {
  if (first_frame()) {
    message_script.middle_reset();
    say(item_get_cnt == 0 ? "[WAIT:80]" : "[WAIT:50]");
    take_from_hoard(data::item_in_tomb(player1.area, item_get_cnt));
  }
  if (window_closed()) go_on_to(data::item_in_tomb(player1.area, ++item_get_cnt));
}

void event_special::kura_get() {
  if (first_frame()) {
    // kura_open() leaves only after its window has closed, so the first item opens a new one;
    // later items continue after a reset.
    if (item_get_cnt > 0) message_script.middle_reset();
    say(item_get_cnt == 0 ? "[OPEN:90]" : "[WAIT:50]");
    take_from_hoard(data::item_in_kura(data1.current_event, item_get_cnt));
  }
  if (window_closed()) go_on_to(data::item_in_kura(data1.current_event, ++item_get_cnt));
}

void event_special::take_from_hoard(kura_items entry) {
  itemset1 = entry;
  data1.item_get_from_field(itemset1.item, itemset1.num);
  show_item_after(0.4f, itemset1.item, itemset1.num, flourish::none);
  const item_parameter& found = data1.item_p[itemset1.item];
  say(found.dispname_rich + "を手に入れた\n" + found.caption + "[ENTER]");
  say("[CLOSE]");
}

void event_special::go_on_to(kura_items next_entry) {
  // Entering the current mode again makes first_frame() true once more, which is what takes the
  // next item. An entry of NONE marks the end of the list.
  enter(next_entry.item == item_type::NONE ? END : mode);
}

}  // namespace orvanta
