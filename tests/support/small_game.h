// A game state on small made-up tables, with a simulated clock, a save store in memory and a log that can be read.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/device/device_clock.h"
#include "platform/store/memory_save_store.h"
#include "state/data.h"

namespace orvanta {

// Table texts by path. Every item and event is called by its member name.
using table_texts = std::map<std::string, std::string, std::less<>>;

namespace small_tables {

inline std::string list_of(int count, auto&& row_of) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : ",") + row_of(i);
  return text + "]";
}

inline std::string item_row(int number) {
  using enum item_type;
  const auto item = static_cast<item_type>(number);
  const bool treasure = is_between(item, ANCIENT_BOOTS, PELSKA_PIC) || item == SWORD_DRAGON;
  const char* limit = treasure ? "TREASURE" : item <= COIN_EVIL ? "NOLIMIT" : "ITEM";
  return fmt::format(R"({{"item_name":"{0}","dispname":"{0}","img":"item{1}","caption":"about {0}","price":3,
      "usetype":"NONE","disptype":"ITEM","limit_type":"{2}","treasure_lv":{3}}})",
                     enum_name(item), number, limit, int{treasure});
}

// Landmarks are two blocks square.
inline std::string event_row(int number) {
  using enum event_type;
  const auto event = static_cast<event_type>(number);
  const bool scenery = is_between(event, ROCK, CHIKEI_JASHIN2);
  const char* attribute = event < ROCK                        ? "NONE"
                          : scenery                           ? "SPECIAL"
                          : is_between(event, DEVIL1, GUARD4) ? "BAD"
                                                              : "GOOD";
  return fmt::format(R"({{"event_name":"{0}","name":"{0}","attribute":"{1}","start_block_status":"{2}","map_w":2,
      "map_h":{3},"map_icon1":"first{4}","map_icon2":"second{4}","get_item":"GOLD","get_val":7,"displevel":"{5}"}})",
                     enum_name(event), attribute, scenery && event != TOMB_EVIL ? "EVENT_ENABLE" : "CLOSE",
                     event == CHIKEI_LIGHT ? 1 : 2, number, event < ROCK ? "NO" : "ALWAYS");
}

inline std::string animal_row(int number) {
  return fmt::format(R"({{"name":"animal{0}","icon":"paw{0}","recover":{0}}})", number);
}

inline std::string person_row(int number) {
  constexpr const char* links[] = {"HU_OTHER", "HU_SHOP", "SHOP_KEY", "HU_SHOP", "SHOP_URANAI"};
  return fmt::format(R"({{"ev_link":"{1}","name":"person{0}","icon":"face{0}","voice_suffix":"だよ"}})", number,
                     links[number]);
}

// Groups 0..59 are bound to land (group mod 10). Groups 0..61 are the special places, with the king's at 5 and the
// temples at 21..30. All hold a chest, a devil, an animal, a tree and a shopkeeper.
inline std::string group_row(int number) {
  constexpr int place_count = enum_count<special_area> - 1;
  const bool is_place = number < place_count;
  const auto special = is_place ? static_cast<special_area>(wrapped(number - player_status::king_group, place_count))
                                : special_area::NONE;
  const bool temple = is_between(special, special_area::TEMPLE_SWORD, special_area::TEMPLE_MASK);
  const std::string name = is_place ? fmt::format("{}{}", temple ? "神殿" : "場所", number) : "NONE";
  return fmt::format(R"({{"land":"{0}","special_area":"{1}","name":"{2}","farsight":"{2}","eff_notget":"NONE",
      "bgm":"FIELD","voice_type":"{3}","important":{4},"icon":"place{5}",
      "evtable":["BOXCOM1","DEVIL1","ANIMAL","TREECOM","HU_SHOP"]}})",
                     enum_name(number < 60 ? static_cast<land_type>(number % 10) : land_type::NONE), enum_name(special),
                     name, is_place ? "ANCIENT" : "NONE", int{is_place}, number);
}

inline table_texts texts() {
  return {
      {"data/item_param", list_of(enum_count<item_type>, item_row)},
      {"data/event_param", list_of(enum_count<event_type>, event_row)},
      {"data/animal_param", list_of(data::ANIMAL_MAX, animal_row)},
      {"data/human_param", list_of(5, person_row)},
      {"data/hint_param", R"([{"type":"RULE","title":"hint0"}])"},
      {"data/event_table", R"({"param":)" + list_of(data::EVENTGROUPMAX, group_row) + "}"},
  };
}

}  // namespace small_tables

struct small_game {
  // The game clock starts in this hour, at 2026-01-01 09:30.
  static constexpr int first_hour = 227937;

  small_game() { launch(); }

  // Starts the game afresh on the same tables, clock and store, as after closing it.
  void launch() {
    const auto read = [this](std::string_view path) { return tables[std::string(path)]; };
    data1 = std::make_unique<data>(log, random, clock, store, read, "test-device");
    data1->start_up();
  }

  // Leaves the tutorial behind, in the kingdom of this hour.
  void begin_play() {
    data1->data_renew_in_mist();
    data1->player1.progress = game_progress::PLAY;
  }

  player_status& player() { return data1->player1; }

  bool logged(log_level level, std::string_view words) const {
    return std::ranges::any_of(
        lines, [&](const auto& line) { return line.first == level && line.second.find(words) != words.npos; });
  }
  bool logged_error(std::string_view words = {}) const { return logged(log_level::error, words); }
  int error_count() const { return std::ranges::count(lines, log_level::error, &decltype(lines)::value_type::first); }

  table_texts tables = small_tables::texts();
  std::vector<std::pair<log_level, std::string>> lines;
  logger log{[this](log_level level, std::string_view text) { lines.emplace_back(level, text); }};
  random_source random{1};
  simulated_clock clock{*to_date_time({2026, 1, 1, 9, 30})};
  memory_save_store store;
  std::unique_ptr<data> data1;
};

}  // namespace orvanta
