// The hourly renewal, loading and saving, on the shipped tables and a real save file.
#include <charconv>
#include <filesystem>
#include <iterator>
#include <memory>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "figures.h"
#include "platform/device/device_clock.h"
#include "platform/device/folders.h"
#include "platform/store/save_store.h"
#include "rumours/voice_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int laps = 200;

struct unseen_presenter : voice_presenter {
  void play_sound(se_name) override {}
  void show_banner(const voice_data&, float) override {}
  void show_notice(const std::string&) override {}
  bool is_showing() const override { return false; }
};

// Beside the program: the system's temporary folder may be in memory, where syncing costs nothing.
std::string empty_save_folder() {
  const std::string folder = executable_folder() + "/bench_save";
  std::filesystem::remove_all(folder);
  return folder;
}

// A game in play that has met every notable place.
struct played_game {
  played_game() {
    data1.start_up();
    voice.start();
    for (int i = 0; i < data::EVENTGROUPMAX; ++i) data1.player1.marking[i] = data1.event_group[i].marking;
    data1.data_renew_in_mist();
    data1.player1.progress = game_progress::PLAY;
  }

  void save() {
    data1.saves.together([this] {
      data1.save_player_status();
      data1.save_area_data();
      voice.save_voice_pool();
    });
  }

  std::string first_error;
  logger log{[this](log_level level, std::string_view text) {
    if (level == log_level::error && first_error.empty()) first_error = text;
  }};
  random_source random;
  simulated_clock clock{*to_date_time({2026, 1, 1, 9, 30})};
  std::unique_ptr<save_store> store = open_save_store(empty_save_folder(), log);
  data data1{log, random, clock, *store, tables_in_folder(executable_folder() + "/assets"), "bench"};
  unseen_presenter presenter;
  voice_controller voice{data1, presenter};
};

// A figure from a game that logged an error would measure something else.
template <void (*measure)(benchmark::State&, played_game&)>
void on_played_game(benchmark::State& state) {
  const auto game = std::make_unique<played_game>();
  measure(state, *game);
  if (!game->first_error.empty()) state.SkipWithError(game->first_error.c_str());
}

void forced_renewal(benchmark::State& state, played_game& game) {
  stopwatch watch;
  for (auto _ : state) {
    game.clock.advance(std::chrono::hours{data::TIME_PERIOD + 1});
    watch.time([&] { game.data1.data_renew_in_mist(); });
  }
  report(state, {{watch.median_ms(), 5}});
}

void load_the_save(benchmark::State& state, played_game& game) {
  game.save();
  stopwatch watch;
  for (auto _ : state) {
    watch.time([&] {
      game.data1.load_player_status();
      game.data1.load_area_data();
      game.data1.make_block_tmp();
      game.voice.load_voice_pool();
    });
  }
  report(state, {{watch.median_ms(), 15}});
}

// The floor of a save: the library's own writer, with nothing in between.
template <class T>
void stream(rapidjson::Writer<rapidjson::StringBuffer>& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_same_v<T, float>) {
    char digits[32];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    out.RawValue(digits, written.ptr - digits, rapidjson::kNumberType);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    out.Int(static_cast<int>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value.data(), value.size());
  } else if constexpr (std::is_same_v<T, date_time>) {
    stream(out, to_iso_text(value));
  } else if constexpr (requires { value.begin(); }) {
    out.StartArray();
    for (const auto& element : value) stream(out, element);
    out.EndArray();
  } else {
    out.StartObject();
    T::fields(value, [&out](std::string_view name, const auto& field) {
      out.Key(name.data(), name.size());
      stream(out, field);
    });
    out.EndObject();
  }
}

// One object, whose members `members` names in order.
std::string streamed_object(auto&& members) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer out(buffer);
  out.StartObject();
  members([&out](std::string_view name, const auto& value) {
    out.Key(name.data(), name.size());
    stream(out, value);
  });
  out.EndObject();
  return {buffer.GetString(), buffer.GetSize()};
}

// The same three values as a save of the game, byte for byte.
std::vector<save_entry> floor_entries(const played_game& game) {
  const data& data1 = game.data1;
  const voice_controller& voice = game.voice;
  std::vector<save_entry> entries;
  entries.push_back(
      {"player01", streamed_object([&](auto&& member) { player_status::fields(data1.player1, member); })});
  entries.push_back({"mapdata01", streamed_object([&](auto&& member) { member("area", data1.area); })});
  entries.push_back({"voicedata01", streamed_object([&](auto&& member) {
                       member("voice", voice.voicepool);
                       member("radar_cnt", voice.radar_cnt);
                     })});
  return entries;
}

void save_at_the_floor(played_game& game) {
  if (const save_result result = game.store->write(floor_entries(game)); !result) game.log.error("{}", result.error);
}

void full_save(benchmark::State& state, played_game& game) {
  const std::vector<save_entry> floor_save = floor_entries(game);
  const std::string game_save[] = {game.data1.player_json(), game.data1.areas_json(), game.voice.pool_json()};
  for (std::size_t i = 0; i < floor_save.size(); ++i) {
    if (floor_save[i].value != game_save[i]) return state.SkipWithError("the floor writes other bytes than the game");
  }

  // The main thread hands the save over; the whole of it lasts until the writer thread has it on the disk.
  stopwatch handing_over;
  stopwatch whole;
  stopwatch floor;
  for (auto _ : state) {
    // In a drawn order, so that the store's periodic upkeep does not always fall to the same side.
    const bool floor_first = game.random.range(0, 2) == 0;
    if (floor_first) floor.time([&] { save_at_the_floor(game); });
    whole.time([&] {
      handing_over.time([&] { game.save(); });
      game.store->finish_writes();
    });
    if (!floor_first) floor.time([&] { save_at_the_floor(game); });
  }
  const std::string floors = fmt::format("times the floor of {:.2f} ms", floor.median_ms());
  report(state, {{handing_over.median_ms(), 8, "ms on the main thread"},
                 {whole.median_ms(), std::nullopt, "ms in all"},
                 {whole.median_ms() / floor.median_ms(), 1.5, floors}});
}

BENCHMARK(on_played_game<forced_renewal>)->Name("forced_renewal")->Iterations(laps)->Unit(benchmark::kMillisecond);
BENCHMARK(on_played_game<load_the_save>)->Name("load_the_save")->Iterations(laps)->Unit(benchmark::kMillisecond);
BENCHMARK(on_played_game<full_save>)->Name("full_save_and_floor")->Iterations(laps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
