/*
 * Fits the view to the screen's aspect: one half size stays fixed, the other follows the shape.
 */
#include "flow/main/camera_fit.h"

#include <algorithm>

namespace orvanta {
namespace {

constexpr vec2 least_half_size{320, 568};
constexpr float tall_from = 1.78f;
constexpr float margin_per_aspect = 200;
constexpr float widest_margin = 80;

}  // namespace

camera fit_camera(int pixel_width, int pixel_height) {
  const float aspect = static_cast<float>(pixel_height) / pixel_width;
  if (aspect < tall_from) return {{least_half_size.y / aspect, least_half_size.y}, 0};
  // 1080 by 2340 pixels give an aspect of about 2.17, half sizes of 320 and 693, and a margin of
  // about 77.
  return {{least_half_size.x, least_half_size.x * aspect},
          std::min((aspect - tall_from) * margin_per_aspect, widest_margin)};
}

}  // namespace orvanta
