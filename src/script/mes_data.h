// The commands that a message script compiles into.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/tables/event_type.h"
#include "state/tables/item_type.h"
#include "state/tables/sound_types.h"

namespace orvanta {

ORVANTA_ENUM(mesmode, NONE, MESSAGE, WAITFRAME, ENTER, ENT_T, NAME_ON, NAME_OFF, NAME_SET, KING_ON, KING_OFF, OPEN,
             CLOSE, SELECT2, SELECT3, LABEL, JUMP, SE, BGM, MUTE_ON, MUTE_OFF, VOICEMAKE, VOICEOUT, JUDGE_HAVE_ITEM,
             JUDGE_HAVE_GOLD, JUDGE_DEFEAT_GUARD, JUDGE_DEFEAT_GHOST, JUDGE_ITEM2, JUDGE_BROKEN_TRESURE, MARK_TEMPLE,
             MARK_SPECIAL, ANIMAL10, ANIMAL30, FROGFIRST, TUTORIAL, ANCIENT_COMP, ITEM_DEC, ITEM_DEC1, GET_ITEM,
             PAY_GOLD, ADD_GOLD, ADD_HP, STATUS_FINISH, STATUS_FINISH_SAVE, EVENT_CLEAR_PLUS, CNT_PLUS, CLEAR_JUMP,
             CLEAR_JUMP_AUTO, CNT_JUMP, CNT_JUMP2, SET_ENEMY, SAKURA_JUMP, FINISH_JUMP, RANDOM_JUMP, BLOCK_ENABLE,
             SET_PARAM, SET_ENEMYPOWER, PANEL_SELL, PANEL_ASK, PANEL_BUY, PANEL_BUYF, PANEL_FACTORY, PANEL_FACTORY_MAKE,
             PANEL_ITEM, PANEL_HP, PANEL_INPUT, TREASURE_RECOVER, HINTGET, ADCHECK, ADMOVIE);

struct mes_data {
  mesmode mode = mesmode::NONE;
  int prm1 = 0;          // Frames, a count, a parameter, a block, a shop row or a rumour slot.
  std::string sentence;  // The lines of a page, each ending in a line break.
  std::string sel1, sel2, sel3, sel4, sel5;
  std::string label;
  std::string vparam1, vparam2;
  se_name sename = se_name::NONE;
  back_sound bgmname = back_sound::NONE;
  item_type item1 = item_type::NONE;
  item_type item2 = item_type::NONE;
  item_type item3 = item_type::NONE;
  event_type event1 = event_type::NONE;

  std::array<std::string_view, 5> selections() const { return {sel1, sel2, sel3, sel4, sel5}; }

  bool operator==(const mes_data&) const = default;
};

}  // namespace orvanta
