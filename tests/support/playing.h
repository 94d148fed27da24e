// Games under way, for tests that play the real screens through the driver.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/driver.h"

namespace orvanta {

// A player who has finished the tutorial in this very hour. No frame has run yet.
inline std::unique_ptr<driver> seasoned_game(const driver_options& options = {}) {
  auto game = std::make_unique<driver>(options);
  data& data1 = game->data1();
  data1.timediff_main = std::chrono::hours(9);
  data1.data_renew_in_mist();
  data1.player1.progress = game_progress::PLAY;
  return game;
}

// Presses the button as soon as it can be reached.
inline testing::AssertionResult press_when_ready(driver& game, std::string_view name) {
  if (game.step_until([&] { return game.can_press(name); }) && game.press(name)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the button " << name << " never came within reach";
}

// The errors logged and the assets missed since the last call.
inline std::vector<std::string> take_faults(driver& game) {
  std::vector<std::string> faults;
  for (const log_line& line : std::exchange(game.lines, {})) {
    if (line.level == log_level::error) faults.push_back(line.text);
  }
  for (const std::string& name : game.played().assets.take_missing()) faults.push_back("missing: " + name);
  return faults;
}

}  // namespace orvanta
