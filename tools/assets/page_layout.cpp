/*
 * Groups pictures into texture pages and paints those pages. lay_out_pages settles positions from
 * sizes alone and paint_page copies the pixels afterwards, so both must be given the same pictures
 * in the same order.
 */
#include "assets/page_layout.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace orvanta {
namespace {

constexpr int page_side = 1024;
constexpr int margin = 2;

// Positions the cells when they all fit on one page.
bool pack(std::vector<stbrp_rect>& cells) {
  std::vector<stbrp_node> skyline(page_side);
  stbrp_context context;
  stbrp_init_target(&context, page_side, page_side, skyline.data(), page_side);
  return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
}

// Takes as many cells off the front as one page holds. Packing afresh for each newcomer is tighter than filling gaps.
page_layout fill_page(std::span<const stbrp_rect>& waiting) {
  std::vector<stbrp_rect> cells;
  while (!waiting.empty()) {
    std::vector<stbrp_rect> attempt = cells;
    attempt.push_back(waiting.front());
    // The trial is a copy, so when the newcomer does not fit, the cells keep their positions from
    // the last success.
    if (!pack(attempt)) break;
    cells = std::move(attempt);
    waiting = waiting.subspan(1);
  }
  page_layout page{page_side, page_side, margin};
  for (const stbrp_rect& cell : cells) page.placements.push_back({cell.id, cell.x + margin, cell.y + margin});
  return page;
}

}  // namespace

std::vector<page_layout> lay_out_pages(std::span<const bitmap> pictures, bool packed) {
  std::vector<page_layout> pages;
  std::vector<stbrp_rect> cells;
  for (int index = 0; index < std::ssize(pictures); ++index) {
    const bitmap& picture = pictures[index];
    // The margin counts on both sides: a 100 by 50 picture takes a 104 by 54 cell, and a packed
    // picture can have sides of at most 1020.
    const stbrp_rect cell{.id = index, .w = picture.width + 2 * margin, .h = picture.height + 2 * margin};
    if (packed && std::max(cell.w, cell.h) <= page_side) {
      cells.push_back(cell);
    } else {
      pages.push_back({picture.width, picture.height, 0, {{index, 0, 0}}});
    }
  }
  // Each call moves waiting forward. The loop ends only because every cell here fits an empty
  // page, so at least one is taken each time.
  for (std::span<const stbrp_rect> waiting = cells; !waiting.empty();) pages.push_back(fill_page(waiting));
  return pages;
}

bitmap paint_page(const page_layout& page, std::span<const bitmap> pictures) {
  bitmap canvas(page.width, page.height);
  for (const placement& place : page.placements) {
    const bitmap& picture = pictures[place.picture];
    for (int y = -page.margin; y < picture.height + page.margin; ++y) {
      for (int x = -page.margin; x < picture.width + page.margin; ++x) {
        // Clamping repeats the edge: with margin 2, columns -2 and -1 both take column 0.
        canvas.at(place.x + x, place.y + y) =
            picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
      }
    }
  }
  return canvas;
}

}  // namespace orvanta
