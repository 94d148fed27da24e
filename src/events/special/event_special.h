// The special places and the talking landmarks. The script of the event's row carries the words and the choices; each
// state here is what one place does about the labels that its script passes.
#pragma once

#include "events/event_kind.h"
#include "state/tables/parameters.h"

namespace orvanta {

ORVANTA_ENUM(event_mode_sp, INIT, FAIRY, LAKE_FAIRY, KING, FLOWER_BOMB_FIRST, FLOWER_BOMB_ACTION, TRAP_OLD_FIRST,
             TRAP_FLOWER_FIRST, JUNGLEMAN_FIRST, FROGZOU_FIRST, OLD_SPRING, HANGYO, WINDCAVE, FACTORY, TOMB_SP1,
             TOMB_NML1, TOMB_NML2, STONEMAN_COMMON, STONEMAN_WAIT_BUTTON, STONEMAN_CANT_RETURN, STONEMAN_GET, SENNIN,
             SENNIN_BTN, SENNIN_GET, FAMILY_COMMON, KURA_COMMON, KURA_WAIT_BUTTON, KURA_OPEN, KURA_GET, KURA_CANT_OPEN,
             REDBOX1, REDBOX2, COMMON1, SHOPFROG, NEHAN, SAKURA, TREEHOUSE, AFTER_FINISH, END, WAIT_BTN);

// The state in which a place begins. One with nothing of its own to do only talks, as COMMON1.
event_mode_sp first_state_of(event_type place);

class event_special final : public event_machine<event_mode_sp> {
 public:
  explicit event_special(object& owner);

  // The area at the other end of the wind cave; 0 when there is none.
  int search_hole_temple() const;
  // A slowly turning glow behind the main figure.
  void set_shine();

 private:
  void begin() override;
  void step() override;

  void init();
  void after_finish();
  void end();
  void open_with(std::string_view tags = "[OPEN:80]");
  void get_item_proc(float delay);
  void reward_on_get1();
  void redraw_block_and_end_on_close();

  // ---- Those who talk and give
  void common1();
  void family_common();
  void king();
  void hangyo();
  void shopfrog();
  void nehan();
  void sakura();
  void treehouse();
  void factory();
  void pose_nehan(int gathered);

  // ---- Spirits, springs and traps
  void fairy();
  void lake_fairy();
  void frogzou_first();
  void old_spring();
  void windcave();
  void jungleman_first();
  void flower_bomb_first();
  void flower_bomb_action();
  void trap_old_first();
  void trap_flower_first();
  void sparkle();
  void spring_trap(float strength, se_name sound, vec3 number_pos);

  // ---- Those who need a key item
  void stoneman_common();
  void stoneman_cant_return();
  void stoneman_get();
  void sennin();
  void sennin_btn();
  void sennin_get();
  void kura_common();
  void kura_open();
  void kura_cant_open();
  void redbox1();
  void redbox2();
  void pose_sennin();
  void offer_key(void (event_special::*handler)());
  bool holds_key() const;
  void continue_in_window(std::string_view tags);
  void push_use_item();
  void push_key_kura();
  void push_key_stoneman();
  void use_item_sennin();
  void push_cansel();

  // ---- Tombs, and emptying a tomb or a storehouse
  void tomb_sp1();
  void tomb_nml1();
  void tomb_nml2();
  void kura_get();
  void haunt_tomb();
  void take_from_hoard(kura_items entry);
  void go_on_to(kura_items next_entry);

  object& ev_npc1;
  object& ev_npc2;
  object& ev_npc3;
  object& ev_npc4;
  object& ev_npc5;
  object& ev_npc_front;
  object& ev_npc_back;
  object& eff_shine1;
  object& eff_shine2;

  event_mode_sp mode_return_from_btn = event_mode_sp::END;
  int dmg = 0;
  int clear_time = 0;
  bool flg1 = false;  // The tomb's ghost is alive.
  int item_get_cnt = 0;
  kura_items itemset1;
};

}  // namespace orvanta
