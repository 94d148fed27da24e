// The game at play: the cost of a frame on the busiest screens, the slowest frames of screen changes, saves and
// renewals, how much faster than real time the driver runs, and how much memory a day of play holds.
#include <filesystem>
#include <fstream>

#include <malloc.h>

#include "figures.h"
#include "flow/main/main_controller.h"
#include "full_map.h"
#include "platform/device/folders.h"
#include "platform/render/draw_list.h"
#include "platform/store/save_store.h"
#include "support/careless_player.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

constexpr int frames_measured = 1200;

// With no folder the game saves to memory. With one, the disk takes its time as in the window.
std::unique_ptr<driver> game_in_play(const std::string& save_folder = "") {
  driver_options options;
  options.save_folder = save_folder;
  options.waits_for_disk = false;
  auto game = seasoned_game(options);
  if (!reach_map(*game)) return nullptr;
  return game;
}

// Times each frame's step with the building of its draw list, as the window does it.
class frame_meter {
 public:
  explicit frame_meter(driver& game) : game_(game), picture_(game.played().fonts) {}

  void step() {
    watch_.time([&] {
      game_.step();
      picture_.build(game_.played().stage1, 1);
    });
    most_batches_ = std::max(most_batches_, picture_.batches().size());
  }

  void report_to(benchmark::State& state) {
    report(state, {{watch_.percentile_ms(99), 1}, {static_cast<double>(most_batches_), 40, "draw calls"}});
  }

 private:
  driver& game_;
  draw_list picture_;
  stopwatch watch_;
  std::size_t most_batches_ = 0;
};

// The area whose group brings the most events, every block of it opened.
void open_busiest_area(driver& game) {
  data& data1 = game.data1();
  const auto crowd = [&](int area) { return data1.group_of_area(area).evtable.size(); };
  int busiest = 0;
  for (int area = 1; area < area_count; ++area) {
    if (crowd(area) > crowd(busiest)) busiest = area;
  }
  data1.player1.area = busiest;
  for (block_data& block : data1.area[busiest].block) {
    block.status = block.event1 == event_type::NONE ? block_status::EVENT_FINISH : block_status::EVENT_ENABLE;
  }
  data1.make_block_tmp(busiest);
}

void busiest_area(benchmark::State& state) {
  const auto game = game_in_play();
  if (!game) return state.SkipWithError("no map");
  open_busiest_area(*game);
  if (!enter_area(*game)) return state.SkipWithError("the area never opened");
  frame_meter meter(*game);
  for (auto _ : state) {
    for (int i = 0; i < frames_measured; ++i) meter.step();
  }
  meter.report_to(state);
}
BENCHMARK(busiest_area)->Iterations(3)->Unit(benchmark::kMillisecond);

// A crowd of devils, fought blow by blow.
void busiest_battle(benchmark::State& state) {
  const auto game = game_in_play();
  if (!game) return state.SkipWithError("no map");
  clear_area(*game);
  if (!enter_area(*game)) return state.SkipWithError("the area never opened");
  for (event_parameter& row : game->data1().event_p) row.battle_atk = 0;
  constexpr int spot = 26;
  game->place(spot, event_type::DEVILGP2, 0);
  tap_block(*game, spot);
  if (!tap_through_messages(*game, [&] { return game->can_press("btn_attack"); })) {
    return state.SkipWithError("the battle never began");
  }
  frame_meter meter(*game);
  for (auto _ : state) {
    for (int i = 0; i < frames_measured; ++i) {
      const std::optional<vec2> attack = game->button_centre("btn_attack");
      game->touch(attack && i % 90 < 3 ? std::vector{*attack} : std::vector<vec2>{});
      meter.step();
    }
  }
  meter.report_to(state);
}
BENCHMARK(busiest_battle)->Iterations(3)->Unit(benchmark::kMillisecond);

// The map at its most crowded, dragged about.
void busiest_map(benchmark::State& state) {
  const auto game = game_in_play();
  if (!game) return state.SkipWithError("no map");
  data& data1 = game->data1();
  fill_map(game->played());
  data1.map_scale = 1.05f;
  frame_meter meter(*game);
  for (auto _ : state) {
    for (int i = 0; i < frames_measured; ++i) {
      const float along = static_cast<float>(i % 120);
      game->touch(i % 240 < 120 ? std::vector{vec2{-200 + 3 * along, 100 - along}} : std::vector<vec2>{});
      meter.step();
    }
  }
  meter.report_to(state);
}
BENCHMARK(busiest_map)->Iterations(3)->Unit(benchmark::kMillisecond);

// The slowest frame of each on the main thread: a change of screen, a save, the hour's renewal with its mist show.
// Beside them, the slowest wait for a save to reach the disk, which the writer thread does while the frames go on.
void slowest_frames(benchmark::State& state) {
  // Beside the program: the system's temporary folder may be in memory, where syncing costs nothing.
  const std::string folder = executable_folder() + "/bench_play_save";
  std::filesystem::remove_all(folder);
  const auto game = game_in_play(folder);
  if (!game) return state.SkipWithError("no map");
  data& data1 = game->data1();
  stopwatch switching;
  stopwatch saving;
  stopwatch syncing;
  stopwatch renewing;
  const auto timed_steps = [&](stopwatch& watch, int frames) {
    for (int i = 0; i < frames; ++i) watch.time([&] { game->step(); });
  };
  for (auto _ : state) {
    for (const gamemode screen : {gamemode::VOICE, gamemode::HINT, gamemode::SHOP, gamemode::OTHER, gamemode::LOOK}) {
      data1.mode_next = screen;
      timed_steps(switching, 30);
      data1.mode_next = gamemode::MOVE;
      timed_steps(switching, 30);
    }
    for (int i = 0; i < 20; ++i) {
      saving.time([&] { game->played().main1.anytime_save(); });
      syncing.time([&] { game->played().outside.store.finish_writes(); });
    }
    game->clock.advance(std::chrono::hours(1));
    timed_steps(renewing, 20);
    if (!data1.flg_mist_active) return state.SkipWithError("no mist came");
    while (data1.flg_mist_active) {
      if (!game->press("btn_skip") && !game->press("btn_bonus1")) timed_steps(renewing, 1);
    }
    game->step(60);
  }
  report(state, {{switching.percentile_ms(100), 16},
                 {saving.percentile_ms(100), 16},
                 {renewing.percentile_ms(100), 16},
                 {syncing.percentile_ms(100), std::nullopt, "ms at most for the disk, on the writer thread"}});
}
BENCHMARK(slowest_frames)->Iterations(3)->Unit(benchmark::kMillisecond);

// Ten minutes of rough play, against the wall clock.
void driver_speed(benchmark::State& state) {
  const auto game = game_in_play();
  if (!game) return state.SkipWithError("no map");
  careless_player hands(*game, 7);
  stopwatch watch;
  int frames = 0;
  for (auto _ : state) {
    const int start = hands.frames();
    watch.time([&] {
      while (hands.frames() - start < 36'000) hands.act();
    });
    frames += hands.frames() - start;
  }
  const double played_ms = frames * 1000.0 / 60 / static_cast<double>(state.iterations());
  report(state, {{played_ms / watch.median_ms(), 100, "times real time", true}});
}
BENCHMARK(driver_speed)->Iterations(3)->Unit(benchmark::kMillisecond);

// What the program holds, in MiB: the pages the kernel counts as resident, and the blocks the heap has handed out and
// not had back. Freed memory that the allocator keeps for later is in the first and not in the second.
struct memory_held {
  double resident = 0;
  double live_heap = 0;
};

memory_held memory_now() {
  constexpr double mib = 1 << 20;
  memory_held held;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) held.resident = std::stod(line.substr(6)) / 1024;
  }
  const struct mallinfo2 heap = mallinfo2();
  held.live_heap = static_cast<double>(heap.uordblks + heap.hblkhd) / mib;
  return held;
}

double growth_percent(double from, double to) {
  return 100 * (to - from) / from;
}

// A day of rough play, drawn each hour with software OpenGL, whose textures are then in the heap too. The first hour
// warms up what is made once: the renderer, its shaders and the first sheet pages. The figure is the resident size
// from the end of the 2nd hour to the end of the 24th; beside it, the same for the live heap, which tells a real pile
// of objects from memory the allocator keeps. The driver's own record of log lines and sounds is emptied each hour,
// since the window keeps neither.
void memory_over_a_day(benchmark::State& state) {
  const temp_folder folder;
  const auto game = game_in_play();
  if (!game) return state.SkipWithError("no map");
  careless_player hands(*game, 11);
  memory_held at_second_hour;
  memory_held at_end;
  double most = 0;
  for (auto _ : state) {
    for (int hour = 1; hour <= 24; ++hour) {
      const int start = hands.frames();
      while (hands.frames() - start < 3'000) hands.act();
      if (!hands.find_way_to_map()) return state.SkipWithError("lost the way to the map");
      game->clock.advance(std::chrono::hours(1));
      if (!hands.find_way_to_map()) return state.SkipWithError("lost the way to the map after the mist");
      if (!game->shot(folder / "hour.png")) return state.SkipWithError("no picture");
      game->lines.clear();
      game->sounds.clear();
      at_end = memory_now();
      most = std::max(most, at_end.resident);
      if (hour == 2) at_second_hour = at_end;
    }
  }
  report(state,
         {{most, 300, "MiB"},
          {growth_percent(at_second_hour.resident, at_end.resident), 5, "% growth from the 2nd to the 24th hour"},
          {at_end.live_heap, std::nullopt, "MiB of live heap at the end,"},
          {growth_percent(at_second_hour.live_heap, at_end.live_heap), std::nullopt, "% growth of it"}});
}
BENCHMARK(memory_over_a_day)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
