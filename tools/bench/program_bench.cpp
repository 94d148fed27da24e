// The shipped program in a real window: how soon it shows something, and how still it is without focus.
#include <fstream>
#include <thread>

#include "figures.h"
#include "support/saved_game.h"
#include "support/temp_folder.h"
#include "support/windowed_game.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;

// The processor time of all the process's threads, which the kernel lists as its 14th and 15th figures.
double cpu_seconds(pid_t process) {
  std::ifstream figures(fmt::format("/proc/{}/stat", process));
  std::string skipped;
  for (int i = 0; i < 13; ++i) figures >> skipped;
  double user = 0;
  double system = 0;
  figures >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void launch_to_first_frame(benchmark::State& state) {
  const temp_folder folder;
  const virtual_display display;
  save_seasoned_game(saving_in(folder.path(), real_clock().now()));
  stopwatch watch;
  for (auto _ : state) {
    std::optional<windowed_game> game;
    watch.time([&] { game.emplace(display, folder.path()); });
  }
  report(state, {{watch.median_ms(), 500}});
}
BENCHMARK(launch_to_first_frame)->Iterations(7)->UseRealTime()->Unit(benchmark::kMillisecond);

void processor_use_without_focus(benchmark::State& state) {
  const temp_folder folder;
  const virtual_display display;
  const windowed_game game(display, folder.path());
  for (const std::string& window :
       {game.window_id(), display.xdotool({"search", "--maxdepth", "0", "--name", ""}).at(0)}) {
    display.xdotool({"windowfocus", window});
    std::this_thread::sleep_for(1s);
  }
  const double before = cpu_seconds(game.id());
  for (auto _ : state) std::this_thread::sleep_for(1s);
  report(state, {{100 * (cpu_seconds(game.id()) - before) / state.iterations(), 1, "% of a core"}});
}
BENCHMARK(processor_use_without_focus)->Iterations(4)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
