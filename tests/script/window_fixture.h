// A message window alone on the screen, over the real main loop.
#pragma once

#include "flow/bare_screens.h"
#include "platform/text/text.h"
#include "script/script_message.h"

namespace orvanta {

class message_window : public bare_screens {
 protected:
  message_window() {
    launch_to_map();
    data1().replace_item_event_name();
    object& made = game->played().stage1.instantiate("prefab/pf_message");
    made.set_sorting("UI_SUBWIN", 0);
    made.position.y = data1().pos_standard_under.y + data1().pos_message_y;
    window = &made.get<script_message>();
    game->step();
    take_faults(*game);
  }

  // Opens the window; the script's first command runs in the next frame.
  void start(std::string_view script) {
    window->add_text("[OPEN:0]" + std::string(script));
    game->step();
  }

  // The labels published until the window closes, joined by blanks.
  std::string labels_to_the_end() {
    std::string seen;
    const bool ended = game->step_until([&] {
      if (!data1().messege_label.empty()) seen += (seen.empty() ? "" : " ") + std::exchange(data1().messege_label, {});
      return data1().messege_end;
    });
    return ended ? seen : seen + " (never ends)";
  }

  std::string labels_of(std::string_view script) {
    start(script);
    return labels_to_the_end();
  }

  int frames_until_label(std::string_view label) {
    int frames = 0;
    for (; data1().messege_label != label && frames < 1000; ++frames) game->step();
    return frames;
  }

  // Waits for whatever slides in to come to rest first.
  void push(std::string_view button) {
    game->step(40);
    ASSERT_TRUE(press_when_ready(*game, button));
  }

  std::string page() { return window->self.find<text>("text_message").shown_text(); }
  player_status& player() { return data1().player1; }
  int& held(item_type item) { return player().item_have[item]; }

  script_message* window = nullptr;
};

}  // namespace orvanta
