// The commands that test the game's state and those that change it.
#include <algorithm>
#include <bit>

#include "flow/main/main_controller.h"
#include "flow/online/Adscontrol.h"
#include "menus/panels/counters.h"
#include "menus/panels/panel_hp.h"
#include "platform/text/text.h"
#include "presentation/sound_controller.h"
#include "rumours/voice_controller.h"
#include "script/dialogs/script_panel_factory.h"
#include "script/script_message.h"
#include "script/trade.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int counted_labels = 10;  // CL0 to CL9
// Clear counts 0 to 3 each have a label of their own; from 4 on the script simply goes on.
constexpr int clear_jump_labels = 4;
constexpr int random_jump_labels = 5;
// For SAKURA_JUMP the event's clear value is read as five flags and not as a number.
constexpr unsigned sakura_bits = 0b11111;
// The length of one round of mend_treasures(), which mends one treasure per round.
constexpr int mending_frames = 90;
// Taken both when no advert could be shown and when one ended without a reward.
constexpr std::string_view no_advert_label = "広告無し";

// NONE when no treasure is broken.
item_type first_broken_treasure(const player_status& player) {
  // Goes through the items in enum order. Owned with a count of 0 is what counts as broken, so
  // setting the count to 1 mends a treasure.
  for (item_type item : enum_values<item_type>) {
    if (player.owns(item) && player.item_have[item] == 0) return item;
  }
  return item_type::NONE;
}

}  // namespace

// False for a command that is no jump or test.
bool script_message::branch(const mes_data& command) {
  const player_status& player = data1.player1;
  const int clears = player.event_clear(command.event1);
  const std::string& label = command.label;
  switch (command.mode) {
    using enum mesmode;
    case JUMP: jump_to(label); break;
    case CNT_JUMP: jump_by_count(data1.event_cnt); break;
    case CNT_JUMP2: jump_if(data1.event_cnt == command.prm1, label); break;
    case CLEAR_JUMP_AUTO: jump_by_count(clears); break;
    case CLEAR_JUMP:
      data1.log.trace("CLEAR_JUMP:{}", clears);
      // With 2 clears this goes to the third label. The bound keeps the index within the four
      // labels the tag takes.
      clears < clear_jump_labels ? jump_by_index(command, clears) : next();
      break;
    // Counts the flags that are set: 0b10110 has three, so the script goes to CL3. The highest
    // possible is CL5.
    case SAKURA_JUMP: jump_by_count(std::popcount(clears & sakura_bits)); break;
    case FINISH_JUMP: jump_if(player.is_finish_forever(command.event1), command.sel1); break;
    // A parameter of 13 leaves 3 and picks the fourth label. A negative remainder makes
    // jump_by_index() go on to the next command.
    case RANDOM_JUMP: jump_by_index(command, data1.current_ev_param % random_jump_labels); break;
    case BLOCK_ENABLE: jump_if(data1.block(command.prm1).status == block_status::EVENT_ENABLE, command.sel1); break;

    // The label is where the script goes when the player has too few; with enough it runs straight
    // on. JUDGE_HAVE_GOLD works the same way, with the price taken from `current_mes_param`.
    case JUDGE_HAVE_ITEM: jump_if(player.item_have[command.item1] < command.prm1, label); break;
    case JUDGE_HAVE_GOLD: jump_if(player.item_have[item_type::GOLD] < data1.current_mes_param, "NOT_HAVE"); break;
    case JUDGE_DEFEAT_GUARD: jump_if(data1.check_ancient_guard_live(), "DEFEAT_NO"); break;
    case JUDGE_DEFEAT_GHOST: jump_if(data1.check_ghost_live(), "DEFEAT_NO"); break;
    case JUDGE_ITEM2: jump_if(data1.get_item2 != item_type::NONE, label); break;

    case JUDGE_BROKEN_TRESURE:
      // The tests from here on use jump_past_if(), so a missing label is logged and the script
      // continues, where jump_to() would close the window.
      jump_past_if(first_broken_treasure(player) == item_type::NONE, "こわれたお宝なし");
      break;
    case MARK_TEMPLE: locate_group(data1.evgroup_number_at_temple(), label); break;
    case MARK_SPECIAL: locate_group(data1.evgroup_number(command.sel1), label); break;
    case ANIMAL10: jump_past_if(player.total_animal_find() >= 10, label); break;
    case ANIMAL30: jump_past_if(player.total_animal_find() == data::ANIMAL_MAX, label); break;
    case FROGFIRST: jump_past_if(player.times_frog == 1, label); break;
    case TUTORIAL: jump_past_if(player.progress == game_progress::TUTORIAL, label); break;
    case ANCIENT_COMP: jump_past_if(player.ancient_treasure_have() >= 10, label); break;
    case ADCHECK: jump_past_if(!ads1.is_ready(), label); break;
    // Tells run() that nothing has moved, so that it applies the command and steps on itself.
    default: return false;
  }
  return true;
}

void script_message::jump_by_count(int count) {
  // A count of 3 goes to CL3, while 10 or a negative count goes on to the next command. The label
  // must exist in the script, or jump_to() closes the window.
  jump_if(count >= 0 && count < counted_labels, fmt::format("CL{}", count));
}

void script_message::jump_by_index(const mes_data& command, int index) {
  // Only the lower bound is checked here; the callers keep the index below the number of labels.
  index < 0 ? next() : jump_to(command.selections()[index]);
}

// Leaves the number of the group's area for the text to name, if the player has been there.
void script_message::locate_group(int group, std::string_view otherwise) {
  // The sign is tested first, because a negative group must not index `marking`.
  if (group < 0 || !data1.player1.marking[group]) return jump_past(otherwise);
  // Areas count from 0 but are named from 1, so area 4 leaves 5.
  data1.current_mes_param = data1.evgroup2area(group) + 1;
  next();
}

void script_message::apply(const mes_data& command) {
  player_status& player = data1.player1;
  // The amount for ITEM_DEC, PAY_GOLD, ADD_GOLD and ADD_HP. Their tags carry no number, so it has
  // to be set beforehand, for instance by [PARAM:].
  const int param = data1.current_mes_param;
  switch (command.mode) {
    using enum mesmode;
    case LABEL: data1.messege_label = command.label; break;
    case NAME_SET: data1.current_evname = command.label; break;
    case NAME_ON:
      name_.set(strip_markup(data1.current_evname));
      name_plate_.set_active(true);
      break;
    case NAME_OFF: name_plate_.set_active(false); break;
    case PANEL_ITEM:
      panel_item.item1 = command.item1;
      // A panel already on show is redrawn with the new item; a hidden one is switched on.
      panel_item.self.active() ? panel_item.disp() : panel_item.set_active(true);
      break;
    case PANEL_HP: panel_hp.disp(true); break;

    case SE: sound1.PlaySound(command.sename, 1); break;
    case BGM: sound1.bgm_play(command.bgmname, false, 0); break;
    case MUTE_ON: sound1.bgm_mute(true); break;
    case MUTE_OFF: sound1.bgm_mute(false); break;

    case SET_PARAM: data1.current_mes_param = command.prm1; break;
    case CNT_PLUS: ++data1.event_cnt; break;
    case SET_ENEMYPOWER:
      data1.enemy_power = command.prm1;
      data1.log.trace("enemy_power:{}", command.prm1);
      break;
    case GET_ITEM:
      data1.log.trace("message の　GET_ITEM ");
      // Only notes the item and its count; the player's holding does not change here. The
      // [LB:GET1] that the tag adds behind it is published by a later command, when both fields
      // are already set.
      data1.get_item1 = command.item1;
      data1.val_item1 = command.prm1;
      break;

    case ITEM_DEC: change_holding(player, command.item1, -param); break;
    // Takes one piece if there is one, so a count of 0 is not lowered.
    case ITEM_DEC1: change_holding(player, command.item1, player.item_have[command.item1] > 0 ? -1 : 0); break;
    case PAY_GOLD:
      // Paying 50 out of 30 leaves 0, never a debt. Scripts that must refuse the sale test
      // [HAVE_GOLD?] first.
      player.item_have[item_type::GOLD] = std::max(0, player.item_have[item_type::GOLD] - saturated(param));
      break;
    case ADD_GOLD:
      change_holding(player, item_type::GOLD, param);
      data1.renew_parameter();
      break;
    case ADD_HP: player.health_add(saturated(param)); break;
    case PANEL_FACTORY_MAKE:
      jump_from_panel.clear();
      factory_.make_item();
      sound1.PlaySound(se_name::GOLD, 1);
      break;
    case HINTGET: get_hint(command.label); break;

    case STATUS_FINISH: data1.set_current_block_status(block_status::EVENT_FINISH); break;
    case STATUS_FINISH_SAVE:
      // The block's status covers the present; the line below also records the event in the
      // player's data, which FINISH_JUMP reads.
      data1.set_current_block_status(block_status::EVENT_FINISH);
      player.set_event_finish_forever(data1.current_event);
      break;
    case EVENT_CLEAR_PLUS:
      // Added in 64 bits, so that the sum cannot overflow before saturated() receives it.
      player.event_clear_time[command.event1] =
          saturated(std::int64_t{player.event_clear(command.event1)} + command.prm1);
      break;
    default: break;
  }
}

void script_message::set_enemies(const mes_data& command) {
  // Pointers to the five fields, so that name i can go to field i in one loop.
  const std::array slots{&data1.multi_battle_script1, &data1.multi_battle_script2, &data1.multi_battle_script3,
                         &data1.multi_battle_script4, &data1.multi_battle_script5};
  const auto names = command.selections();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto enemy = parse_enum<event_type>(names[i]);
    // One unknown name ends the script. Fields before it have already been written: a bad third
    // name leaves the first two changed.
    if (!enemy) {
      data1.log.error("テキスト中のイベント名がおかしい:{}", names[i]);
      return finish();
    }
    *slots[i] = *enemy;
  }
  next();
}

void script_message::get_hint(const std::string& title) {
  const auto hint = std::ranges::find(data1.hint_p, title, &hint_parameter::title);
  // Neither error stops the script: get_hint() only returns, and run() still steps to the next
  // command.
  if (hint == data1.hint_p.end()) return data1.log.error("ヒントがみつからない: {}", title);

  data1.current_hint_num = static_cast<int>(hint - data1.hint_p.begin());
  int& held = data1.player1.hint_have[data1.current_hint_num];
  if (held != 0) return data1.log.error("同じヒントを2度手にいれた。どっか間違ってる");
  held = 1;
}

void script_message::mend_treasures() {
  // Starts the next round: at 90 the count falls to 0, this update returns below, and the next one
  // sees 1 again. The command is left only through the jump, once nothing is broken.
  if (cnt1 == mending_frames) cnt1 = 0;
  if (cnt1 != 1) return;
  const item_type broken = first_broken_treasure(data1.player1);
  if (broken == item_type::NONE) return jump_to("復活完了");
  // With a count of 1 this item no longer matches, so the next round's search finds the following
  // one.
  data1.player1.item_have[broken] = 1;
  data1.current_item = broken;
  data1.messege_label = "RECOVER";
}

void script_message::make_rumour(const mes_data& command) {
  // Cleared first, so that a failure left by an earlier rumour does not cause the jump below. Slot
  // 2 fails to VOICE_FAIL2.
  data1.flg_voice_make_failure = false;
  main1.voice1.make_human_voice(command.prm1, data1.current_event, data1.current_ev_param, command.vparam1,
                                command.vparam2);
  jump_if(data1.flg_voice_make_failure, fmt::format("VOICE_FAIL{}", command.prm1));
}

// The command becomes the page, so that coming by again repeats the words without entering the rumour twice.
void script_message::speak_rumour(mes_data& command) {
  command.mode = mesmode::MESSAGE;
  command.sentence = main1.voice1.voice_from_mes_voice(command.prm1);
  // The page then begins at frame 1 in the next update, where show_page() stops the pauses of the
  // page before it.
  cnt1 = 0;
}

void script_message::show_advert() {
  if (cnt1 == 1) {
    // Both flags are cleared before the advert starts, since either one ends the wait below.
    ads1.success_ads_reward = ads1.adsEnd = false;
    // The music is not muted yet, so this way out has nothing to undo.
    if (!ads1.ShowMovieAd()) return jump_to(no_advert_label);
    return sound1.bgm_mute(true);
  }
  if (!ads1.success_ads_reward && !ads1.adsEnd) return;
  sound1.bgm_mute(false);
  // Reads the reward and clears it in one step. With a reward the script goes on; without one it
  // jumps.
  jump_if(!std::exchange(ads1.success_ads_reward, false), no_advert_label);
}

}  // namespace orvanta
