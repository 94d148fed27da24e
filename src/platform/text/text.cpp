/*
 * Keeps markup together with its laid-out form and draws the part currently shown. Layout is done
 * when first asked for and kept until the markup, style or size changes; counting, reading back
 * and drawing all go through it. Limiting the characters shown therefore moves nothing.
 */
#include "platform/text/text.h"

#include <algorithm>
#include <span>

#include "platform/render/draw_list.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"

namespace orvanta {
namespace {

constexpr float dimmed_alpha = 0.75f;

}  // namespace

void text::set(std::string_view markup) {
  // Comes before the comparison, so setting the same markup again still shows all of it.
  shown_characters_.reset();
  if (markup == markup_) return;
  markup_ = markup;
  layout_.reset();
}

const text_layout& text::layout() const {
  // Style and size are changed directly, without a call to this class, so they are compared on
  // each use. A new layout replaces the one that earlier references point to.
  if (!layout_ || laid_out_style_ != style || laid_out_size_ != self.size) {
    layout_ = lay_out_text(markup_, style, self.local_rect(), self.world().fonts);
    laid_out_style_ = style;
    laid_out_size_ = self.size;
  }
  return *layout_;
}

std::size_t text::shown_count() const {
  // A limit of -1 shows nothing, and 50 on a text of 12 characters shows 12.
  return std::clamp(shown_characters_.value_or(character_count()), 0, character_count());
}

std::string text::shown_text() const {
  std::u32string shown;
  for (const placed_character& each : std::span(layout().characters).first(shown_count())) shown += each.code;
  return encode_utf8(shown);
}

std::vector<vec2> text::glyph_centres() const {
  std::vector<vec2> centres;
  for (const placed_character& each : layout().characters) {
    if (each.code != '\n') centres.push_back(each.centre());
  }
  return centres;
}

void text::draw(draw_list& list, const placement& place) const {
  const auto shown = std::span(layout().characters).first(shown_count());
  const float alpha = tint.a * (place.dimmed ? dimmed_alpha : 1);
  // All the outlines first, so that none covers its neighbour's face.
  if (outline > 0) {
    const colour edge = outline_tint.with_alpha(outline_tint.a * alpha);
    for (const placed_character& each : shown) list.add_glyph(place, each.code, each.pen, each.size, outline, edge);
  }
  for (const placed_character& each : shown) {
    // The text's own tint is made opaque here because `alpha` already contains its alpha: 0.5
    // would otherwise be applied twice and give 0.25.
    const colour face = each.tint.value_or(tint.with_alpha(1));
    list.add_glyph(place, each.code, each.pen, each.size, 0, face.with_alpha(face.a * alpha));
  }
}

}  // namespace orvanta
