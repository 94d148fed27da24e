// The course of a battle, and the scripts that open and close it.
#include "events/battle/event_battle.h"

#include <algorithm>

#include "flow/look/mode_look.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

using enum event_mode_battle;

// `begin` puts this count in `remain_magic` instead of the player's magic level when the event's
// row sets `magic_nolimit`, so a battle without a limit still counts in plain numbers.
constexpr int unlimited_spells = 10'000'000;
constexpr float gift_height = 60;  // Where an item rises from when the enemy hands it over without a fight.
constexpr std::string_view prepare_label = "バトル準備モード";

// What stands behind the enemies. Without a sprite of its own it is the second picture of the event's row.
struct scenery {
  event_type battle;
  std::string_view sprite_name;
  vec3 pos{0};
};

// A battle with no row here shows nothing behind its enemies when it opens. The lookup stops at
// the first match, so one row per battle is enough.
constexpr scenery sceneries[] = {
    {event_type::CHIKEI_HILL_MAJO, "e_grass"},
    {event_type::TOMB_EVIL, "", {0, 40, 0}},
    {event_type::GHOST3, ""},
    {event_type::R05_UFO, "e_ufo2ship", {0, 250, 0}},
    {event_type::R06_UFO, "e_ufo3ship", {0, 250, 0}},
    {event_type::R12_CHITEI, "e_hall", hole_position},
};

// Their scripts bring the enemies on.
bool opens_on_empty_stage(event_type battle) {
  // For these battles `init` fills no slots. All five stay switched off, as `begin` left them,
  // until the script gives the label MAJO_APP and `stage_opening_label` lines the party up.
  return battle == event_type::CHIKEI_HILL_MAJO || battle == event_type::CHIKEI_LAKE3;
}

}  // namespace

event_battle::event_battle(object& owner)
    : event_machine(owner, "event_battle"),
      canvas_ui(event_standard1.canvas_ui),
      ui_battle(owner.find("ui_battle")),
      equipment1(ui_battle.find<script_item_icon>("equipment1")),
      equipment2(ui_battle.find<script_item_icon>("equipment2")),
      btn_item_box(ui_battle.find<button>("btn_item_box")),
      btn_attack(ui_battle.find<button>("btn_attack")),
      btn_run(ui_battle.find<button>("btn_run")),
      text_magic(ui_battle.find<text>("text_magic")),
      text_run(ui_battle.find<text>("text_run")),
      ui_lifegauge(owner.find("ui_lifegauge")),
      lifebar(owner.find("lifebar")),
      ev_npc_back(owner.find("ev_npc_back")),
      eff_ready(ui_battle.find("eff_ready")),
      tuto_panel(ui_battle.find("tuto_panel")) {}

void event_battle::begin() {
  NOW_EVENT_P = row();
  // The slots are made once, all empty, and are filled and emptied again as parties change.
  // `enemy` dereferences these pointers, so this loop has to come before anything that touches a
  // slot.
  for (script_enemy*& slot : pf_enemy_script) {
    slot = &root_pos.instantiate("prefab/pf_enemy").get<script_enemy>();
    slot->disp_off();
  }
  bind_controls();

  const int spells = player1.magic_level();
  // At magic level 3 this gives 3, or 10,000,000 when the row lifts the limit. At level 0 it gives
  // 0 either way: the lifted limit does not grant spells to a player who has none.
  data1.remain_magic = NOW_EVENT_P.magic_nolimit && spells > 0 ? unlimited_spells : spells;
  data1.enemy_power = 100;
  data1.battle_on_going = true;
  event_standard1.set_back_img();
  enter(block_finished() ? AFTER_FINISH : INIT);
}

void event_battle::step() {
  if (data1.sub_now == submode::ITEM_BOX) equip_item_disp();
  // Clears the marks and the glow at the start of each state. It runs before `run_state`, so a
  // state that turns them on in its own first frame is not undone.
  if (first_frame()) {
    all_target_mark_off();
    eff_ready_to_btn(false);
  }
  run_state();
}

void event_battle::run_state() {
  switch (mode) {
    case INIT: return init();
    case BATTLE_PREPARE: return battle_prepare();
    case TURN_START: return turn_start();
    case WAIT_INPUT: return wait_input();
    case PLAYER_TURN_FIRST: return player_turn_first();
    case PLAYER_TURN: return player_blows();
    case SWORD_CONSUME: return sword_consume();
    case ENEMY_DAMAGE: return enemy_damage();
    case ENEMY_TURN: return choose_enemy_action();
    case ENEMY_TURN_GOLEM: return enemy_turn_golem();
    case ENEMY_SUMMON_MAMONO: return enemy_summon_mamono();
    case ENEMY_SUMMON_TOUZOKU:
      // The three calls to `enemy_summon` differ in the line spoken, the member function that
      // brings the helpers on and the number passed for them: 2 here, 1 for the zombie and the
      // underground dweller.
      return enemy_summon("ニャアアアア\nevnameは仲間をよびよせた[END]", &event_battle::enemy_born_in_battle_touzoku,
                          2);
    case ENEMY_SUMMON_ZOMBIE:
      return enemy_summon("どこからともなく\nゾンビがやってきた[END]", &event_battle::enemy_born_in_battle_zombie, 1);
    case ENEMY_SUMMON_CHITEI:
      return enemy_summon("穴から地底人が出てきた[END]", &event_battle::enemy_born_in_battle_chitei, 1);
    case ENEMY_AFTER: return enemy_after();
    case ENEMY_RUN: return enemy_run();
    case SHIELD_CONSUME: return shield_consume();
    case USE_MAGIC_SLP: return use_magic_slp();
    case USE_MAGIC_POW: return use_magic_pow();
    case USE_MAGIC_FIR: return use_magic_fir();
    case USE_SMOKE: return use_smoke();
    case USE_ITEM_HP_PLUS: return use_item_hp_plus();
    case LOSE: return lose();
    case WIN_ENEMY: return win_enemy();
    case PLAYER_RUN: return player_run();
    case AFTER_FINISH: return after_finish();
    case END: return end();
    // Neither state does any work or moves on by itself. With them listed, the switch names every
    // mode.
    case ITEM_GET:
    case GET_TREASURE: return;
  }
}

void event_battle::init() {
  if (first_frame()) {
    event_standard1.start_event_sound();
    show_scenery();
    run_script("[OPEN:60]");
    // The order matters here and wherever a party is set up: first the members are chosen, then
    // `battle_init` runs, and only then are the figures drawn.
    if (!opens_on_empty_stage(data1.current_event)) {
      multi_battle_setting(data1.current_event);
      battle_init(data1.current_event);
      disp_enemy_first("img_nml1");
    }
    event_standard1.set_back_color(data1.color(NOW_EVENT_P.colorback), 0.3f);
  }

  if (take_label(prepare_label)) return enter(BATTLE_PREPARE);
  if (take_label("EVENTEND")) return enter(END);
  // A frame that acts out a label ends here, so the first turn cannot begin in the same frame.
  if (stage_opening_label()) return;
  give_finds(flourish::sound_and_leaves, gift_height);
  if (!window_closed()) return;
  // Reached once the opening window has closed with no label left to follow. From here the turns
  // take over, starting with `turn_start`.
  enemy_power_reset();
  lifegauge_onoff(true);
  enter(TURN_START);
}

void event_battle::show_scenery() {
  // CHIKEI_HILL_MAJO finds "e_grass" and shows that figure at the origin. TOMB_EVIL finds an empty
  // name and goes to `show_prop` at {0, 40, 0}, which draws the row's own second picture.
  const auto* found = std::ranges::find(sceneries, data1.current_event, &scenery::battle);
  if (found == std::end(sceneries)) return;
  if (!found->sprite_name.empty()) {
    return event_standard1.npc_disp(ev_npc_back, found->pos, event_standard1.figure(found->sprite_name));
  }
  show_prop(found->pos);
}

// A tomb or a box, which stands still even when its ghost floats.
void event_battle::show_prop(vec3 pos) {
  event_standard1.npc_img(ev_npc_back, "img_nml2");
  ev_npc_back.position = pos;
  ev_npc_back.set_active(true);
}

// Acts out a label of the opening script; false when there is none to act out.
bool event_battle::stage_opening_label() {
  if (take_label("BACK_RED")) {
    event_standard1.set_back_color(data1.color(color_name::BACK_RED), 1);
  } else if (take_label("IMG_NML2")) {
    disp_enemy_first("img_nml2");
  } else if (take_label("IMG_BTL")) {
    disp_enemy_first("img_btl");
  } else if (take_label("MAJO_APP")) {
    // For a battle that opens on an empty stage, this is where its enemies are first set up, in
    // the same order as in `init`.
    multi_battle_setting(data1.current_event);
    battle_init(data1.current_event);
    disp_enemy_appear();
  } else if (take_label("MAJO_START")) {
    for (const int slot : live_slots()) {
      if (enemy(slot).event1 == event_type::MAJO) enemy(slot).disp_img("img_nml2");
    }
  } else if (take_label("TSUBO_START")) {
    for (const int slot : live_slots()) {
      // The delay grows with the slot number, so they wake one after another: slot 0 at once, slot
      // 2 after 0.3, slot 4 after 0.6.
      if (enemy(slot).event1 == event_type::TSUBO) enemy(slot).tsubo_awake(0.15f * slot);
    }
  } else if (take_label("JOUBUTSU")) {
    // Only the fall is played, without its sound. `enemy_live` and `enemy_hp` are not changed by
    // this.
    for (const int slot : live_slots()) enemy(slot).defeat(0, defeat_type::SILENCE);
  } else {
    return false;
  }
  return true;
}

void event_battle::battle_prepare() {
  constexpr int line_up_frame = 30;
  if (cnt1 == line_up_frame) {
    event_standard1.set_back_color(data1.color(color_name::BACK_RED), 1);
    // This state is also entered after a victory, when figures of the former party may still be in
    // the slots. Emptying all five first keeps them from showing beside a smaller new party.
    for (script_enemy* slot : pf_enemy_script) slot->disp_off();
    multi_battle_setting_script();
    battle_init(data1.current_event);
    disp_enemy_appear();
  }
  if (take_label("EVENTEND")) return enter(END);
  // Before frame 30 the new party is not lined up yet. The frame is tested first, so an early
  // label is not even asked for and waits its turn.
  if (cnt1 >= line_up_frame && take_label("バトル開始")) {
    disp_enemy_first("img_btl");
    enter(TURN_START);
  }
}

void event_battle::turn_start() {
  // With nobody to fight, the player could never finish a turn, so the mistake is logged and the
  // event closes.
  if (alot_of_enemy_alive() == 0) {
    data1.log.error("戦う相手がいない: {}", enum_name(data1.current_event));
    return enter(END);
  }
  ++turn1;
  disp_renew();
  // Defeat is decided here, after the display has been renewed, and not at the moment of the blow:
  // a player at 0 health enters LOSE instead of getting another choice.
  enter(player1.health == 0 ? LOSE : WAIT_INPUT);
}

// Slot 0 alone decides how the victory sounds. ICEBOX1 changes to its "img_aft" picture and keeps
// the music, OLDROCK and HARDROCK just keep the music, and for other enemies it fades out.
void event_battle::win_goto() {
  const event_type beaten = enemy(0).event1;
  if (beaten == event_type::ICEBOX1) {
    enemy(0).disp_img("img_aft");
  } else if (beaten != event_type::OLDROCK && beaten != event_type::HARDROCK) {
    sound1.bgm_fadeout();
  }
  enter(WIN_ENEMY);
}

void event_battle::win_enemy() {
  if (first_frame()) {
    player1.battle_interrupt_penalty = 0;
    event_standard1.back_color_default();
    lifegauge_onoff(false);
    ui_onoff(false, false);
    run_script("[OPEN:40][JUMP:敵を倒した]");
  }
  if (cnt1 == 40) sound1.PlaySound(se_name::WIN, 1);

  give_finds(flourish::none);
  if (take_label("表示更新") && look1) look1->disp_update_all();
  // The box uses the same object as the scenery, so it replaces whatever stood behind the enemies.
  // It appears closed as "img_nml2", and the label for opening it swaps in "img_nml3".
  if (take_label("箱出現")) show_prop(vec3{0});
  if (take_label("箱OPEN")) {
    event_standard1.npc_img(ev_npc_back, "img_nml3");
    sound1.PlaySound(se_name::BOXOPEN, 1);
  }
  // A victory script can lead straight into another fight. This is tested before the closing of
  // the window, which would otherwise end the event.
  if (take_label(prepare_label)) return enter(BATTLE_PREPARE);
  end_on_close();
}

void event_battle::lose() {
  if (first_frame()) {
    sound1.bgm_fadeout();
    ui_onoff(false, false);
    say("[OPEN:30][NAME-]");
    say("もう力が残ってない[ENTER]");
  }
  end_on_close();
}

// `begin` comes here directly when the block is already finished. `enemy_born_after` fills the
// slots, they are shown in their "img_aft" pose, and no turn is played.
void event_battle::after_finish() {
  if (first_frame()) {
    enemy_born_after();
    disp_enemy_first("img_aft");
    run_script("[OPEN:60][JUMP:AFTER]");
  }
  end_on_close();
}

void event_battle::end() {
  // The closing work runs once, even if the machine is stepped again in this state. It undoes what
  // `begin` and `init` switched on: the battle flag and the life gauge.
  if (!first_frame()) return;
  player1.battle_interrupt_penalty = 0;
  data1.battle_on_going = false;
  lifegauge_onoff(false);
  ui_onoff(false, false);
  event_standard1.close_event();
}

}  // namespace orvanta
