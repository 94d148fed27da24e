/*
 * Gives each character a numbered cell on a square page, and on first use turns its coverage into
 * a distance field queued for the renderer. The field comes from two exact distance transforms,
 * one of the glyph and one of its surroundings, each run over columns and then rows. `make_room`
 * empties the page, so it belongs before a picture and not between the lookups for one: places
 * given out earlier may then go to other characters.
 */
#include "platform/text/glyph_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace orvanta {
namespace {

constexpr int side = glyph_cell::side;
constexpr int cells_across = glyph_cache::page_side / side;
// 2048 / 72 gives 28 cells across and 784 in all; with 200 kept free, the page starts afresh once
// it holds 584.
constexpr int cell_count = cells_across * cells_across;
constexpr int cells_kept_free = 200;
// More than any squared distance within a cell (at most 2 * 71 * 71 = 10082), yet finite, so that
// differences of two such heights stay numbers.
constexpr float far_away = 1e6f;

using grid = std::array<float, side * side>;

// Replaces each value on one line by the least of (value + squared distance) over the line, by walking the lower
// envelope of the parabolas that stand on its points.
void spread_along(float* line, int stride) {
  std::array<float, side> height;
  std::array<int, side> apex{};
  std::array<float, side + 1> begins;
  for (int i = 0; i < side; ++i) height[i] = line[i * stride];

  // Where the parabolas standing on a and b meet; the one further right is the lower from there
  // on.
  const auto crossing = [&](int a, int b) { return (height[a] - height[b] + a * a - b * b) / (2.0f * (a - b)); };
  int last = 0;
  // No crossing lies at or before this, so the search below stops at the first parabola.
  begins[0] = -INFINITY;
  for (int i = 1; i < side; ++i) {
    while (crossing(i, apex[last]) <= begins[last]) --last;
    begins[last + 1] = crossing(i, apex[last]);
    apex[++last] = i;
  }
  for (int i = 0, k = 0; i < side; ++i) {
    while (k < last && begins[k + 1] < i) ++k;
    // Reads from the copy in `height`, as the line is being overwritten.
    line[i * stride] = height[apex[k]] + (i - apex[k]) * (i - apex[k]);
  }
}

// The squared distance of each pixel from what is covered. A partly covered pixel tells how far off the edge is.
grid squared_distances(const std::vector<std::uint8_t>& coverage, bool inverted) {
  grid squares;
  for (std::size_t i = 0; i < squares.size(); ++i) {
    const float covered = (inverted ? 255 - coverage[i] : coverage[i]) / 255.0f;
    const float gap = std::max(0.0f, 0.5f - covered);
    // A quarter covered gives a gap of 0.25 and a square of 0.0625; from half covered upwards it
    // is 0.
    squares[i] = covered == 0 ? far_away : gap * gap;
  }
  for (int x = 0; x < side; ++x) spread_along(&squares[x], side);
  for (int y = 0; y < side; ++y) spread_along(&squares[y * side], 1);
  return squares;
}

std::vector<std::uint8_t> distance_field(std::vector<std::uint8_t> cell) {
  const grid outside = squared_distances(cell, false);
  const grid inside = squared_distances(cell, true);
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const float distance = std::sqrt(outside[i]) - std::sqrt(inside[i]);
    // Four pixels outside gives 0.75 - 4 / 16 = 0.5, stored as 128; four pixels inside reaches 1,
    // stored as 255.
    const float level = glyph_cache::edge_level - distance / glyph_cache::distance_range;
    cell[i] = static_cast<std::uint8_t>(std::clamp(level, 0.0f, 1.0f) * 255 + 0.5f);
  }
  return cell;
}

}  // namespace

void glyph_cache::make_room() {
  if (std::ssize(cells_) < cell_count - cells_kept_free) return;
  cells_.clear();
  // Cells still queued would be copied over places that are about to be reused.
  fresh_.clear();
}

std::optional<rect> glyph_cache::cell_of(char32_t code) {
  if (std::ssize(cells_) == cell_count && !cells_.contains(code)) return std::nullopt;
  // The count before insertion is the next free cell. Cell 30 lies in column 2 of row 1, at x 144
  // and y 72.
  const auto [entry, is_new] = cells_.try_emplace(code, static_cast<int>(cells_.size()));
  const int x = entry->second % cells_across * side;
  const int y = entry->second / cells_across * side;
  if (is_new) fresh_.push_back({x, y, distance_field(fonts_.rasterise(code))});
  // Rows count downwards on the page, so the low corner takes the cell's bottom edge.
  return rect{vec2{x, y + side} / float{page_side}, vec2{x + side, y} / float{page_side}};
}

std::vector<glyph_cache::fresh_cell> glyph_cache::take_fresh() {
  return std::exchange(fresh_, {});
}

}  // namespace orvanta
