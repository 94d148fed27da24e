// Runs a game in a window: sixty frames a second on any display, and nothing at all while it has no focus.
#pragma once

#include <chrono>

#include "platform/scene/input_frame.h"

namespace orvanta {

class logger;
class stage;
class window;

class application {
 public:
  virtual ~application() = default;

  virtual stage& world() = 0;
  virtual void run_frame(const input_frame& input) = 0;
  virtual void set_focus(bool focused) = 0;
};

// Shares real time out into frames.
class frame_pacer {
 public:
  using clock = std::chrono::steady_clock;

  explicit frame_pacer(clock::time_point start) : next_(start) {}

  // Slow drawing is made up for with extra frames, but a long stall is not raced through.
  int frames_due(clock::time_point now);
  clock::time_point next_frame() const;

 private:
  clock::time_point next_;
};

// Returns when the window is closed or the program is told to stop, either of which the game sees as losing focus.
void run_in_window(window& screen, application& game, logger& log);

}  // namespace orvanta
