// Where the areas lie on the world map, in the space of its root.
#pragma once

#include "platform/base/geometry.h"
#include "state/world/geography.h"

namespace orvanta {

inline constexpr float map_cell = 80;
inline constexpr float map_half_side = map_cell * map_side / 2;

constexpr int area_number(int cx, int cy) {
  return cx + cy * map_side;
}

// The centre of the area.
inline vec3 area_number2pos(int area) {
  constexpr float first_centre = map_half_side - map_cell / 2;
  return {area % map_side * map_cell - first_centre, first_centre - area / map_side * map_cell, 0};
}

// The same, in front of the area's marks.
inline vec3 pos_onmap(int area) {
  return area_number2pos(area) + vec3{0, 0, -3};
}

}  // namespace orvanta
