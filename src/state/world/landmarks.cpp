/*
 * Furnishes one area according to the special place of its event group. A table maps ranges of
 * places to landmarks and anchor blocks, and a second step adds guards, graves, tutorial boxes,
 * rocks or lakes around them. Everything is written through the data object that is passed in,
 * whose group, land and player progress must be set for the area beforehand. An area without a
 * special place gets no landmark, only the rocks and lakes of its land.
 */
#include "state/world/landmarks.h"

#include "state/data.h"

namespace orvanta {
namespace {

using enum event_type;
using place = special_area;

constexpr int centre = central_landmark_block;
constexpr int drawn_anchor = -1;  // somewhere in the fifth row

// The special places first..last take consecutive landmarks, from `landmark` on.
struct landmark_layout {
  place first;
  place last;
  event_type landmark;
  int anchor;
};

// A range relies on places and landmarks being declared in the same order without gaps: TREEHOUSE3
// is 2 after TREEHOUSE1, so it takes the landmark 2 after CHIKEI_THOUSE1. Several rows may match
// one place, as the four corners of BLACKMARKET do. The two dragon temples must stay at the
// centre, because data::switch_volcano changes the status of that very block.
constexpr landmark_layout layouts[] = {
    {place::KING, place::KING, CHIKEI_KING, 3},
    {place::CAMP1, place::CAMP1, CHIKEI_FACTORY, 3},
    {place::CAMP2, place::CAMP2, CHIKEI_TREE1, 2},
    {place::BLACKMARKET, place::BLACKMARKET, CHIKEI_LIGHT, 8},
    {place::BLACKMARKET, place::BLACKMARKET, CHIKEI_LIGHT, 14},
    {place::BLACKMARKET, place::BLACKMARKET, CHIKEI_LIGHT, 64},
    {place::BLACKMARKET, place::BLACKMARKET, CHIKEI_LIGHT, 70},
    {place::SAKURA, place::SAKURA, CHIKEI_SAKURA, centre},
    {place::VOLCANO, place::VOLCANO, CHIKEI_VOLCANO, centre},
    {place::HILL, place::HILL, CHIKEI_HILL, centre},
    {place::NEHAN, place::NEHAN, CHIKEI_NEHAN, centre},
    {place::FACTORY, place::FACTORY, CHIKEI_FACTORY, 27},
    {place::LAKE1, place::LAKE2, CHIKEI_LAKE1, centre},
    {place::LAKE_EVIL, place::LAKE_EVIL, CHIKEI_LAKE4, centre},
    {place::HOLE, place::HOLE, CHIKEI_HOLE, drawn_anchor},
    {place::KEN_CAVE, place::KEN_CAVE, CHIKEI_KEN_CAVE, drawn_anchor},
    {place::TEMPLE_SWORD, place::TEMPLE_MASK, CHIKEI_TEMPLE_SWORD, 2},
    {place::TEMPLE_DRAGONR, place::TEMPLE_DRAGONB, CHIKEI_DRAGONR, centre},
    {place::TEMPLE_FROG1, place::TEMPLE_FROG2, CHIKEI_FROG1, centre},
    {place::TREEHOUSE1, place::TREEHOUSE10, CHIKEI_THOUSE1, centre},
    {place::LAKE_FAIRY, place::LAKE_FAIRY, CHIKEI_LAKE_FAIRY, centre},
    {place::LAKE_HANGYO, place::LAKE_HANGYO, CHIKEI_HANGYO, centre},
    {place::BOSS_TOUZOKU, place::BOSS_TOUZOKU, CHIKEI_TOUZOKU, 27},
    {place::WINDCAVE, place::WINDCAVE, CHIKEI_WINDCAVE, 27},
    {place::TEMPLE_LAKE, place::TEMPLE_LAKE, CHIKEI_LAKE3, centre},
    {place::HOUSE_GOURMET, place::HOUSE_DOCTOR, CHIKEI_GOURMET, centre},
    {place::HILL_KEMONO, place::HILL_MAJO, CHIKEI_HILL_KEMONO, centre},
    {place::TOMB_NML, place::TOMB_SP, CHIKEI_TOMB_NML, 3},
    {place::REDBOX, place::REDBOX, CHIKEI_REDBOX, 27},
    {place::BODAIJU, place::BODAIJU, CHIKEI_BODAIJU, centre},
    {place::JASHIN1, place::JASHIN2, CHIKEI_JASHIN1, 27},
};

constexpr int guard_posts[] = {25, 30, 44};
// One row per temple, in the order of the places from TEMPLE_SWORD to TEMPLE_MASK. A row with two
// guards has its third place filled with zero, which post_guards skips as NONE.
constexpr event_type temple_guards[][std::size(guard_posts)] = {
    {GUARD1, GUARD2, GUARD3},  // sword
    {GUARD1, GUARD1},          // boots
    {GUARD3, GUARD1, GUARD2},  // shield
    {GUARD1, GUARD5},          // water jar
    {GUARD1, GUARD3},          // book
    {GUARD1, GUARD3, GUARD1},  // ring
    {GUARD1, GUARD1, GUARD4},  // medal
    {GUARD2, GUARD4},          // stick
    {GUARD2, GUARD2},          // necklace
    {GUARD5, GUARD1},          // mask
};

// The guards of a temple that has been cleared stay beaten.
void post_guards(data& data1, int area_num, place temple) {
  // The same offset serves twice: it picks the row of guards and the temple's landmark, whose
  // clear count tells whether the guards are beaten.
  const int number = to_int(temple) - to_int(place::TEMPLE_SWORD);
  const bool beaten = data1.player1.event_clear(enum_after(CHIKEI_TEMPLE_SWORD, number)) > 0;
  for (std::size_t i = 0; i < std::size(guard_posts); ++i) {
    const event_type guard = temple_guards[number][i];
    if (guard != NONE) data1.set_event_one(area_num, guard, guard_posts[i], beaten, true);
  }
}

void dig_graves(data& data1, int area_num, place tomb) {
  // Blocks in rows 1, 3, 5 and 7. The upper two rows use only columns 1 and 6, which keeps the
  // middle free below the tomb anchored at block 3.
  for (int pos : {9, 14, 25, 30, 41, 43, 44, 46, 57, 59, 60, 62}) {
    // Four graves are haunted, and block 25 makes a fifth in TOMB_SP. Haunted ones pass false
    // where post_guards passes its beaten flag, plain ones true.
    const bool haunted = pos == 14 || pos == 44 || pos == 57 || pos == 60 || (pos == 25 && tomb == place::TOMB_SP);
    data1.set_event_one(area_num, haunted ? TOMB_EVIL : TOMB_NONE, pos, !haunted, false);
  }
}

void add_surroundings(data& data1, int area_num, place special) {
  const auto scatter = [&](event_type event, int count) { data1.set_event(area_num, event, count, false); };
  if (is_between(special, place::TEMPLE_SWORD, place::TEMPLE_MASK)) return post_guards(data1, area_num, special);
  switch (special) {
    case place::KING:
      if (data1.player1.progress != game_progress::TUTORIAL) break;
      // Steps through the enum, so the seven boxes must be declared in a row.
      for (event_type box = BOX_TUTO1; box <= BOX_TUTO7; box = enum_after(box, 1)) scatter(box, 1);
      break;
    case place::SAKURA: scatter(LAKE, 4); break;
    case place::VOLCANO: scatter(ROCK_VOLCANO, 4); break;
    case place::NEHAN:
      scatter(ROCK, 2);
      scatter(LAKE, 4);
      break;
    case place::TOMB_NML:
    case place::TOMB_SP: dig_graves(data1, area_num, special); break;
    case place::NONE:
    case place::CAMP_ANI:
    case place::TREE1:
      scatter(ROCK, data1.land_p[data1.area[area_num].land].rock);
      scatter(LAKE, data1.land_p[data1.area[area_num].land].lake);
      break;
    default: break;
  }
}

}  // namespace

void lay_out_landmarks(data& data1, int area_num) {
  const place special = data1.group_of_area(area_num).special;
  // No break after a match, or BLACKMARKET would get one light instead of four.
  for (const landmark_layout& layout : layouts) {
    if (!is_between(special, layout.first, layout.last)) continue;
    // The fifth row starts at block 32, as 4 × 8 = 32. The number is drawn only for a matching
    // row, so other places leave the generator untouched here.
    const int anchor = layout.anchor == drawn_anchor ? data1.random.range(32, 39) : layout.anchor;
    data1.set_event_special(area_num, anchor, enum_after(layout.landmark, to_int(special) - to_int(layout.first)));
  }
  add_surroundings(data1, area_num, special);
}

}  // namespace orvanta
