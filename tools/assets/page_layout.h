// Shares out a sheet's pictures among texture pages.
#pragma once

#include <span>
#include <vector>

#include "assets/bitmap.h"

namespace orvanta {

struct placement {
  int picture = 0;  // Index into the pictures that were laid out.
  int x = 0;
  int y = 0;
};

struct page_layout {
  int width = 0;
  int height = 0;
  int margin = 0;  // How far each picture's edge is repeated outward, so that filtering never sees a neighbour.
  std::vector<placement> placements;
};

// Packed pages are filled in the order given, so that a figure's poses tend to share one. A picture that is not
// packed, or is too large to be, has a page of exactly its size.
std::vector<page_layout> lay_out_pages(std::span<const bitmap> pictures, bool packed);

bitmap paint_page(const page_layout& page, std::span<const bitmap> pictures);

}  // namespace orvanta
