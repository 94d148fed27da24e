// Colours as red, green, blue and alpha in 0..1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvanta {

struct colour {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  // An opaque colour from 0xRRGGBB.
  static constexpr colour rgb(std::uint32_t code) {
    return {(code >> 16 & 0xFF) / 255.0f, (code >> 8 & 0xFF) / 255.0f, (code & 0xFF) / 255.0f, 1};
  }
  static colour from_hsv(float hue, float saturation, float value);

  // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a plain name such as "red".
  static std::optional<colour> parse(std::string_view code);

  constexpr colour with_alpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const colour&) const = default;
};

namespace colours {
inline constexpr colour clear{0, 0, 0, 0};
inline constexpr colour black{0, 0, 0, 1};
inline constexpr colour grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr colour white{1, 1, 1, 1};
inline constexpr colour red{1, 0, 0, 1};
inline constexpr colour green{0, 1, 0, 1};
inline constexpr colour blue{0, 0, 1, 1};
inline constexpr colour yellow{1, 0.92f, 0.016f, 1};
}  // namespace colours

}  // namespace orvanta
