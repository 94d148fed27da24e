// A seasoned game on the world map, which must end without an error or a missing picture.
#pragma once

#include <gmock/gmock.h>

#include "platform/store/memory_save_store.h"
#include "support/playing.h"

namespace orvanta {

class menu_test : public testing::Test {
 protected:
  void SetUp() override { start(seasoned_game(options())); }
  void TearDown() override { EXPECT_THAT(take_faults(*game), testing::IsEmpty()); }

  driver_options options(screen_size screen = {640, 1136}) {
    driver_options chosen;
    chosen.store = &store;
    chosen.screen = screen;
    return chosen;
  }

  void start(std::unique_ptr<driver> fresh) {
    game = std::move(fresh);
    ASSERT_TRUE(reach_map(*game));
    game->step(60);
  }

  data& data1() { return game->data1(); }
  player_status& player() { return data1().player1; }
  object& part(std::string_view name) { return *game->played().stage1.find_object(name); }

  // Presses the button, and waits until whatever it opens has come to rest.
  void go(std::string_view name) {
    ASSERT_TRUE(press_when_ready(*game, name));
    game->step(70);
  }

  vec2 place_of(std::string_view name) { return part(name).world_position(); }

  // Drags a list until its end, and lets it spring back.
  void scroll_to_end() {
    for (int drags = 0; drags < 16; ++drags) game->drag({0, -200}, {0, 300}, 14);
    game->step(90);
  }

  void give(item_type item, int count = 1) {
    player().item_have[item] = count;
    player().treasure[item] = data1().item_p[item].treasure_lv;
  }

  // Also finds a placeholder or a tag that was left in a text.
  void expect_texts_fit() {
    for (const shown_text& shown : game->texts()) {
      EXPECT_FALSE(shown.overflow) << shown.text;
      EXPECT_THAT(shown.text, testing::Not(testing::ContainsRegex("ITEM_|\\[|//|\\{")));
    }
  }

  memory_save_store store;
  std::unique_ptr<driver> game;
};

}  // namespace orvanta
