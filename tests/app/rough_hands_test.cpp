// A careless player: seeded random taps, double taps, drags, pinches, focus changes, turning hours and backend outages.
// Nothing may crash, no count may go negative, and touches must always find the way back to the world map.
//
// make test plays a short spell. The long one:
//   ORVANTA_ROUGH_FRAMES=1000000 build/sanitize/app_tests --gtest_filter='rough_hands.*'
#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

#include "support/careless_player.h"

namespace orvanta {
namespace {

constexpr int default_frames = 100'000;
constexpr int frames_between_checks = 6'000;

int frames_to_play() {
  const char* asked = std::getenv("ORVANTA_ROUGH_FRAMES");
  return asked ? std::max(1, std::atoi(asked)) : default_frames;
}

// Every count of the player record that would be nonsense below zero.
std::vector<std::string> negative_counts(const player_status& player) {
  std::vector<std::string> found;
  const auto check = [&](std::string_view what, int index, int value) {
    if (value < 0) found.push_back(fmt::format("{}[{}] = {}", what, index, value));
  };
  check("health", 0, player.health);
  check("level", 0, player.level);
  check("battle_interrupt_penalty", 0, player.battle_interrupt_penalty);
  for (int i = 0; i < enum_count<item_type>; ++i) {
    check("item_have", i, player.item_have[static_cast<std::size_t>(i)]);
    check("item_dmg", i, player.item_dmg[static_cast<std::size_t>(i)]);
    check("treasure", i, player.treasure[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < 30; ++i) check("animal", i, player.animal[static_cast<std::size_t>(i)]);
  for (int i = 0; i < enum_count<event_type>; ++i)
    check("event_clear_time", i, player.event_clear_time[static_cast<std::size_t>(i)]);
  return found;
}

// An unreachable backend is logged as an error, and so is a rumour that finds nothing to tell of, which a clock
// pushed past the hour's mist makes likely. Anything else is a fault.
std::vector<std::string> faults_but_outages(driver& game) {
  std::vector<std::string> faults = take_faults(game);
  std::erase_if(faults, [](const std::string& fault) {
    return fault.ends_with("the backend is unreachable") || fault.starts_with("ボイス作成できず");
  });
  return faults;
}

TEST(rough_hands, never_break_the_game_nor_lose_the_way_to_the_map) {
  driver_options options;
  options.seed = 3;
  const auto game = seasoned_game(options);
  ASSERT_TRUE(reach_map(*game));
  careless_player hands(*game, 20261229);
  const int frames = frames_to_play();
  int next_check = frames_between_checks;
  while (hands.frames() < frames) {
    hands.act();
    if (hands.frames() < next_check && hands.frames() < frames) continue;
    next_check = hands.frames() + frames_between_checks;
    ASSERT_THAT(negative_counts(game->data1().player1), testing::IsEmpty()) << "after " << hands.frames() << " frames";
    ASSERT_THAT(faults_but_outages(*game), testing::IsEmpty()) << "after " << hands.frames() << " frames";
    ASSERT_TRUE(hands.find_way_to_map()) << "after " << hands.frames() << " frames";
  }
  const careless_player::tally& seen = hands.seen();
  EXPECT_GT(seen.screens[gamemode::LOOK], 0);
  EXPECT_GT(seen.events, 0);
  std::string screens;
  for (const gamemode mode : enum_values<gamemode>) {
    if (seen.screens[mode] > 0) screens += fmt::format(" {} {}", enum_name(mode), seen.screens[mode]);
  }
  std::cout << fmt::format("Frames by screen:{}; events {}, battles {}, mists {}\n", screens, seen.events, seen.battles,
                           game->data1().player1.mist_count);
}

}  // namespace
}  // namespace orvanta
