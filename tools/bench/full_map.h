// A world map at its most crowded, for measurements of the map.
#pragma once

#include "app/game.h"
#include "rumours/voice_controller.h"
#include "state/data.h"

namespace orvanta {

// Every area was visited lately, and each free slot of the pool tells of an area of its own.
inline void fill_map(game& played) {
  data& data1 = *played.data1;
  for (area_data& area : data1.area) area.visit_time = data1.hour_of_game();
  int slot = 0;
  for (voice_data& v : played.voice1.voicepool) {
    v = {.type = voice_type::HUMAN,
         .area = slot % area_count,
         .img = data1.human_p[1 + slot % 50].icon,
         .hour = data1.hour_of_game(),
         .disp = true,
         .id = slot,
         .form = voice_form::TALK};
    ++slot;
  }
}

}  // namespace orvanta
