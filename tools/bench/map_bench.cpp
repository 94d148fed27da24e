// Opening and drawing the world map with a full rumour pool.
#include "driver/driver.h"
#include "figures.h"
#include "full_map.h"
#include "platform/render/draw_list.h"

namespace orvanta {
namespace {

// Each lap leaves the map for another screen, asks for it back and, after one untimed step, times
// a single step together with building its draw list.
void open_full_map(benchmark::State& state) {
  driver game;
  data& data1 = game.data1();
  data1.timediff_main = std::chrono::hours(9);
  data1.data_renew_in_mist();
  data1.player1.progress = game_progress::PLAY;
  if (!game.step_until([&] { return game.has_scene("mode_move"); })) return state.SkipWithError("no map");
  fill_map(game.played());
  // As far out as the bubbles still show.
  data1.map_scale = 1.05f;

  draw_list picture(game.played().fonts);
  stopwatch watch;
  for (auto _ : state) {
    data1.mode_next = gamemode::VOICE;
    game.step(20);
    data1.mode_next = gamemode::MOVE;
    game.step();
    watch.time([&] {
      game.step();
      picture.build(game.played().stage1, 1);
    });
    // Without the map scene by now, the timed step was not the one meant, so the run ends in an
    // error instead of a misleading figure.
    if (!game.has_scene("mode_move")) return state.SkipWithError("the map opened in another frame");
    game.step(20);
  }
  // Built again after the last lap's 20 further steps, so the draw calls are counted then and not
  // in the timed frame.
  picture.build(game.played().stage1, 1);
  report(state, {{watch.median_ms(), 16}, {static_cast<double>(picture.batches().size()), 40, "draw calls"}});
}

BENCHMARK(open_full_map)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
