// What the hourly mist does to the kingdom and to the player.
#include <algorithm>
#include <utility>

#include "state/data.h"

namespace orvanta {
namespace {

using enum item_type;

// Where the king sends the player, in order. A goal without a treasure is met by visiting it.
struct king_goal {
  int group;
  item_type treasure;
};
constexpr king_goal king_goals[] = {{33, NONE}, {19, ANCIENT_BOOTS}, {12, NONE}, {22, ANCIENT_BOOK}, {32, NONE}};

// Seen from anywhere, without any treasure.
constexpr int groups_seen_from_afar[] = {22, 24, 52, 53, 54, 55, 56};
constexpr int farsight_tries = 20;
constexpr int farsight_reach = 3;
constexpr float farsight_distance = 2.5f;

bool is_sighted(const player_status& player, int area) {
  return std::ranges::count(player.farsight_area, area) > 0;
}

// The group of an unmet place near the player; -1 when the tries find none.
int draw_nearby_sight(data& data1) {
  const player_status& player = data1.player1;
  for (int i = 0; i < farsight_tries; ++i) {
    const int across = data1.random.range(-farsight_reach, farsight_reach + 1);
    const int down = data1.random.range(-farsight_reach, farsight_reach + 1);
    const int area = area_at(player.area % map_side + across, player.area / map_side + down);
    if (area < 0 || area == player.area || data::distance_2area(area, player.area) > farsight_distance) continue;
    if (data1.group_of_area(area).farsight == "NONE") continue;
    const int group = data1.area[area].event_group;
    if (!player.marking[group] && !is_sighted(player, area)) return group;
  }
  return -1;
}

void age_rumour_groups(player_status& player) {
  std::shift_right(player.voice_filter_time.begin(), player.voice_filter_time.end(), 1);
  player.voice_filter_time[0] = true;
}

void wither_plants(player_status& player) {
  int& spoilt = player.item_have[FLOWER_SPOIL];
  for (item_type plant : player_status::perishables) {
    if (player.item_have[plant] > 0) {
      spoilt = saturated(std::int64_t{spoilt} + std::exchange(player.item_have[plant], 0));
    }
  }
}

void mend_treasures(player_status& player) {
  for (item_type item : enum_values<item_type>) {
    if (player.owns(item)) player.item_have[item] = 1;
  }
}

}  // namespace

void data::data_renew_in_mist() {
  const int hour = hour_of_game();
  const bool force = player1.hour_of_map_renew < hour - TIME_PERIOD;
  log.trace("{}", force ? "強制マップ更新" : "通常マップ更新");
  player1.hour_of_map_renew = hour;

  distribute(hour);
  for (int i = 0; i < AREAMAX; ++i) make_block_data(i, force);
  make_block_tmp();
  for (int i = 0; i < AREAMAX; ++i) switch_volcano(i, hour);

  if (player1.progress == game_progress::TUTORIAL) player1.area = event_group2area(player_status::king_group);
  set_area_farsight_king();
  set_area_farsight();
  player1.times_frog = 0;
  if (tidy_rumours) tidy_rumours();
  age_rumour_groups(player1);
  wither_plants(player1);
  mend_treasures(player1);
}

// Draws what all players share, then leaves the generator to what is this device's own.
void data::distribute(int hour) {
  using namespace std::chrono_literals;
  make_fieldmap(hour);
  set_rareevent(hour);
  random.seed(static_cast<int>(device_now().time_since_epoch() / 1ms % 1000));
}

// Gives blocks to the areas that the save could not supply, as of the record's last renewal: no mist may come for an
// hour, and the game clock is not known yet.
void data::generate_missing_areas() {
  if (event_group2area(-1) < 0) return;
  log.warning("map に足りないエリアを生成した");
  distribute(player1.hour_of_map_renew);
  for (int i = 0; i < AREAMAX; ++i) {
    if (area[i].event_group >= 0) continue;
    make_block_data(i, true);
    switch_volcano(i, player1.hour_of_map_renew);
  }
}

void data::event_volcano_onoff() {
  const int hour = hour_of_game();
  for (int i = 0; i < AREAMAX; ++i) switch_volcano(i, hour);
}

// The two volcanoes erupt in turn.
void data::switch_volcano(int area_num, int hour) {
  const special_area special = event_group[fieldmap[area_num]].special;
  if (special != special_area::TEMPLE_DRAGONB && special != special_area::TEMPLE_DRAGONR) return;
  const bool blue = special == special_area::TEMPLE_DRAGONB;
  const bool erupting = blue == (hour % 2 != 0);
  const block_status status = erupting ? block_status::FORBIDDEN : block_status::EVENT_ENABLE;
  area[area_num].block[central_landmark_block].status = status;
  log.trace("{}火山 {} {}", blue ? "青い" : "赤い", erupting ? "噴火中" : "入れる", enum_name(status));
}

void data::set_area_farsight_king() {
  const auto next = std::ranges::find_if_not(king_goals, [this](const king_goal& goal) {
    return goal.treasure == NONE ? player1.marking[goal.group] : player1.owns(goal.treasure);
  });
  player1.farsight_king = next == std::end(king_goals) ? -1 : event_group2area(next->group);
}

void data::set_area_farsight() {
  player1.farsight_area.fill(-1);
  for (int group : groups_seen_from_afar) set_farsight_one(group);
  for (int round = 0; round < player1.farsight_level(); ++round) {
    const int group = draw_nearby_sight(*this);
    if (group < 0) break;
    set_farsight_one(group);
  }
}

void data::set_farsight_one(int group) {
  int place = AREAMAX - 1;
  while (place >= 0 && area[place].event_group != group) --place;
  if (place < 0 || place == player1.area || is_sighted(player1, place) || player1.marking[group]) return;
  const auto slot = std::ranges::find(player1.farsight_area, -1);
  if (slot != player1.farsight_area.end()) *slot = place;
}

}  // namespace orvanta
