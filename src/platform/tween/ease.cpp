/*
 * Maps linear progress to eased progress, one formula per curve, with the ends pinned to exactly 0
 * and 1.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace orvanta {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Backs away before it goes forward: it falls to about -0.1 near t = 0.42, so callers must cope
// with values outside 0..1.
float in_back(float t) {
  constexpr float overshoot = 1.70158f;
  return t * t * ((overshoot + 1) * t - overshoot);
}

// A fall and three ever smaller bounces, each a parabola about its peak.
float out_bounce(float t) {
  // In these units the arcs meet at height 1, where x is 1, 2 and 2.5, and the last ends at 2.75.
  // Halfway, x is 1.375 and the result 0.765625.
  const float x = t * 2.75f;
  const auto arc = [x](float peak_at, float peak) { return (x - peak_at) * (x - peak_at) + peak; };
  if (x < 1) return arc(0, 0);
  if (x < 2) return arc(1.5f, 0.75f);
  if (x < 2.5f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace

float eased(ease curve, float t) {
  // Some formulas miss the ends slightly, such as out_elastic at 1, so the ends are answered here.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (curve) {
    case ease::linear: break;
    case ease::in_sine: return 1 - std::cos(t * pi / 2);
    case ease::out_sine: return std::sin(t * pi / 2);
    case ease::in_out_sine: return (1 - std::cos(t * pi)) / 2;
    case ease::out_quad: return 1 - left * left;
    case ease::in_cubic: return t * t * t;
    case ease::out_cubic: return 1 - left * left * left;
    case ease::out_quint: return 1 - std::pow(left, 5.0f);
    case ease::out_circ: return std::sqrt(1 - left * left);
    case ease::in_back: return in_back(t);
    case ease::out_back: return 1 - in_back(left);
    case ease::out_elastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3f);
    case ease::out_bounce: return out_bounce(t);
  }
  return t;
}

}  // namespace orvanta
