// A careless player, for tests and measurements that need the game played roughly: seeded random taps, double taps,
// drags, pinches, focus changes, turning hours and backend outages, and a way back to the world map by touches alone.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/playing.h"

namespace orvanta {

class careless_player {
 public:
  // Long enough to end any battle, shop or mist show by touches.
  static constexpr int most_frames_home = 30'000;

  careless_player(driver& game, std::int32_t seed) : game_(game), random_(seed) {}

  int frames() const { return frames_; }

  // What the hands have been through, so that a run that never left the map does not pass for a rough one.
  struct tally {
    enum_array<gamemode, int> screens{};
    int events = 0;
    int battles = 0;
  };
  const tally& seen() const { return seen_; }

  // One thing a careless hand does.
  void act() {
    const data& data1 = game_.data1();
    // Even a careless hand goes somewhere when the area window asks it to.
    if (data1.sub_now == submode::AREA_VIEW && random_.range(0, 2) == 0) {
      return press(random_.range(0, 2) == 0 ? "btn_walk" : "btn_look");
    }
    // And digs when it is in an area.
    if (data1.mode_now == gamemode::LOOK && random_.range(0, 3) == 0) return tap(vec2{pos_vec(random_.range(0, 72))});
    const int roll = random_.range(0, 100);
    if (roll < 30) {
      press_any();
    } else if (roll < 55) {
      tap(anywhere());
    } else if (roll < 60) {
      const vec2 point = anywhere();
      tap(point);
      step(random_.range(0, 8));
      tap(point);
    } else if (roll < 68) {
      drag(anywhere(), anywhere(), random_.range(2, 40));
    } else if (roll < 72) {
      pinch();
    } else if (roll < 94) {
      step(random_.range(1, 120));
    } else if (roll < 95) {
      // Away for a while, up to two hours.
      game_.set_focus(false);
      game_.clock.advance(std::chrono::seconds(random_.range(1, 7200)));
      step(random_.range(1, 30));
      game_.set_focus(true);
    } else if (roll < 96) {
      game_.clock.advance(std::chrono::seconds(random_.range(60, 3700)));
    } else if (roll < 97) {
      game_.server.set_reachable(random_.range(0, 3) > 0);
    } else {
      step(1);
    }
  }

  // Touches only: answers, closes, flees and asks for the map until the world map takes touches again.
  testing::AssertionResult find_way_to_map() {
    game_.server.set_reachable(true);
    const int start = frames_;
    const data& data1 = game_.data1();
    static constexpr std::array homeward{
        "btn_retry",       "btn_skip_advert",    "btn_select1", "btn_select2",  "btn_enter", "btn_close",  "btn_back",
        "btn_sell_cansel", "btn_factory_cansel", "btn_ok",      "btn_input_ok", "btn_run",   "btn_attack", "btn_skip",
        "btn_bonus1",      "btn_bonus2",         "btn_bonus3",  "btn_move",     "btn_map"};
    while (frames_ - start < most_frames_home) {
      if (data1.mode_now == gamemode::MOVE && data1.sub_now == submode::OFF && data1.mode_next == gamemode::NONE &&
          data1.sub_next == submode::OFF && !data1.event_on_going && data1.touch_ban == 0 && data1.touch_pos_ban == 0 &&
          game_.can_press("btn_map")) {
        return testing::AssertionSuccess();
      }
      // Several of these can be reachable at once; a random pick keeps a loop of two screens from trapping us.
      std::vector<std::string> choices;
      for (const reachable_button& shown : game_.buttons()) {
        if (std::ranges::find(homeward, shown.name) != homeward.end()) choices.push_back(shown.name);
      }
      if (std::ranges::find(choices, "btn_input_ok") != choices.end()) game_.type("おう");
      if (!choices.empty()) {
        press(choices[random_.range(0, static_cast<int>(choices.size()))]);
      } else if (game_.data1().mode_now == gamemode::LOOK && random_.range(0, 4) == 0) {
        tap(anywhere());  // a battle waits for an enemy to be tapped
      } else {
        tap({0, -345});
        step(random_.range(1, 20));
      }
    }
    return testing::AssertionFailure() << "after " << most_frames_home << " frames of trying, the screen is "
                                       << enum_name(data1.mode_now) << " with the overlay " << enum_name(data1.sub_now)
                                       << " and the scenes " << testing::PrintToString(game_.scenes()) << ", requests "
                                       << enum_name(data1.mode_next) << " " << enum_name(data1.sub_next) << ", event "
                                       << data1.event_on_going << ", bans " << data1.touch_ban << " "
                                       << data1.touch_pos_ban << ", buttons " << button_names();
  }

 private:
  std::string button_names() const {
    std::string names;
    for (const reachable_button& shown : game_.buttons()) names += shown.name + " ";
    return names;
  }

  vec2 anywhere() { return {random_.range(-330, 331), random_.range(-600, 601)}; }

  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      game_.step();
      note();
    }
    frames_ += frames;
  }

  void note() {
    const data& data1 = game_.data1();
    ++seen_.screens[data1.mode_now];
    if (data1.event_on_going && !in_event_) ++seen_.events;
    if (data1.battle_on_going && !in_battle_) ++seen_.battles;
    in_event_ = data1.event_on_going;
    in_battle_ = data1.battle_on_going;
  }

  void tap(vec2 point) {
    game_.touch({point});
    step(3);
    game_.touch({});
    step(1);
  }

  void press(std::string_view name) {
    if (const std::optional<vec2> centre = game_.button_centre(name)) tap(*centre);
  }

  void press_any() {
    const std::vector<reachable_button> shown = game_.buttons();
    if (shown.empty()) return step(1);
    press(shown[random_.range(0, static_cast<int>(shown.size()))].name);
  }

  void drag(vec2 from, vec2 to, int frames) {
    for (int i = 0; i <= frames; ++i) {
      game_.touch({from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))});
      step(1);
    }
    game_.touch({});
    step(1);
  }

  void pinch() {
    const vec2 centre = anywhere();
    const float from = static_cast<float>(random_.range(10, 200));
    const float to = static_cast<float>(random_.range(10, 300));
    const int frames = random_.range(3, 30);
    for (int i = 0; i <= frames; ++i) {
      const float apart = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
      game_.touch({centre - vec2{apart, 0}, centre + vec2{apart, 0}});
      step(1);
    }
    game_.touch({});
    step(1);
  }

  driver& game_;
  random_source random_;
  int frames_ = 0;
  tally seen_;
  bool in_event_ = false;
  bool in_battle_ = false;
};

}  // namespace orvanta
