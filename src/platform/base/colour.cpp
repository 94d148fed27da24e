/*
 * Makes colours from hue, saturation and value, or from text. `parse` hands a code that starts
 * with # to `parse_hex` and looks up others by their exact name; either way an unreadable code
 * gives nothing.
 */
#include "platform/base/colour.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace orvanta {
namespace {

constexpr std::pair<std::string_view, colour> named_colours[] = {
    {"clear", colours::clear}, {"black", colours::black},   {"grey", colours::grey},
    {"white", colours::white}, {"red", colours::red},       {"green", colours::green},
    {"blue", colours::blue},   {"yellow", colours::yellow}, {"orange", colour::rgb(0xFFA500)},
};

std::optional<colour> parse_hex(std::string_view digits) {
  // From six digits on, each channel takes two. Lengths 3, 4, 6 and 8 pass, while 5 and 7 fail the
  // next test.
  const std::size_t width = digits.size() >= 6 ? 2 : 1;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;

  std::array<float, 4> channels{0, 0, 0, 1};
  for (std::size_t i = 0; i < digits.size() / width; ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    channels[i] = value / (width == 2 ? 255.0f : 15.0f);
  }
  return colour{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

colour colour::from_hsv(float hue, float saturation, float value) {
  // Hue counts whole turns. At 1/3, with the rest at 1, k is 1 for red, 5 for green and 3 for
  // blue, which gives 0, 1, 0: pure green.
  const auto channel = [&](float offset) {
    const float k = std::fmod(offset + hue * 6, 6.0f);
    return value * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f));
  };
  return {channel(5), channel(3), channel(1), 1};
}

std::optional<colour> colour::parse(std::string_view code) {
  if (code.starts_with('#')) return parse_hex(code.substr(1));
  for (const auto& [name, value] : named_colours) {
    if (name == code) return value;
  }
  return std::nullopt;
}

}  // namespace orvanta
