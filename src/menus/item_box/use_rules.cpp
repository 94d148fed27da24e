/*
 * Decides from plain values how the use button looks for an item and which effect a press has. The
 * effect comes from a table of item ranges, the button from the item's use type, the player's
 * state and the screen beneath the box. The two meet where a button rule asks effect_of_using()
 * whether the item is eaten or cast in battle. Nothing here changes the player.
 */
#include "menus/item_box/use_rules.h"

#include "state/player/player_status.h"

namespace orvanta {
namespace {

using enum item_type;
using form = use_button::form;

// Both ends belong to the range, so a single item is written with the same first and last.
struct effect_range {
  item_type first;
  item_type last;
  use_effect effect;
};

// The ranges rest on the order of item_type: an item inserted between two ends takes on that
// effect. The first match wins, and an item in no range has the effect none.
constexpr effect_range effect_ranges[] = {
    {NUTS1, POTION1, use_effect::eat},
    {FAIRY_POWDER, FAIRY_POWDER, use_effect::eat},
    {MUSH1, MUSH4, use_effect::eat},
    {LIGHT_DEVIL, LIGHT_DEVIL, use_effect::cast_on_area},
    {MAGIC_WIN, MAGIC_WIN, use_effect::cast_on_area},
    {SWORD1, FROGGUN, use_effect::equip_weapon},
    {SHIELD1, SHIELD_ANCIENT, use_effect::equip_shield},
    {SMOKEBALL, MAGIC_POW, use_effect::cast_in_battle},
    {MAGIC_FIR, MAGIC_FIR, use_effect::cast_in_battle},
    {RADAR_HUMAN, SRADAR_ANCIENT, use_effect::switch_radar},
};

constexpr std::string_view use_label = "つかう";

bool is_spell(item_type item) {
  return is_between(item, MAGIC_SLP, MAGIC_FLY);
}

use_button usable_only(bool here) {
  return here ? use_button{form::usable, use_label} : use_button{form::greyed, "ここでは使えない"};
}

use_button anytime_button(item_type item, const player_status& player) {
  // Fullness is tested before the count, so at 30 of 30 health food is greyed as not needed; at 29
  // the count decides.
  const bool sated = effect_of_using(item) == use_effect::eat && player.health >= player.health_max();
  if (sated) return {form::greyed, "体力は十分"};
  return {player.item_have[item] > 0 ? form::usable : form::greyed, use_label};
}

use_button battle_button(item_type item, const use_situation& where) {
  const bool costs_magic = is_spell(item) && effect_of_using(item) == use_effect::cast_in_battle;
  // The lack of power is given as the reason only inside a battle. Elsewhere the place is the
  // obstacle, and usable_only() says so even when remain_magic is 0.
  if (where.in_battle && costs_magic && where.remain_magic == 0) return {form::greyed, "つかう力がない"};
  return usable_only(where.in_battle);
}

use_button equipment_button(bool held, bool equipped) {
  if (!held) return {form::greyed, "こわれている"};
  return {form::usable, equipped ? "そうびからはずす" : "そうびする"};
}

use_button radar_button(bool held, bool running) {
  if (!held) return {form::greyed, ""};
  return {form::usable, running ? "とめる" : use_label};
}

}  // namespace

use_effect effect_of_using(item_type item) {
  for (const effect_range& range : effect_ranges) {
    if (is_between(item, range.first, range.last)) return range.effect;
  }
  return use_effect::none;
}

use_button use_button_for(item_type item, use_type usetype, const player_status& player, const use_situation& where) {
  // Comes before every other rule, so a player of magic level 0 sees the notice for a spell on any
  // screen. A spell with use type NONE skips it and gets no button.
  if (usetype != use_type::NONE && is_spell(item) && player.magic_level() == 0) return {form::no_magic_notice};
  const bool held = player.item_have[item] > 0;
  switch (usetype) {
    case use_type::ANYTIME: return anytime_button(item, player);
    case use_type::MOVE: return usable_only(where.screen == gamemode::MOVE);
    case use_type::LOOK: return usable_only(where.screen == gamemode::LOOK && !where.in_event);
    case use_type::BATTLE: return battle_button(item, where);
    case use_type::EQUIP1: return equipment_button(held, player.equip1 == item);
    case use_type::EQUIP2: return equipment_button(held, player.equip2 == item);
    case use_type::RADAR: return radar_button(held, player.radar_running == item);
    case use_type::NONE: break;
  }
  // The default form is absent, which hides both button and notice.
  return {};
}

}  // namespace orvanta
