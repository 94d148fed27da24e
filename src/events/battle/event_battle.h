// A battle against up to five enemies: its turns, its controls and its sequences. The numbers are in battle_rules.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "events/battle/script_enemy.h"
#include "events/event_kind.h"

namespace orvanta {

class button;
class text;

// The states that `run_state` dispatches. A turn begins in TURN_START, which leads to WAIT_INPUT,
// to LOSE at 0 health, or to END when no enemy lives. A new value needs its own case in that
// switch.
ORVANTA_ENUM(event_mode_battle, INIT, BATTLE_PREPARE, TURN_START, WAIT_INPUT, PLAYER_TURN_FIRST, PLAYER_TURN,
             SWORD_CONSUME, ENEMY_DAMAGE, ENEMY_TURN, ENEMY_TURN_GOLEM, ENEMY_SUMMON_MAMONO, ENEMY_SUMMON_TOUZOKU,
             ENEMY_SUMMON_ZOMBIE, ENEMY_SUMMON_CHITEI, ENEMY_AFTER, ENEMY_RUN, SHIELD_CONSUME, USE_MAGIC_SLP,
             USE_MAGIC_POW, USE_MAGIC_FIR, USE_SMOKE, USE_ITEM_HP_PLUS, LOSE, WIN_ENEMY, ITEM_GET, GET_TREASURE,
             PLAYER_RUN, AFTER_FINISH, END);

// A slot number from 0 to 4 ties the arrays together: `enemy_hp[2]` and `enemy_live[2]` belong to
// the figure in `pf_enemy_script[2]`. Hit points and life are kept here, while type, attack,
// defence and sleep are carried by the figure itself.
class event_battle final : public event_machine<event_mode_battle> {
 public:
  // Sizes the slot arrays and `party` alike, and `begin` makes this many figures whatever the size
  // of the party.
  static constexpr int ENEMYMAX = 5;

  explicit event_battle(object& owner);

  // For the item box, once the player has used `current_item`: closes the box and spends the turn on the item.
  void use_item();

  // Null until `begin` has run. The array does not own the figures; they are instantiated under
  // `root_pos`.
  std::array<script_enemy*, ENEMYMAX> pf_enemy_script{};
  std::array<int, ENEMYMAX> enemy_hp{};
  // An enemy stays live at 0 hit points until the turn's blows are over and it falls.
  std::array<bool, ENEMYMAX> enemy_live{};
  int now_target = 0;
  // Raised by `turn_start` before the player chooses, so it reads 1 during the first turn.
  int turn1 = 0;
  int magic_power_plus = 0;

  // A number, not a yes or no: `turn_start` compares it with 0 to see whether there is anyone left
  // to fight.
  int alot_of_enemy_alive() const;
  bool check_enemy_live() const;
  int sleeping_enemy() const;
  // With 3 alive and 2 asleep this is false, with 3 and 3 it is true. Two counts of 0 are equal as
  // well, so a field with no enemies also reads as all asleep.
  bool check_all_enemy_sleep() const { return sleeping_enemy() == alot_of_enemy_alive(); }

 private:
  using party = std::array<event_type, ENEMYMAX>;

  void begin() override;
  void step() override;
  void run_state();
  // Checks neither the range nor the pointer: `slot` must be 0 to 4 and `begin` must have run.
  // Though the method is const, the figure it returns can be changed.
  script_enemy& enemy(int slot) const { return *pf_enemy_script[slot]; }
  // The list is a copy of the slot numbers, so a loop over it is not disturbed when an enemy falls
  // or joins on the way.
  std::vector<int> live_slots() const;
  std::vector<int> sleeping_slots() const;

  // ---- Before and after the fighting (event_battle.cpp)
  void init();
  void show_scenery();
  void show_prop(vec3 pos);
  bool stage_opening_label();
  void battle_prepare();
  void turn_start();
  // Not a state itself: it settles the picture and the music, then enters WIN_ENEMY, which
  // `win_enemy` plays.
  void win_goto();
  void win_enemy();
  void lose();
  void after_finish();
  void end();

  // ---- Setting up the enemies (battle_party.cpp)
  void multi_battle_setting(event_type event1);
  void multi_battle_setting_script();
  void line_up(const party& members, bool plural);
  void seat_enemy(int i, event_type event1);
  void enemy_born(int i, event_type event1);
  void enemy_born_after();
  int arm_enemy(int i);
  void battle_init(event_type event1);
  void calc_battle_penalty();
  void enemy_power_reset();
  vec3 set_enemy_pos(int n) const;
  script_enemy* call_in(event_type event1);
  void enemy_born_in_battle_mamono(float delay);
  void enemy_born_in_battle_touzoku();
  void enemy_born_in_battle_zombie();
  void enemy_born_in_battle_chitei();

  // ---- The controls and the display (battle_controls.cpp)
  void bind_controls();
  void wait_input();
  void leave_input_for(event_mode_battle action);
  void push_btn_battle();
  void push_btn_run();
  void open_itembox();
  void push_target_enemy(int n);
  void select_target_of_enemy();
  void all_target_mark_off();
  void ui_onoff(bool disp, bool enable);
  void enable_actions(bool enable);
  void equip_item_disp();
  void lifegauge_onoff(bool onoff);
  void eff_ready_to_btn(bool onoff);
  void tuto_panel_onoff();
  void disp_spells_left();
  void disp_renew();
  script_enemy& placed_enemy(int slot);
  void disp_enemy_first(std::string_view label);
  void disp_enemy_appear();

  // ---- The player's turn (battle_player_turn.cpp)
  void player_turn_first();
  void player_blows();
  void player_turn();
  void player_weapon_attack();
  void land_blow(int slot, int damage, vec3 point);
  int attack_calc(int tg1);
  void random_target_of_enemy();
  void hit_effect_sound(vec3 pos1);
  void weapon_pile_dmg();
  void sword_consume();
  void break_if_worn(item_type& worn, script_item_icon& icon, float pause, event_mode_battle next);
  void enemy_damage();
  void fell(int slot, float delay, defeat_type how);
  void judge_all_enemy_death(int num);

  // ---- Items and spells (battle_items.cpp)
  void use_magic_slp();
  void use_magic_pow();
  void use_magic_fir();
  void use_smoke();
  void use_item_hp_plus();
  bool sleep_to_enemy();
  void raise_flames();
  void burn_enemies();
  void draw_magic_circles(vec3 pos, float scale, colour outer, colour inner);
  std::string used_item_line() const;
  void finish_spell_on_close(event_mode_battle next);

  // ---- The enemies' turn (battle_enemy_turn.cpp)
  void choose_enemy_action();
  void enemy_turn();
  bool witch_calls_sleepers(int slot);
  int damage_calc_normal(int num);
  void damage_calc_run(int num);
  void show_enemy_miss();
  void hurt_player(int num, int damage);
  vec3 pos_disperse_for_dmg();
  void shield_pile_dmg(int dmg);
  void shield_consume();
  void enemy_turn_golem();
  void enemy_run();
  void enemy_summon_mamono();
  // `helper` must take no arguments. `enemy_born_in_battle_mamono` takes a delay, so it cannot be
  // passed here, and that summons has a method of its own.
  void enemy_summon(std::string_view cry, void (event_battle::*helper)(), int helpers);
  void enemy_after();
  int enemy_sleep_proc();
  void all_enemy_wakeup();
  void player_run();
  void run_from_enemy();

  object& canvas_ui;
  // Must stay declared before the controls below it. Members are initialised in the order of
  // declaration, and the constructor looks up the icons, buttons and texts inside this object.
  object& ui_battle;
  script_item_icon& equipment1;  // The shield.
  script_item_icon& equipment2;  // The weapon.
  button& btn_item_box;
  button& btn_attack;
  button& btn_run;
  text& text_magic;
  text& text_run;
  object& ui_lifegauge;
  object& lifebar;
  object& ev_npc_back;
  object& eff_ready;
  object& tuto_panel;

  // A copy of the event's row, taken in `begin`; a later change to the table does not reach it.
  event_parameter NOW_EVENT_P;
  int LIFEGAUGE_MAX = 1;
  int enemy_alot_max = 0;  // The size of the formation.
  int run_cnt = 0;         // Turns until a golem flees.

  defeat_type current_defeat = defeat_type::MISS;
  attack_type current_attack_type = attack_type::PUNCH;
  enemy_type current_target_type = enemy_type::NORMAL;
  std::array<bool, ENEMYMAX> enemy_is_attacked{};
  int player_attack_times = 0;
  bool flg_player_attack_end = false;
  bool flg_magic_wakeup = false;
  int turn_damage_ = 0;
};

}  // namespace orvanta
