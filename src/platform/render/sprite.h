// A named picture on a page of a sheet. Sprites live as long as the asset store; their pixels come and go with use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace orvanta {

struct sheet_page {
  std::string file;
  vec2 pixels{0};
  bool mipmaps = false;
};

// The widths of the edges that keep their size when a sprite is stretched.
struct slice_borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct sprite {
  std::string name;
  const sheet_page* page = nullptr;
  rect uv;        // `low` belongs to the picture's lower left corner.
  vec2 size{0};   // In world units.
  vec2 pivot{0};  // From the lower left corner, in world units.
  slice_borders slice;
};

struct sprite_sheet {
  std::vector<sheet_page> pages;
  std::vector<sprite> sprites;  // Sorted by name.

  const sprite* find(std::string_view name) const;
};

}  // namespace orvanta
