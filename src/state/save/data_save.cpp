// Saves and loads the player and the areas. A load puts fresh values in place of any that would later index outside a
// table or overflow the sums that the game takes with them, and keeps the rest.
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

// Counts that the game only ever raises by small steps.
constexpr int most_counted = 99'999'999;
// The plants wither every hour, so no more of them are ever held than a few hours of gathering. Gold finds are
// multiplied by the gold flowers, and strength by the blue ones.
constexpr int most_plants = 99'999;

bool within(auto value, auto low, auto high) {
  return value >= low && value <= high;
}

auto between(auto low, auto high) {
  return [=](auto value) { return within(value, low, high); };
}

bool is_held_count(int count) {
  return within(count, -player_status::most_held, player_status::most_held);
}

// Puts back the fresh value of whatever the game cannot use, as it would later index outside a table or overflow a
// sum, and answers the places it mended.
std::vector<std::string> mend(player_status& p, const player_status& fresh) {
  constexpr int last_area = area_count - 1;
  const auto an_area = between(0, last_area);
  const auto an_area_or_none = between(-1, last_area);
  const auto a_count = between(0, most_counted);
  const auto a_member = [](auto value) { return is_member(value); };
  std::vector<std::string> replaced;
  const auto keep = [&](std::string_view name, auto field, const auto& usable) {
    replace_unusable(name, p.*field, fresh.*field, usable, replaced);
  };
  keep("level", &player_status::level, between(1, player_status::highest_level));
  keep("health", &player_status::health, between(0, player_status::highest_health));
  keep("times_frog", &player_status::times_frog, a_count);
  keep("remain_sec", &player_status::remain_sec, between(0.0f, player_status::longest_credit_seconds));
  keep("volume_se", &player_status::volume_se, between(0, 100));
  keep("volume_music", &player_status::volume_music, between(0, 100));
  keep("area", &player_status::area, an_area);
  keep("item_have", &player_status::item_have, is_held_count);
  for (const item_type plant : player_status::perishables) {
    replace_unusable(entry_name("item_have", to_int(plant), to_int(plant)), p.item_have[plant], fresh.item_have[plant],
                     between(-most_plants, most_plants), replaced);
  }
  keep("item_max", &player_status::item_max, between(0, player_status::most_held));
  keep("item_dmg", &player_status::item_dmg, a_count);
  keep("radar_running", &player_status::radar_running, a_member);
  keep("recent_treasure", &player_status::recent_treasure, a_member);
  keep("treasure", &player_status::treasure, between(0, player_status::highest_rank));
  keep("animal", &player_status::animal, a_count);
  keep("hint_have", &player_status::hint_have, between(0, 2));
  keep("event_clear_time", &player_status::event_clear_time, is_held_count);
  keep("farsight_area", &player_status::farsight_area, an_area_or_none);
  keep("farsight_king", &player_status::farsight_king, an_area_or_none);
  keep("shop_hour", &player_status::shop_hour, is_reachable_hour);
  keep("shop_item", &player_status::shop_item, [](int item) { return item >= 0; });
  keep("hour_of_map_renew", &player_status::hour_of_map_renew, is_reachable_hour);
  keep("equip1", &player_status::equip1, a_member);
  keep("equip2", &player_status::equip2, a_member);
  keep("battle_interrupt_penalty", &player_status::battle_interrupt_penalty, between(0, player_status::highest_health));
  // Far beyond any list, and far from where a float position loses its meaning.
  keep("hint_scroll_y", &player_status::hint_scroll_y, between(-1e6f, 1e6f));
  keep("progress", &player_status::progress, a_member);
  keep("rareevent_area", &player_status::rareevent_area, an_area_or_none);
  keep("rareevent", &player_status::rareevent, a_member);
  keep("mist_count", &player_status::mist_count, a_count);
  return replaced;
}

bool all_members(const auto& values) {
  return std::ranges::all_of(values, [](auto value) { return is_member(value); });
}

bool is_sound_event(event_type event, block_status status, int param) {
  return is_member(event) && is_member(status) && within(param, 0, data::highest_ev_param(event));
}

bool is_sound(const area_data& a) {
  for (const block_data& block : a.block) {
    // The buffer may hold a battle's hit points, from which the blows are taken.
    if (!is_sound_event(block.event1, block.status, block.ev_param) || block.ev_buf < 0) return false;
  }
  for (int i = 0; i < area_data::FIND_MAX; ++i) {
    if (!is_sound_event(a.find_event[i], a.find_event_status[i], a.find_event_prm[i])) return false;
  }
  return is_between(a.land, land_type::MOON, land_type::HEART) && within(a.event_group, -1, data::EVENTGROUPMAX - 1) &&
         within(a.jungle, 0, 2) && within(a.memo, -1, area_data::MEMO_MAX - 1) && is_reachable_hour(a.visit_time) &&
         within(a.last_good, 0, block_count) && all_members(a.find_item) &&
         std::ranges::all_of(a.find_val, is_held_count);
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
