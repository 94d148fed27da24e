// Finding and using things in the item box by touches.
#pragma once

#include <algorithm>

#include "menus/item_box/item_pages.h"
#include "support/playing.h"

namespace orvanta {

// With the item box open on its item list, turns to the page of a held item and taps it.
inline testing::AssertionResult pick_in_box(driver& game, item_type item) {
  constexpr int page_turn_frames = 15;
  const data& data1 = game.data1();
  game.step_until([&] { return game.can_press("btn_item_page_plus"); }, 120);
  game.step(20);  // The box bounces as it opens.
  for (int page = 0; page < box_pages; ++page) {
    const std::vector<item_type> listed = items_on_page(data1, page);
    const auto slot = std::ranges::find(listed, item);
    if (slot == listed.end()) continue;
    while (data1.item_box_page != page) {
      if (!game.press(data1.item_box_page < page ? "btn_item_page_plus" : "btn_item_page_minus")) break;
      game.step(page_turn_frames);
    }
    game.press("item" + std::to_string(slot - listed.begin()));
    game.step(15);
    if (data1.current_item == item) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << enum_name(item) << " could not be picked";
}

// As pick_in_box, and presses the use button.
inline testing::AssertionResult use_from_box(driver& game, item_type item) {
  if (const auto picked = pick_in_box(game, item); !picked) return picked;
  if (game.press("btn_use")) return testing::AssertionSuccess();
  return testing::AssertionFailure() << enum_name(item) << " cannot be used here";
}

}  // namespace orvanta
