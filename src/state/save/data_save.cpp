// Saves and loads the player and the areas. A load refuses any value that would later index outside a table.
#include <algorithm>
#include <limits>
#include <memory>

#include "platform/store/json_record.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr const char* player_key = "player01";
constexpr const char* areas_key = "mapdata01";

struct area_data4save {
  static constexpr std::string_view member = "area";

  std::array<area_data, area_count> area;

  static void fields(auto& self, auto&& visit) { visit(member, self.area); }
};

bool within(int value, int low, int high) {
  return value >= low && value <= high;
}

bool all_within(const auto& values, int low, int high) {
  return std::ranges::all_of(values, [=](int value) { return within(value, low, high); });
}

bool all_members(const auto& values) {
  return std::ranges::all_of(values, [](auto value) { return is_member(value); });
}

bool is_sound(const player_status& p) {
  constexpr int last_area = area_count - 1;
  return within(p.area, 0, last_area) && all_within(p.farsight_area, -1, last_area) &&
         all_within(std::array{p.farsight_king, p.rareevent_area}, -1, last_area) &&
         all_members(std::array{p.radar_running, p.recent_treasure, p.equip1, p.equip2}) && is_member(p.progress) &&
         is_member(p.rareevent) && all_within(p.treasure, 0, player_status::highest_rank) &&
         all_within(p.hint_have, 0, 2) && all_within(p.shop_item, 0, std::numeric_limits<int>::max()) &&
         p.battle_interrupt_penalty >= 0;
}

bool is_sound_event(event_type event, block_status status, int param) {
  if (!is_member(event) || !is_member(status) || param < 0) return false;
  switch (event) {
    case event_type::ANIMAL: return param < data::ANIMAL_MAX;
    case event_type::HUMAN: return param < data::HUMAN_MAX;
    case event_type::CHIKEI_DUMMY: return param < block_count;
    default: return true;
  }
}

bool is_sound(const area_data& a) {
  for (const block_data& block : a.block) {
    if (!is_sound_event(block.event1, block.status, block.ev_param)) return false;
  }
  for (int i = 0; i < area_data::FIND_MAX; ++i) {
    if (!is_sound_event(a.find_event[i], a.find_event_status[i], a.find_event_prm[i])) return false;
  }
  return is_between(a.land, land_type::MOON, land_type::HEART) && within(a.event_group, -1, data::EVENTGROUPMAX - 1) &&
         within(a.jungle, 0, 2) && within(a.memo, -1, area_data::MEMO_MAX - 1) && all_members(a.find_item);
}

bool read_areas(std::string_view json, std::array<area_data, area_count>& areas) {
  const auto saved = std::make_unique<area_data4save>(areas);
  // Area by area: one tree of them all would take longer to allocate than to read.
  std::size_t count = 0;
  const auto read_next = [&](json_value entry) {
    if (count == saved->area.size()) return true;
    area_data& next = saved->area[count++];
    return read_json(entry, next) && is_sound(next);
  };
  if (!json_document::for_each_entry(json, area_data4save::member, read_next)) return false;
  areas = std::move(saved->area);
  return true;
}

}  // namespace

std::string data::player_json() const {
  return to_json(player1);
}

std::string data::areas_json() const {
  return to_json(*std::make_unique<area_data4save>(area));
}

bool data::overwrite_player(std::string_view json) {
  player_status saved = player1;
  if (!from_json(json, saved) || !is_sound(saved)) return false;
  player1 = std::move(saved);
  renew_treasure_weapons();
  return true;
}

bool data::overwrite_areas(std::string_view json) {
  if (!read_areas(json, area)) return false;
  make_block_tmp();
  return true;
}

void data::save_player_status() {
  if (player1.progress == game_progress::TUTORIAL) return;
  stamp_player();
  saves.write(player_key, player_json(), "player status を saveした");
}

void data::save_area_data() {
  if (player1.progress == game_progress::TUTORIAL) return;
  saves.write(areas_key, areas_json(), "map を saveした");
}

void data::load_player_status() {
  if (!saves.read(player_key, [this](std::string_view json) { return overwrite_player(json); })) return;
  // The game was closed during the ending, which alone would have set this back.
  if (player1.progress == game_progress::ENDING) player1.progress = game_progress::PLAY;
  log.trace("player status を LOADした");
}

void data::load_area_data() {
  if (saves.read(areas_key, [this](std::string_view json) { return read_areas(json, area); })) {
    log.trace("map を loadした");
  }
  // A new game gets its first kingdom from the title instead.
  if (player1.progress != game_progress::TUTORIAL) generate_missing_areas();
}

}  // namespace orvanta
