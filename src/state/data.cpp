// Making the shared state, and bringing it to where the last run left off.
#include "state/data.h"

#include <charconv>

#include "state/text/colour_table.h"

namespace orvanta {

data::data(logger& log, random_source& random, const device_clock& clock, save_store& store, table_reader tables,
           std::string device_id)
    : log(log),
      random(random),
      saves(store, log),
      cdata(colour_table()),
      land_p{{{{"月の森", 6, 0},
               {"ふくろうの森", 4, 1},
               {"雲の森", 2, 1},
               {"天使の森", 1, 3},
               {"太陽の森", 0, 1},
               {"やぎの森", 4, 1},
               {"さるの森", 2, 2},
               {"海の森", 0, 6},
               {"たこの森", 2, 5},
               {"ハートの森", 4, 3}}}},
      clock_(clock),
      tables_(std::move(tables)),
      device_id_(std::move(device_id)) {}

// The fresh state comes before the loads, since init_save_data replaces every area and would wipe
// what they had read. make_block_tmp needs init_game_data before it, which gives block_tmp its
// entry for each area.
void data::start_up() {
  load_item_parameter();
  load_event_parameter();
  load_animal_parameter();
  load_human_parameter();
  load_hint_parameter();
  reset_news_parameter();
  init_game_data();
  init_save_data();
  load_player_status();
  load_area_data();
  battle_penalty();
  make_block_tmp();
}

void data::init_game_data() {
  block_tmp.assign(AREAMAX, {});
  stop_mist_start = false;
  flg_mist_active = false;
}

void data::init_save_data() {
  player1.init(device_now(), device_id_);
  renew_parameter();
  // Everything but the land falls back to its default.
  for (int i = 0; i < AREAMAX; ++i) area[i] = {.land = land_of_area(i)};
  load_event_groups();
}

// Only leaves a request: text_info reads these fields when it starts, and sets sub_next to OFF
// after closing.
void data::set_submode_text(window_type type, std::string text1, std::string text2) {
  sub_text_window = type;
  sub_text1 = std::move(text1);
  sub_text2 = std::move(text2);
  sub_next = submode::TEXT_INFO;
}

int data::version_number_to_int(std::string_view v) const {
  int number = 0;
  std::string_view rest = v;
  for (int part = 0; part < 3; ++part) {
    const std::string_view digits = rest.substr(0, part < 2 ? rest.find('.') : rest.npos);
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc() || end != digits.end()) {
      log.error("バージョン番号が読めない: {}", v);
      return 0;
    }
    // Two decimal places for each later part: "1.2.3" grows from 1 to 102 to 10203.
    number = number * 100 + value;
    // Without a dot there is nothing more to skip, so the length is held to what remains.
    rest.remove_prefix(std::min(digits.size() + 1, rest.size()));
  }
  return number;
}

}  // namespace orvanta
