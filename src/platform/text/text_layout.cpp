/*
 * Places parsed characters in a box: measure each one, cut the row into lines, set the lines
 * downwards from y 0, then shift the whole block to its vertical position. If the result overflows
 * and the style allows shrinking, all of this is repeated at smaller scales, since line breaks may
 * fall elsewhere each time. Positions are pens on the baseline, with y growing upwards.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <span>

#include "platform/text/font_set.h"

namespace orvanta {
namespace {

// The middle of a full-width character lies this many sizes above the baseline.
constexpr float baseline_to_middle = 0.38f;
constexpr float smallest_shrink = 0.66f;
// The tries run 0.97, 0.94 and so on down to 0.67; the next step would fall below the smallest.
constexpr float shrink_step = 0.03f;
// A line or block may exceed its room by this much and still count as fitting.
constexpr float fit_slack = 0.5f;

// Closing punctuation, long-vowel marks and small kana stay with the character before them.
constexpr std::u32string_view never_first =
    U"、。，．！？）」』】〉》…‥ー〜～：；ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?):;";
constexpr std::u32string_view never_last = U"（「『【〈《(";

// Spaces never begin a line: one that runs past the end hangs there, outside the box.
bool is_space(char32_t code) {
  return code == ' ' || code == U'\u3000';
}

bool is_word_character(char32_t code) {
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

bool may_break_between(char32_t before, char32_t after) {
  if (before == U'\u00A0' || after == U'\u00A0') return false;
  // Keeps Latin words and numbers whole; "well-known" may still break at its hyphen.
  if (is_word_character(before) && is_word_character(after)) return false;
  return !is_space(after) && never_first.find(after) == never_first.npos && never_last.find(before) == never_last.npos;
}

// How many of these characters make up the next line, its line break included.
std::size_t line_length(std::span<const placed_character> rest, float limit) {
  float width = 0;
  std::size_t last_break = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i].code == '\n') return i + 1;
    if (i > 0 && may_break_between(rest[i - 1].code, rest[i].code)) last_break = i;
    width += rest[i].advance;
    // A limit of 0 means no wrapping. The first character is taken even if it is too wide, so a
    // line is never empty and the caller's loop moves on.
    if (limit <= 0 || i == 0 || width <= limit + fit_slack) continue;
    // With a limit of 100 and ideographs 40 wide, the third reaches 120 and the line ends after
    // two. A word with no break before this point is cut here.
    if (!is_space(rest[i].code)) return last_break > 0 ? last_break : i;
    while (i + 1 < rest.size() && is_space(rest[i + 1].code)) ++i;
    // A line break right after them ends this line, rather than making an empty one.
    return i + 1 < rest.size() && rest[i + 1].code == '\n' ? i + 2 : i + 1;
  }
  return rest.size();
}

text_layout lay_out_at(float scale, const std::vector<styled_character>& source, const text_style& style,
                       const rect& box, font_set& fonts) {
  text_layout layout;
  layout.characters.reserve(source.size());
  for (const styled_character& each : source) {
    // Sizes set by tags shrink along with the rest.
    const float size = each.size.value_or(style.size) * scale;
    layout.characters.push_back({each.code, each.tint, size, each.code == '\n' ? 0 : fonts.advance(each.code) * size});
  }

  const vec2 room = box.size();
  float spare_leading = 0;
  for (std::span<placed_character> rest = layout.characters; !rest.empty();) {
    const auto line = rest.first(line_length(rest, style.wrap ? room.x : 0));
    rest = rest.subspan(line.size());

    float width = 0;
    float size = 0;
    for (const placed_character& each : line) {
      width += each.advance;
      // A line break gives its height only to a line that is otherwise empty.
      if (each.code != '\n' || size == 0) size = std::max(size, each.size);
    }
    // Hanging spaces and the line break count neither for alignment nor for overflow, though the
    // characters keep their places.
    for (auto last = line.rbegin(); last != line.rend() && (last->code == '\n' || is_space(last->code)); ++last) {
      width -= last->advance;
    }
    const float height = size * style.line_spacing;
    // The alignment serves as a factor: in a room of 100, a line of 60 starts at 0, 20 or 40 for
    // 0, 1 or 2. At size 50 and spacing 1.2 the first line is 60 high, its middle at -30 and its
    // baseline 19 lower, at -49.
    vec2 pen{box.low.x + (room.x - width) * static_cast<int>(style.align) / 2,
             -layout.extent.y - height / 2 - size * baseline_to_middle};
    for (placed_character& each : line) {
      each.pen = pen;
      pen.x += each.advance;
    }
    layout.extent = {std::max(layout.extent.x, width), layout.extent.y + height};
    // Ends up as the last line's extra height, 10 in that example, which is not held against the
    // box.
    spare_leading = height - size;
  }

  // The same factor, from the top edge: 0 leaves the block there, 1 centres it, 2 sets it on the
  // bottom.
  const float top = box.high.y - (room.y - layout.extent.y) * static_cast<int>(style.valign) / 2;
  for (placed_character& each : layout.characters) each.pen.y += top;
  // A side without extent sets no limit.
  layout.overflow = (room.x > 0 && layout.extent.x > room.x + fit_slack) ||
                    (room.y > 0 && layout.extent.y - spare_leading > room.y + fit_slack);
  return layout;
}

}  // namespace

vec2 placed_character::centre() const {
  return pen + vec2{advance / 2, size * baseline_to_middle};
}

text_layout lay_out_text(std::string_view markup, const text_style& style, const rect& box, font_set& fonts) {
  const std::vector<styled_character> source = parse_markup(markup);
  text_layout layout = lay_out_at(1, source, style, box, fonts);
  for (float scale = 1 - shrink_step; style.shrink && layout.overflow && scale >= smallest_shrink;
       scale -= shrink_step) {
    // Starts again from the source, so scales do not multiply. If even the last try overflows, it
    // is returned with `overflow` set.
    layout = lay_out_at(scale, source, style, box, fonts);
  }
  return layout;
}

}  // namespace orvanta
