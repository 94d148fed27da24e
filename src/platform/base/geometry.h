// Vectors and rectangles in world units: x grows to the right, y upwards, angles anticlockwise in degrees.
#pragma once

#include <cmath>
#include <numbers>

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace orvanta {

using vec2 = glm::vec2;
using vec3 = glm::vec3;

constexpr float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float degrees(float radians) {
  return radians * 180 / std::numbers::pi_v<float>;
}

inline float magnitude(vec2 v) {
  return std::hypot(v.x, v.y);
}

// The unit vector that points along an angle.
inline vec3 direction(float angle) {
  return {std::cos(radians(angle)), std::sin(radians(angle)), 0};
}

struct rect {
  vec2 low{0};
  vec2 high{0};

  vec2 size() const { return high - low; }
  vec2 centre() const { return (low + high) * 0.5f; }
  bool contains(vec2 p) const { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; }
  bool overlaps(const rect& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
  }
};

// A plane transform, kept as the images of the two axes and of the origin.
struct affine {
  vec2 x_axis{1, 0};
  vec2 y_axis{0, 1};
  vec2 origin{0};

  vec2 turn(vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  vec2 apply(vec2 p) const { return turn(p) + origin; }
  float determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }

  // The point that `apply` takes to p. A transform that has collapsed answers the origin.
  vec2 unapply(vec2 p) const {
    const float d = determinant();
    if (d == 0) return vec2{0};
    const vec2 v = p - origin;
    return vec2{v.x * y_axis.y - v.y * y_axis.x, v.y * x_axis.x - v.x * x_axis.y} / d;
  }

  // The upright rectangle around the image of r.
  rect bounds(const rect& r) const {
    const vec2 half = r.size() * 0.5f;
    const vec2 reach{std::abs(x_axis.x * half.x) + std::abs(y_axis.x * half.y),
                     std::abs(x_axis.y * half.x) + std::abs(y_axis.y * half.y)};
    const vec2 centre = apply(r.centre());
    return {centre - reach, centre + reach};
  }

  affine operator*(const affine& inner) const { return {turn(inner.x_axis), turn(inner.y_axis), apply(inner.origin)}; }
};

}  // namespace orvanta
