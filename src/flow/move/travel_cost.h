// What it costs in health to reach an area.
#pragma once

namespace orvanta {

struct player_status;

inline constexpr int boots_reach = 3;  // In cells.

struct travel_cost {
  int walk = 0;
  int boots = 0;  // The walk that remains after the jump.

  bool operator==(const travel_cost&) const = default;
};

// `group` is the event group that lies in the area.
travel_cost cost_of_travel(const player_status& player, int area, int group);

}  // namespace orvanta
