// Saves and loads the player and the areas. A load puts fresh values in place of any that would later index outside a
// table, and keeps the rest.
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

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

// Puts back the fresh value of whatever the game cannot use, as it would later index outside a table, and answers
// the places it mended.
std::vector<std::string> mend(player_status& p, const player_status& fresh) {
  constexpr int last_area = area_count - 1;
  const auto an_area = [](int area) { return within(area, 0, last_area); };
  const auto an_area_or_none = [](int area) { return within(area, -1, last_area); };
  const auto a_member = [](auto value) { return is_member(value); };
  std::vector<std::string> replaced;
  const auto keep = [&](std::string_view name, auto field, const auto& usable) {
    replace_unusable(name, p.*field, fresh.*field, usable, replaced);
  };
  keep("area", &player_status::area, an_area);
  keep("radar_running", &player_status::radar_running, a_member);
  keep("recent_treasure", &player_status::recent_treasure, a_member);
  keep("treasure", &player_status::treasure, [](int rank) { return within(rank, 0, player_status::highest_rank); });
  keep("hint_have", &player_status::hint_have, [](int state) { return within(state, 0, 2); });
  keep("farsight_area", &player_status::farsight_area, an_area_or_none);
  keep("farsight_king", &player_status::farsight_king, an_area_or_none);
  keep("shop_item", &player_status::shop_item, [](int item) { return item >= 0; });
  keep("equip1", &player_status::equip1, a_member);
  keep("equip2", &player_status::equip2, a_member);
  keep("battle_interrupt_penalty", &player_status::battle_interrupt_penalty, [](int health) { return health >= 0; });
  keep("progress", &player_status::progress, a_member);
  keep("rareevent_area", &player_status::rareevent_area, an_area_or_none);
  keep("rareevent", &player_status::rareevent, a_member);
  return replaced;
}

bool all_members(const auto& values) {
  return std::ranges::all_of(values, [](auto value) { return is_member(value); });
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

// Reads over the areas, area by area: one tree of them all would take longer to allocate than to read. An area that
// cannot be used keeps what it held, and its place is answered, as are the entries past the last area. Nothing is
// read from a text that is not JSON of this shape.
stored_reading read_areas(std::string_view json, std::array<area_data, area_count>& areas) {
  const auto saved = std::make_unique<area_data4save>(areas);
  std::vector<std::string> replaced;
  std::size_t count = 0;
  const auto read_next = [&](json_value entry) {
    const std::size_t i = count++;
    if (i >= area_count) return true;
    area_data& next = saved->area[i];
    if (!read_json(entry, next) || !is_sound(next)) {
      next = areas[i];
      replaced.push_back(entry_name(area_data4save::member, i, i));
    }
    return true;
  };
  if (!json_document::for_each_entry(json, area_data4save::member, read_next)) return stored_reading::refused();
  if (count > area_count) replaced.push_back(entry_name(area_data4save::member, area_count, count - 1));
  areas = std::move(saved->area);
  return {.taken = true, .replaced = std::move(replaced)};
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
  if (!from_json(json, saved) || !mend(saved, player1).empty()) return false;
  player1 = std::move(saved);
  renew_treasure_weapons();
  return true;
}

bool data::overwrite_areas(std::string_view json) {
  auto saved = std::make_unique<std::array<area_data, area_count>>(area);
  const stored_reading read = read_areas(json, *saved);
  if (!read.taken || !read.replaced.empty()) return false;
  area = std::move(*saved);
  make_block_tmp();
  return true;
}

// Loading comes upon the fresh record: what the save lacks, or holds and cannot be used, keeps the fresh value.
stored_reading data::load_player(std::string_view json) {
  const json_document document(json);
  player_status saved = player1;
  std::vector<std::string> replaced;
  if (!read_json_by_field(document.root(), saved, replaced)) return stored_reading::refused();
  std::ranges::move(mend(saved, player1), std::back_inserter(replaced));
  player1 = std::move(saved);
  renew_treasure_weapons();
  return {.taken = true, .replaced = std::move(replaced)};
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
  if (!saves.read(player_key, [this](std::string_view json) { return load_player(json); })) return;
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
