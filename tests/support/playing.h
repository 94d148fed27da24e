// Games under way, for tests that play the real screens through the driver.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "flow/look/mode_look.h"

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

// Waits through the title of a seasoned game until the world map takes touches.
inline testing::AssertionResult reach_map(driver& game) {
  const data& data1 = game.data1();
  const auto arrived = [&] {
    return data1.mode_now == gamemode::MOVE && game.scenes().size() == 2 && data1.touch_ban == 0 &&
           data1.touch_pos_ban == 0;
  };
  if (game.step_until(arrived)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the world map never opened; the screen is " << enum_name(data1.mode_now);
}

// Null while no area is being explored.
inline mode_look* look_of(const driver& game) {
  return game.played().stage1.find<mode_look>("script_controller_look");
}

// Whether a tap on a block would count now.
inline bool field_at_rest(const driver& game) {
  const data& data1 = game.data1();
  const mode_look* look1 = look_of(game);
  return look1 && look1->mode_now == lookmode::NORMAL && look1->mode_next == lookmode::NONE && look1->cnt1 > 0 &&
         data1.sub_now == submode::OFF && data1.sub_next == submode::OFF && data1.touch_ban == 0 &&
         data1.touch_pos_ban == 0;
}

inline testing::AssertionResult wait_for_field(driver& game) {
  if (game.step_until([&] { return field_at_rest(game); })) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the field never came to rest";
}

// From the title or any other screen of a seasoned game into the current area, as the menu row returns to it: without
// the opening window.
inline testing::AssertionResult enter_area(driver& game) {
  data& data1 = game.data1();
  game.step_until([&] { return data1.mode_now != gamemode::TITLE || data1.mode_next != gamemode::NONE; });
  data1.look_start_mode = lookmode::START_SIMPLE;
  data1.mode_next = gamemode::LOOK;
  return wait_for_field(game);
}

// Leaves nothing in the current area but closed, empty blocks under the thinnest jungle. Call it before entering.
inline void clear_area(driver& game) {
  data& data1 = game.data1();
  data1.current_area().block.fill({});
  data1.current_area().jungle = 0;
  data1.make_block_tmp(data1.player1.area);
}

inline void tap_block(driver& game, int pos) {
  game.tap(vec2{pos_vec(pos)});
}

// Reads on through message windows, text overlays and the tutorial until `done`, giving the same answer (from 0) to
// every question. It never opens a block or selects an area.
inline testing::AssertionResult tap_through_messages(driver& game, const std::function<bool()>& done, int answer = 0) {
  constexpr int most_turns = 20'000;
  constexpr vec2 below_the_field{0, -345};
  const std::string choice = "btn_select" + std::to_string(answer + 1);
  for (int turn = 0; turn < most_turns; ++turn) {
    if (done()) return testing::AssertionSuccess();
    const bool overlay = game.data1().sub_now == submode::TEXT_INFO;
    if (game.press(choice) || game.press("btn_enter") || (overlay && game.press("btn_close"))) continue;
    if (game.data1().player1.progress == game_progress::TUTORIAL && game.press("btn_ok")) continue;
    const object* cursor = game.played().stage1.find_object("wait_cursor");
    if (cursor && cursor->shown()) game.tap(below_the_field);
    game.step();
  }
  return testing::AssertionFailure() << "the messages never ended";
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
