/*
 * Starts the game as a desktop program. main declares the options and hands play_game to the
 * command line as a callback; play_game opens the window, the save store, the device, the server
 * and the audio, passes them to a game and runs it in the window.
 */
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "platform/audio/audio_device.h"
#include "platform/base/heap.h"
#include "platform/base/logger.h"
#include "platform/device/device_clock.h"
#include "platform/device/device_services.h"
#include "platform/device/folders.h"
#include "platform/device/settings.h"
#include "platform/net/backend.h"
#include "platform/store/save_store.h"

namespace orvanta {
namespace {

// The game keeps references to these locals, so each is declared before it and destroyed after it.
// The asset folder is checked first, so a wrong one fails before a window opens.
void play_game(const launch_options& options, bool verbose) {
  logger log(console_sink(verbose ? log_level::trace : log_level::warning));
  const std::string asset_folder = options.find_assets();
  const settings chosen = load_settings(asset_folder, options.settings_file);
  window screen("Orvanta", options.screen, window::kind::visible);

  const std::string save_folder = options.save_folder.empty() ? default_save_folder() : options.save_folder;
  const auto store = open_save_store(save_folder, log);
  const auto device = open_real_device(save_folder, log);
  const real_clock clock;
  const auto server = open_backend(chosen, clock, asset_folder);
  const auto audio = open_audio_device(log);

  // The values follow the field order of game_environment. The null stands for adverts, so the
  // game falls back on its house card. A fresh random seed makes runs differ, and the cast may
  // turn it negative.
  game orvanta({log, chosen, clock, *store, *device, *server, *audio, nullptr, asset_folder, options.screen,
                static_cast<std::int32_t>(std::random_device()())});
  if (const sprite* icon = orvanta.assets.find_sprite("window_icon")) screen.set_icon(*icon);
  run_in_window(screen, orvanta, log);
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
  orvanta::hand_back_large_blocks();
  orvanta::command_line arguments("orvanta", "Orvanta, a treasure hunt in a kingdom that changes every hour");
  orvanta::launch_options options;
  bool verbose = false;
  orvanta::add_launch_options(arguments, options);
  arguments.add_flag("--verbose", verbose, "Log trace lines too");
  // The captures are references, so the callback sees what parsing has written into options and
  // verbose.
  return arguments.run(argc, argv, [&] { orvanta::play_game(options, verbose); });
}
