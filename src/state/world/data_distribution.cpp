// Where the event groups and the rare event are in a given hour. Every player shares this, so each draw and its order
// are part of the game: change one, and devices on different versions show different kingdoms.
#include <algorithm>

#include "state/data.h"

namespace orvanta {
namespace {

constexpr int vacant = -1;
constexpr int moves_per_hour = 32;
constexpr int tries_in_land = 1000;
constexpr int tries_anywhere = 50;
constexpr int rare_event_count = to_int(event_type::R18_DORVENSK) - to_int(event_type::R01_UNICORN) + 1;

// NONE draws from the whole kingdom.
int draw_area(random_source& random, land_type land) {
  if (land == land_type::NONE) return random.range(0, area_count);
  return data::random_area_in_land(land, random.range(0, 1000));
}

// -1 when every try hits a taken area.
int draw_vacant_area(random_source& random, const group_map& map, land_type land, int tries) {
  for (int i = 0; i < tries; ++i) {
    const int area = draw_area(random, land);
    if (map[area] == vacant) return area;
  }
  return -1;
}

bool any_area(land_type land, auto&& wanted) {
  for (int area = 0; area < area_count; ++area) {
    if ((land == land_type::NONE || land_of_area(area) == land) && wanted(area)) return true;
  }
  return false;
}

}  // namespace

// Each period starts on a map of its own and moves towards that of the next.
void data::make_fieldmap(int hour) {
  const int period = hour / TIME_PERIOD;
  const int step = hour % TIME_PERIOD;
  group_map next;
  random.seed(period);
  set_map_array(fieldmap);
  random.seed(period + 1);
  set_map_array(next);
  log.trace("hour : {}  mod : {}", hour, step);
  random.seed(0);
  if (step == 0) return;

  log.trace("同じ箇所: {}", compare_map(fieldmap, next));
  separate_maps(fieldmap, next);
  move_area(fieldmap, next, moves_per_hour * step);
}

void data::set_map_array(group_map& map) {
  map.fill(vacant);
  for (int group = 0; group < EVENTGROUPMAX; ++group) {
    int place = -1;
    if (const land_type land = event_group[group].land; land != land_type::NONE) {
      place = draw_vacant_area(random, map, land, tries_in_land);
      if (place < 0) {
        log.error("ランド指定されてるイベントグループが配置できない");
        log.error("land ={}", enum_name(land));
        log.error("evgroup ={}", group);
      }
    }
    if (place < 0) place = draw_vacant_area(random, map, land_type::NONE, tries_anywhere);
    if (place < 0) place = get_place(map, vacant);
    map[place] = group;
  }
}

// Moves every group that would otherwise stand still for two periods. Such a swap never makes a new coincidence, so one
// pass finds them all.
void data::separate_maps(group_map& map1, const group_map& map2) {
  for (int p1 = 0; p1 < AREAMAX; ++p1) {
    if (map1[p1] != map2[p1]) continue;
    const land_type land = event_group[map1[p1]].land;
    const auto gives_way = [&](int p2) { return p2 != p1 && event_group[map1[p2]].land == land_type::NONE; };
    if (!any_area(land, gives_way)) {
      log.error("イベントグループの移動先がない evgroup ={}", map1[p1]);
      continue;
    }
    int p2 = draw_area(random, land);
    while (!gives_way(p2)) p2 = draw_area(random, land);
    change_place(map1, p1, p2);
    log.trace("map1とmap2で移動しないevent groupがあったので移動 p1={}  p2={}", p1, p2);
  }
}

void data::move_area(group_map& map1, const group_map& map2, int num) const {
  int moves = 0;
  for (int group = EVENTGROUPMAX - 1; group >= 0 && moves < num; --group) {
    const int p1 = get_place(map1, group);
    const int p2 = get_place(map2, group);
    if (p1 < 0 || p2 < 0 || p1 == p2 || event_group[map1[p2]].land != land_type::NONE) continue;
    change_place(map1, p1, p2);
    ++moves;
  }
}

int data::compare_map(const group_map& map1, const group_map& map2) {
  int same = 0;
  for (int place = 0; place < AREAMAX; ++place) same += map1[place] == map2[place];
  return same;
}

int data::get_same_place(const group_map& map1, const group_map& map2) {
  for (int place = 0; place < AREAMAX; ++place) {
    if (map1[place] == map2[place]) return place;
  }
  return -1;
}

int data::get_place(const group_map& map, int group) const {
  const auto found = std::ranges::find(map, group);
  if (found != map.end()) return static_cast<int>(found - map.begin());
  log.trace("エラー:みつからない");
  return -1;
}

void data::change_place(group_map& map, int p1, int p2) {
  std::swap(map[p1], map[p2]);
}

void data::set_rareevent(int hour) {
  random.seed(hour);
  const int start = random.range(0, AREAMAX);
  player1.rareevent = enum_after(event_type::R01_UNICORN, start % rare_event_count);
  for (int i = 0; i < AREAMAX; ++i) {
    player1.rareevent_area = (start + i) % AREAMAX;
    if (event_group[fieldmap[player1.rareevent_area]].special == special_area::NONE) return;
  }
  player1.rareevent_area = -1;
  log.error("レアイベントを置けるエリアがない");
}

}  // namespace orvanta
