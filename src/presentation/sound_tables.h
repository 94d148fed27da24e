// Which clip each sound effect and each piece of music plays, and how loudly.
#pragma once

#include <string_view>

#include "state/tables/sound_types.h"

namespace orvanta {

struct se_data {
  std::string_view file;
  float vol;
};

inline constexpr enum_array<se_name, se_data> se_table = {{{
    {"se00dummy", 1},                   // NONE
    {"se01btn", 0.7f},                  // BTN1
    {"se02btn", 0.4f},                  // BTN2
    {"se03btn", 0.5f},                  // BTN3
    {"se04open", 0.5f},                 // WIN_OPEN
    {"se05close", 0.5f},                // WIN_CLOSE
    {"se06act", 0.6f},                  // ACT1
    {"se07walk", 0.6f},                 // WALK
    {"se08magic", 1},                   // MAGIC_POWER
    {"se09discover", 0.5f},             // DISCOVER
    {"se10boxopen", 0.4f},              // BOXOPEN
    {"se11grass", 0.2f},                // GRASS
    {"se12beep", 0.5f},                 // CLICK
    {"se13swing", 0.5f},                // ATTACK_SWING
    {"se14boots", 1},                   // BOOTS_WALK
    {"se15miss", 0.3f},                 // MISS
    {"se16fan", 0.6f},                  // FAN
    {"se17attack", 1},                  // ATTACK
    {"se18damage", 0.2f},               // DAMAGE
    {"se19defence", 0.2f},              // DEFENCE
    {"se20crash", 0.3f},                // CRASH
    {"se21beat", 0.2f},                 // BEAT_DEVIL
    {"se22fire", 1},                    // MAGIC_FIRE
    {"se23punch", 0.6f},                // PUNCH
    {"se24hummer", 0.4f},               // HUMMER
    {"se25sword", 0.4f},                // SWORD_ROCK
    {"se26bigfan", 0.4f},               // MAGIC_WIND
    {"se27taiko", 0.5f},                // TAIKO
    {"se28bomb", 0.2f},                 // BOMB
    {"se29tansaku", 0.4f},              // TANSAKU
    {"se30poison", 0.4f},               // POISON
    {"se31suzu", 1},                    // SUZU
    {"se32notification", 0.5f},         // NOTIFICATION
    {"se33select", 0.5f},               // SELECT
    {"se34btn_ok", 0.5f},               // SAVE_SIGNAL
    {"se35good", 0.4f},                 // GOOD
    {"se37pon", 0.5f},                  // PON
    {"se38reji", 0.7f},                 // GOLD
    {"se39itemget", 0.5f},              // ITEMGET
    {"se40find", 0.3f},                 // FIND
    {"se41king", 0.3f},                 // KING_APPEAR
    {"se42boots", 0.6f},                // BOOTS_RECOVER
    {"se43spoil", 0.5f},                // SPOIL
    {"se44radar_on", 0.5f},             // RADAR_ON
    {"se45radar_off", 1},               // RADAR_OFF
    {"se46sleep", 1},                   // MAGIC_SLEEP
    {"se47warp", 1},                    // MAGIC_WARP
    {"se48attention", 0.3f},            // ATTENTION
    {"se49sling", 1},                   // SLINGSHOT
    {"se50paper", 0.5f},                // PAPER
    {"se51win", 0.6f},                  // WIN
    {"se52bazooka", 1},                 // BAZOOKA
    {"se53beam", 1},                    // BEAM
    {"se54mes", 0.9f},                  // MESSAGE
    {"morvik_m11_jingle_gorgeous", 1},  // TRE_JINGLE
    {"morvik_m12_level_up", 1},         // LVUP_JINGLE
    {"morvik_m13_rare_item", 1},        // ITEM_JINGLE
    {"morvik_m14_mist", 1},             // MIST_JINGLE
}}};

enum class music_start { as_asked, hard_after_pause, cross_fade };

struct music_track {
  std::string_view file;  // Empty for no music.
  float vol = 1;
  music_start start = music_start::as_asked;
};

// `field_num` is the hour's tune, 0 or 1, plus 2 inside an area.
music_track music_of(back_sound bgm, int field_num);

// Whether two clips are the two arrangements of one field tune, which are as long as each other and keep step.
bool are_twin_arrangements(std::string_view a, std::string_view b);

}  // namespace orvanta
