// Every number of the saved records in turn at either end of an int, loaded and played on over the ways that reckon
// with such numbers: a purchase, the hourly mist and its gift, an area's card and an arrival. The load must keep the
// number or give it its fresh value, and nothing that follows may overflow.
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/store/json_record.h"
#include "platform/store/memory_save_store.h"
#include "rumours/voice_controller.h"
#include "support/travelling.h"

namespace orvanta {
namespace {

using testing::IsEmpty;

template <class T>
constexpr bool is_number = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

// The path of every number of a record, through the arrays on the way: "health", "block.ev_param".
template <class T>
void name_numbers(const std::string& path, std::vector<std::string>& names) {
  if constexpr (is_number<T>) {
    names.push_back(path);
  } else if constexpr (json_detail::record<T>) {
    const auto sample = std::make_unique<T>();
    T::fields(*sample, [&](std::string_view name, auto& field) {
      const std::string below = path.empty() ? std::string(name) : path + "." + std::string(name);
      name_numbers<std::remove_cvref_t<decltype(field)>>(below, names);
    });
  } else if constexpr (json_detail::list<T>) {
    name_numbers<typename T::value_type>(path, names);
  }
}

// Hands `each` every number at the path, in every entry of the arrays on the way.
template <class T>
void for_each_number(T& value, std::string_view path, const auto& each) {
  if constexpr (is_number<T>) {
    each(value);
  } else if constexpr (json_detail::record<T>) {
    const std::size_t dot = path.find('.');
    T::fields(value, [&](std::string_view name, auto& field) {
      if (name == path.substr(0, dot)) for_each_number(field, dot == path.npos ? "" : path.substr(dot + 1), each);
    });
  } else if constexpr (json_detail::list<T>) {
    for (auto& entry : value) for_each_number(entry, path, each);
  }
}

template <class T>
T number_of(std::int64_t value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(static_cast<std::underlying_type_t<T>>(value));
  } else {
    return static_cast<T>(value);
  }
}

struct stored_number {
  std::string key;
  std::string path;
  std::int64_t value = 0;
  // Writes the value into the stored text of the key.
  std::string (*put)(std::string_view json, std::string_view path, std::int64_t value) = nullptr;
  // How many entries of the path hold the value in the loaded game, and how many there are.
  std::pair<int, int> (*holding)(const driver& game, std::string_view path, std::int64_t value) = nullptr;
};

void PrintTo(const stored_number& number, std::ostream* out) {
  *out << number.key << " " << number.path << " = " << number.value;
}

template <class T>
std::pair<int, int> count_holding(T& record, std::string_view path, std::int64_t value) {
  std::pair<int, int> counts;
  for_each_number(record, path, [&](auto& number) {
    counts.first += number == number_of<std::remove_cvref_t<decltype(number)>>(value);
    ++counts.second;
  });
  return counts;
}

template <class T>
std::string with_number(std::string_view json, std::string_view path, std::int64_t value) {
  const auto record = std::make_unique<T>();
  EXPECT_TRUE(from_json(json, *record));
  for_each_number(*record, path,
                  [&](auto& number) { number = number_of<std::remove_cvref_t<decltype(number)>>(value); });
  return to_json(*record);
}

template <class T>
void add_numbers(std::vector<stored_number>& table, std::string key, auto holding) {
  std::vector<std::string> paths;
  name_numbers<T>("", paths);
  for (const std::string& path : paths) {
    for (const std::int64_t value : {std::int64_t{INT_MAX}, std::int64_t{INT_MIN}}) {
      table.push_back({key, path, value, with_number<T>, holding});
    }
  }
}

std::vector<stored_number> every_stored_number() {
  std::vector<stored_number> table;
  add_numbers<player_status>(table, "player01", [](const driver& game, std::string_view path, std::int64_t value) {
    player_status loaded = game.data1().player1;
    return count_holding(loaded, path, value);
  });
  add_numbers<area_data4save>(table, "mapdata01", [](const driver& game, std::string_view path, std::int64_t value) {
    auto loaded = std::make_unique<area_data4save>(game.data1().area);
    return count_holding(*loaded, path, value);
  });
  add_numbers<voice_data4save>(table, "voicedata01", [](const driver& game, std::string_view path, std::int64_t value) {
    const voice_controller& voice1 = game.played().voice1;
    voice_data4save loaded;
    loaded.voice.assign(voice1.voicepool.begin(), voice1.voicepool.end());
    loaded.radar_cnt = voice1.radar_cnt;
    return count_holding(loaded, path, value);
  });
  return table;
}

// The player's area, and the one beside it that the game walks to. Both were visited three hours ago.
constexpr int home_area = 104;
constexpr int next_area = 105;

struct seasoned {
  std::map<std::string, std::string, std::less<>> values;
  int chest = 0;  // a block of the next area that hides some gold
};

// A game in play, with gold and coins to buy with, gold flowers to multiply gold finds, the two areas' finds, a chest
// and two rumours, saved.
const seasoned& seasoned_save() {
  static const seasoned saved = [] {
    memory_save_store store;
    driver_options options;
    options.store = &store;
    const auto game = seasoned_game(options);
    data& data1 = game->data1();
    player_status& player = data1.player1;
    player.item_have[item_type::GOLD] = 5000;
    player.item_have[item_type::COIN_EVIL] = 100;
    player.shop_hour = data1.hour_of_game();
    player.shop_item = {0, 2, 2};
    player.mist_count = 3;
    player.hour_of_map_renew = data1.hour_of_game();
    for (const int area : {home_area, next_area}) {
      data1.area[area].visit(data1.hour_of_game() - 3, "", "");
      data1.area[area].find_item[0] = item_type::NUTS2;
      data1.area[area].find_val[0] = 2;
    }
    player.item_have[item_type::FLOWERG] = 2;
    const auto& blocks = data1.area[next_area].block;
    const auto empty = [](const block_data& b) {
      return b.status == block_status::CLOSE && b.event1 == event_type::NONE;
    };
    const int chest = static_cast<int>(std::ranges::find_if(blocks, empty) - blocks.begin());
    data1.area[next_area].block.at(chest).event1 = event_type::BOXGOLD1;
    data1.make_block_tmp(next_area);
    voice_controller& voice1 = game->played().voice1;
    voice1.set_memo_voice(next_area, "item125");
    voice1.area_visit_voice(next_area);
    game->played().main1.anytime_save();
    return seasoned{store.values, chest};
  }();
  return saved;
}

class stored_numbers : public testing::TestWithParam<stored_number> {};

TEST_P(stored_numbers, keep_or_start_afresh_and_never_overflow_in_play) {
  const stored_number& number = GetParam();
  memory_save_store store;
  store.values = seasoned_save().values;
  store.values[number.key] = number.put(store.values[number.key], number.path, number.value);
  driver_options options;
  options.store = &store;

  driver game(options);
  const auto [holding, entries] = number.holding(game, number.path, number.value);
  const std::vector<std::string> load_faults = take_faults(game);
  if (load_faults.empty()) {
    EXPECT_EQ(holding, entries) << "changed without a word";
  } else {
    // An area or a rumour that cannot be used starts afresh whole; the others keep the number.
    EXPECT_LT(holding, entries);
    const std::string field = number.path.substr(0, number.path.find('.'));
    EXPECT_THAT(load_faults, testing::ElementsAre(testing::HasSubstr(number.key + " の " + field)));
    EXPECT_TRUE(store.values.contains(number.key + ".unreadable"));
  }
  if (game.data1().player1.progress == game_progress::TUTORIAL) return;

  const player_status& player = game.data1().player1;
  ASSERT_TRUE(reach_map(game));
  // A renewal that is due brings the mist at once.
  if (player.hour_of_map_renew != game.data1().hour_of_game() || game.data1().flg_mist_active) {
    ASSERT_TRUE(sit_through_mist(game));
    ASSERT_TRUE(press_when_ready(game, "btn_map"));
    ASSERT_TRUE(reach_map(game));
  }
  ASSERT_TRUE(travel(game, next_area, "btn_walk"));
  ASSERT_TRUE(tap_through_messages(game, [&] { return field_at_rest(game); }));
  EXPECT_EQ(player.area, next_area);

  // A gold find, multiplied by the flowers; a renewal at the start may have drawn the area anew.
  const int chest = seasoned_save().chest;
  if (game.data1().block(chest).event1 == event_type::BOXGOLD1) {
    const int gold = player.item_have[item_type::GOLD];
    for (int taps = 0; taps < 2; ++taps) {
      tap_block(game, chest);
      ASSERT_TRUE(tap_through_messages(game, [&] { return field_at_rest(game); }));
    }
    EXPECT_EQ(game.data1().block(chest).status, block_status::EVENT_FINISH);
    EXPECT_GT(player.item_have[item_type::GOLD], gold);
  }

  // The gold pot, which the purse of the save can always pay for.
  ASSERT_TRUE(press_when_ready(game, "btn_shop"));
  ASSERT_TRUE(press_when_ready(game, "btn_pot1"));
  game.step(70);
  const auto held = player.item_have;
  if (game.press("btn_buy")) {
    game.step(160);
  } else {
    ASSERT_TRUE(game.press("btn_cansel"));
    game.step(70);
  }
  EXPECT_TRUE(player.item_have != held || number.path == "item_have") << "nothing was bought";
  const int mists = player.mist_count;
  wind_clock_to_hour(game);
  ASSERT_TRUE(sit_through_mist(game));
  EXPECT_EQ(player.mist_count, mists + 1);
  game.set_focus(false);
  EXPECT_THAT(take_faults(game), IsEmpty());

  driver restarted(options);
  EXPECT_EQ(to_json(restarted.data1().player1), to_json(game.data1().player1));
  EXPECT_EQ(restarted.data1().areas_json(), game.data1().areas_json());
  EXPECT_EQ(restarted.played().voice1.voicepool, game.played().voice1.voicepool);
  EXPECT_TRUE(reach_map(restarted));
  EXPECT_THAT(take_faults(restarted), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(every, stored_numbers, testing::ValuesIn(every_stored_number()), [](const auto& info) {
  std::string name = info.param.key + "_" + info.param.path + (info.param.value > 0 ? "_highest" : "_lowest");
  std::ranges::replace(name, '.', '_');
  return name;
});

}  // namespace
}  // namespace orvanta
