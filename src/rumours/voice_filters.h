// The player's choice of which rumours to see, shared by the list and the map.
#pragma once

#include <algorithm>
#include <array>

#include "state/player/player_status.h"
#include "state/tables/text_types.h"

namespace orvanta {

// A rumour lasts this many hours, and each age has its group in the list.
inline constexpr int voice_ages = 6;

// In the order of the player's `voice_filter`.
inline constexpr std::array filtered_kinds{voice_type::HUMAN, voice_type::ANIMAL, voice_type::PLANT,
                                           voice_type::BOX,   voice_type::SPIRIT, voice_type::ANCIENT};

// A memo has no filter, and always passes.
inline bool passes_kind_filter(const player_status& player, voice_type type) {
  const auto kind = std::ranges::find(filtered_kinds, type);
  return kind == filtered_kinds.end() || player.voice_filter[kind - filtered_kinds.begin()];
}

inline bool passes_age_filter(const player_status& player, int age) {
  return age < 0 || age >= voice_ages || player.voice_filter_time[age];
}

}  // namespace orvanta
