// Playing the world map and the mist show by touches.
#pragma once

#include "flow/move/map_geometry.h"
#include "flow/move/mode_move.h"
#include "support/playing.h"

namespace orvanta {

// Null while the map is not open.
inline mode_move* map_of(const driver& game) {
  return mode_move::on(game.played().stage1);
}

inline vec2 area_on_screen(const driver& game, int area) {
  return vec2{game.data1().map_pos + area_number2pos(area)} * game.data1().map_scale;
}

// Drags the zoomed-in map until the area is near the middle, taps it, and waits until its window takes an answer.
inline testing::AssertionResult open_area_window(driver& game, int area) {
  const data& data1 = game.data1();
  game.step_until([&] { return data1.touch_ban == 0 && data1.touch_pos_ban == 0; });
  constexpr float reach = 260;
  for (int drags = 0; drags < 20 && magnitude(area_on_screen(game, area)) > reach; ++drags) {
    const vec2 way = area_on_screen(game, area);
    const vec2 end = way * (-reach / magnitude(way));
    // The finger rests before it lifts, so that the map does not glide on.
    for (int frame = 0; frame <= 16; ++frame) {
      game.touch({end * (std::min(frame, 10) / 10.0f)});
      game.step();
    }
    game.touch({});
    game.step(15);
  }
  game.tap(area_on_screen(game, area));
  if (!game.step_until([&] { return game.has_scene("sub_area"); }, 60) || map_of(game)->area_select != area) {
    return testing::AssertionFailure() << "the window of area " << area << " did not open";
  }
  game.step(40);
  return testing::AssertionSuccess();
}

// From the map until the area's screen has been switched to. `way` is btn_walk, btn_boots, btn_item or btn_look.
inline testing::AssertionResult travel(driver& game, int area, std::string_view way) {
  if (const auto opened = open_area_window(game, area); !opened) return opened;
  if (game.press(way) && game.step_until([&] { return game.data1().mode_now == gamemode::LOOK; }, 400)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << way << " did not lead into area " << area;
}

// Moves the clock to that many seconds before the next hour.
inline void wind_clock_to_hour(driver& game, int seconds_before = 0) {
  using namespace std::chrono;
  const date_time now = game.data1().time_now_right();
  game.clock.advance(floor<hours>(now) + hours(1) - seconds(seconds_before) - now);
}

// Waits for the mist show, turns its pages, takes that bonus, and waits until the mist has cleared.
inline testing::AssertionResult sit_through_mist(driver& game, std::string_view bonus = "btn_bonus1") {
  const auto asks = [&] { return game.can_press("btn_skip") || game.can_press(bonus); };
  while (game.step_until(asks, 900)) {
    if (game.press("btn_skip")) continue;
    if (game.press(bonus) && game.step_until([&] { return game.can_press("btn_map"); }, 300)) {
      return testing::AssertionSuccess();
    }
  }
  return testing::AssertionFailure() << "the mist show never came, or never ended";
}

}  // namespace orvanta
