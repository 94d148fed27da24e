// Questions about the current area, the event groups and the distances between areas.
#include <algorithm>
#include <cmath>

#include "state/data.h"

namespace orvanta {
namespace {

int index_where(const auto& values, auto&& wanted) {
  const auto found = std::ranges::find_if(values, wanted);
  return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

// A block counts even while it is still closed; only EVENT_FINISH rules it out.
bool holds_unfinished(const area_data& area, std::initializer_list<event_type> events) {
  return std::ranges::any_of(area.block, [&](const block_data& block) {
    return block.status != block_status::EVENT_FINISH && std::ranges::count(events, block.event1) > 0;
  });
}

// Cell k of the square around the centre. A cell outside the disc, which is given by the half-width of each row, stands
// for the centre itself.
template <int side>
int area_near(int centre, int k, const int (&half_widths)[side]) {
  const int cell = wrapped(k, side * side);
  const int across = cell % side - side / 2;
  const int down = cell / side - side / 2;
  const int area = area_at(centre % map_side + across, centre / map_side + down);
  // This test comes before the disc test, so a cell beyond the map's edge answers -1 even where it
  // would have stood for the centre. Area 0 is answered as -1 too, so callers must expect -1 for
  // any k.
  if (area < 0) return -1;
  const int picked = std::abs(across) <= half_widths[cell / side] ? area : centre;
  return picked == 0 ? -1 : picked;
}

}  // namespace

void data::set_current_block_status(block_status st) {
  set_block_status(block_pos, st);
  add_event_find();
}

// Rebuilds the event list from the blocks in their order. Only find_event is cleared, so the
// status and parameter arrays may hold older values beyond the last entry listed.
void data::add_event_find() {
  area_data& here = current_area();
  here.find_event = {};
  int listed = 0;
  for (const block_data& found : here.block) {
    if (found.status == block_status::CLOSE || event_p[found.event1].displevel == disp_in_areaview::NO) continue;
    here.find_event[listed] = found.event1;
    here.find_event_status[listed] = found.status;
    here.find_event_prm[listed] = found.ev_param;
    // Stops when the arrays are full; blocks after the 24th entry are not listed.
    if (++listed == area_data::FIND_MAX) break;
  }
}

bool data::check_ancient_guard_live() const {
  using enum event_type;
  return holds_unfinished(current_area(), {GUARD1, GUARD2, GUARD3, GUARD4, GUARD5});
}

bool data::check_ghost_live() const {
  return holds_unfinished(current_area(), {event_type::TOMB_EVIL});
}

const event_group_data& data::group_of_area(int area_num) const {
  static const event_group_data none{.farsight = "NONE"};
  const int group = area[area_num].event_group;
  return group < 0 ? none : event_group[group];
}

int data::evgroup_number_at_temple() const {
  const int found = index_where(event_group, [land = current_area().land](const event_group_data& group) {
    return group.land == land && group.name.find("神殿") != std::string::npos;
  });
  if (found < 0) log.error("神殿が設定されてない");
  return found;
}

// Matches part of a name and takes the first group that contains it, so the table's order decides
// between several, and an empty name finds the first group.
int data::evgroup_number(std::string_view name) const {
  const int found =
      index_where(event_group, [&](const event_group_data& group) { return group.name.find(name) != name.npos; });
  if (found < 0) log.error("special areaがみつからない");
  return found;
}

int data::evgroup2area(int group) const {
  const int found = event_group2area(group);
  if (found < 0) log.error("イベントグループのエリアがみつからない");
  return found;
}

// Answers -1 silently when the group stands nowhere; evgroup2area is the same search with an error
// logged.
int data::event_group2area(int group) const {
  return index_where(area, [group](const area_data& a) { return a.event_group == group; });
}

int data::random_area_in_land(land_type land, int n) {
  const std::span<const int> areas = areas_of_land(land);
  return areas.empty() ? -1 : areas[wrapped(n, static_cast<int>(areas.size()))];
}

// The rows hold 3, 5, 5, 5 and 3 cells, 21 of 25. The four corners stand for the centre, so away
// from the map's edges 5 of the 25 values of k answer the centre.
int data::random_near5x5(int centre, int k) {
  return area_near(centre, k, {1, 2, 2, 2, 1});
}

int data::random_near7x7(int centre, int k) {
  return area_near(centre, k, {1, 2, 3, 3, 3, 2, 1});
}

int data::random_near9x9(int centre, int k) {
  return area_near(centre, k, {1, 3, 3, 4, 4, 4, 3, 3, 1});
}

// Straight-line distance in map cells: areas 3 columns and 4 rows apart are 5 apart.
float data::distance_2area(int a1, int a2) {
  const int across = a1 % map_side - a2 % map_side;
  const int down = a1 / map_side - a2 / map_side;
  return std::sqrt(static_cast<float>(across * across + down * down));
}

}  // namespace orvanta
