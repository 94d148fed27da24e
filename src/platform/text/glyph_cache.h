// One page of the characters in use. Each is kept as its distance from its own edge, so a single cell draws it sharply
// at every size and with any outline.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/render/sprite.h"
#include "platform/text/font_set.h"

namespace orvanta {

class glyph_cache {
 public:
  static constexpr int page_side = 2048;
  // A stored value is `edge_level` on the edge and falls by 1 over `distance_range` cell pixels outwards.
  static constexpr float edge_level = 0.75f;
  static constexpr float distance_range = 16;

  struct fresh_cell {
    int x = 0;
    int y = 0;
    std::vector<std::uint8_t> distances;
  };

  explicit glyph_cache(font_set& fonts) : fonts_(fonts) {}

  // Stands for the glyphs among the sheets' pages; it has no file.
  const sheet_page page;

  // Call before each picture is put together: a page that is nearly full starts afresh.
  void make_room();

  // The character's place on the page; nothing if the page is full.
  std::optional<rect> cell_of(char32_t code);

  // The cells drawn since the last call, for the renderer to copy.
  std::vector<fresh_cell> take_fresh();

 private:
  font_set& fonts_;
  std::unordered_map<char32_t, int> cells_;
  std::vector<fresh_cell> fresh_;
};

}  // namespace orvanta
