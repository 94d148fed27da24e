#include "flow/move/travel_cost.h"

#include <algorithm>
#include <cmath>

#include "state/player/player_status.h"
#include "state/world/geography.h"

namespace orvanta {
namespace {

// The places to which the king leads a new player, in order. The walk to the next one is free.
constexpr int guided_groups[] = {33, 19};

bool king_leads_to(const player_status& player, int group) {
  const auto next = std::ranges::find_if(guided_groups, [&](int each) { return !player.marking[each]; });
  return next != std::end(guided_groups) && *next == group;
}

}  // namespace

travel_cost cost_of_travel(const player_status& player, int area, int group) {
  const int dx = player.area % map_side - area % map_side;
  const int dy = player.area / map_side - area / map_side;
  const float per_cell = player.walk_dec_health();
  const int walk = static_cast<int>(std::sqrt(static_cast<float>(dx * dx + dy * dy)) * per_cell);
  return {.walk = king_leads_to(player, group) ? 0 : walk,
          .boots = std::max(0, walk - static_cast<int>(boots_reach * per_cell))};
}

}  // namespace orvanta
