// A fixture that puts an event under the jungle, taps it, and plays it with real touches.
#pragma once

#include <gmock/gmock.h>

#include "events/battle/event_battle.h"
#include "support/playing.h"

namespace orvanta {

class eventful : public testing::Test {
 protected:
  static constexpr int spot = 26;

  explicit eventful(const driver_options& options = {}) : owned_(seasoned_game(options)) {
    clear_area(game);
    EXPECT_TRUE(enter_area(game));
  }
  void TearDown() override { EXPECT_THAT(take_faults(game), testing::IsEmpty()); }

  // Taps the block as it is and waits for the event screen.
  void revisit() {
    tap_block(game, spot);
    ASSERT_TRUE(game.step_until([&] { return game.has_scene("event"); }, 300)) << "no event began";
  }
  void meet(event_type event, int param = 0) {
    game.place(spot, event, param);
    revisit();
  }

  // Reads on until the event is over, or waits for a battle command, a key or a dialog.
  void read_on(int answer = 0) {
    const auto stopped = [&] {
      if (!game.has_scene("event")) return field_at_rest(game);
      return std::ranges::any_of(game.buttons(), [](const reachable_button& each) {
        return each.name == "btn_attack" || each.name.find("cansel") != std::string::npos || each.name == "btn_ask_ok";
      });
    };
    ASSERT_TRUE(tap_through_messages(game, stopped, answer));
    game.step(30);  // For whatever is still sliding in.
  }
  void press_and_read_on(std::string_view name, int answer = 0) {
    ASSERT_TRUE(press_when_ready(game, name));
    game.step(30);
    read_on(answer);
  }
  void read_until_text(std::string_view words) {
    ASSERT_TRUE(tap_through_messages(game, [&] { return game.shows_text(words) || field_at_rest(game); }));
    ASSERT_TRUE(game.shows_text(words)) << "never said: " << words;
  }
  void fight_it_out() {
    for (int turn = 0; turn < 60 && game.has_scene("event") && !HasFatalFailure(); ++turn) {
      press_and_read_on("btn_attack");
    }
  }

  template <class Part>
  Part& part(std::string_view name = "script_controller_event") {
    return game.played().stage1.find_object(name)->get<Part>();
  }
  event_battle& battle() { return part<event_battle>(); }
  int& held(item_type item) { return player.item_have[item]; }
  bool finished() const { return data1.block(spot).status == block_status::EVENT_FINISH; }

  std::unique_ptr<driver> owned_;
  driver& game = *owned_;
  data& data1 = game.data1();
  player_status& player = data1.player1;
};

}  // namespace orvanta
