// Breaks rich text into lines and places its characters in a box.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/text/markup.h"

namespace orvanta {

class font_set;

enum class text_align { left, centre, right };
enum class text_valign { top, middle, bottom };

struct text_style {
  float size = 28;
  float line_spacing = 1.4f;  // The height of a line, in sizes of its largest character.
  text_align align = text_align::centre;
  text_valign valign = text_valign::middle;
  bool wrap = true;
  bool shrink = false;  // Text that does not fit its box is set smaller, down to two thirds.

  bool operator==(const text_style&) const = default;
};

struct placed_character {
  char32_t code = 0;
  std::optional<colour> tint;
  float size = 0;
  float advance = 0;
  vec2 pen{0};  // The left end of the character's baseline.

  vec2 centre() const;
};

struct text_layout {
  std::vector<placed_character> characters;  // Line breaks included.
  vec2 extent{0};
  bool overflow = false;
};

// A box without width or height sets no limit that way, and the text is aligned on its edge.
text_layout lay_out_text(std::string_view markup, const text_style& style, const rect& box, font_set& fonts);

}  // namespace orvanta
