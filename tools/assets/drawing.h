// One sprite's SVG: the measures that it states about itself, and its pixels at a given scale.
#pragma once

#include <array>
#include <string>

#include "assets/bitmap.h"

namespace orvanta {

// All measures are in world units, from the top-left corner.
struct drawing {
  std::string name;
  std::string svg;
  std::array<double, 2> size{};
  std::array<double, 2> pivot{};
  std::array<double, 4> slice{};  // Left, top, right, bottom.
};

// Both throw std::runtime_error saying what is wrong with the SVG.
drawing parse_drawing(std::string name, std::string svg);
bitmap rasterise(const drawing& source, double pixels_per_unit);

}  // namespace orvanta
