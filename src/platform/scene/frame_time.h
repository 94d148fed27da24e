// Game time: one frame is 1/60 s on every display.
#pragma once

namespace orvanta {

inline constexpr int frames_per_second = 60;
inline constexpr float frame_seconds = 1.0f / frames_per_second;

// For screens that run in fixed steps: adds a frame's time to `backlog` and takes out the steps now due, at most two.
// Rounding never costs a frame its step, because a tap lasts only for the frame in which it is reported.
inline int take_fixed_steps(float& backlog, float elapsed = frame_seconds) {
  constexpr float slack = frame_seconds / 100;
  backlog += elapsed;
  int steps = 0;
  for (; steps < 2 && backlog > frame_seconds - slack; ++steps) backlog -= frame_seconds;
  return steps;
}

}  // namespace orvanta
