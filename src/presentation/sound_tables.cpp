/*
 * Maps a requested piece of music to its clip, volume and way of starting, and tells which field
 * tunes are arrangements of each other. It holds no state; the caller supplies the tune number.
 */
#include "presentation/sound_tables.h"

namespace orvanta {
namespace {

constexpr std::string_view prologue = "morvik_m5_prologue";
// The order matters: the two arrangements of a tune stand two places apart, matching the 2 added
// to the number inside an area.
constexpr std::string_view field_tunes[] = {"morvik_m1a_field1a", "morvik_m2a_field2a", "morvik_m1b_field1b",
                                            "morvik_m2b_field2b"};

}  // namespace

music_track music_of(back_sound bgm, int field_num) {
  using enum music_start;
  switch (bgm) {
    case back_sound::NONE: break;
    case back_sound::OPENING: return {prologue};
    // Inside an area, with 2 or 3, the village plays the prologue.
    case back_sound::VILLAGE: return {field_num < 2 ? field_tunes[field_num] : prologue};
    case back_sound::FIELD: return {field_tunes[field_num]};
    case back_sound::BATTLE: return {"morvik_m3_battle", 1, hard_after_pause};
    case back_sound::BOSS: return {"morvik_m4_boss_battle", 1, hard_after_pause};
    case back_sound::MORI1: return {"bgm01mori", 0.2f, cross_fade};
    case back_sound::MORI2: return {"bgm02mori", 0.2f, cross_fade};
    case back_sound::LAKE: return {"bgm03lake", 0.2f, cross_fade};
    case back_sound::TAKI: return {"bgm04taki", 0.2f, cross_fade};
    case back_sound::TEMPLE: return {"bgm05temple", 0.07f, cross_fade};
    case back_sound::CAVE: return {"bgm06cave", 0.5f, cross_fade};
  }
  return {};
}

bool are_twin_arrangements(std::string_view a, std::string_view b) {
  for (int i = 0; i < 4; ++i) {
    // Pairs 0 with 2 and 1 with 3, either way round; a tune is not its own twin.
    if (a == field_tunes[i] && b == field_tunes[(i + 2) % 4]) return true;
  }
  return false;
}

}  // namespace orvanta
