/*
 * Turns the stage into batches of textured quads, back to front. `build` arranges the scene and
 * lets each enabled graphic draw itself, which calls back into the `add_` methods. These drop what
 * cannot be seen and pass the rest to `add_quad`, which picks a batch and writes four vertices.
 * Batches are drawn in list order, so a quad may join an earlier one only if nothing in between
 * overlaps it.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <ranges>

#include "platform/scene/stage.h"

namespace orvanta {
namespace {

// In cell pixels; a wider outline would run into the edge of the cell.
constexpr float widest_outline = 9.6f;

std::uint8_t to_byte(float channel) {
  // Adding a half rounds to the nearest step: 0.5 gives 128 and 1 gives 255.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

bool is_blank(char32_t code) {
  return code <= ' ' || code == U'\u00A0' || code == U'\u3000';
}

}  // namespace

bool draw_batch::overlaps(const rect& area) const {
  // Neighbours that only touch, as the blocks of a field do, may be drawn in either order.
  constexpr vec2 hairline{0.05f};
  // Shrinks the area on each side: a quad that starts at 10, where its neighbour ends, is tested
  // from 10.05 and does not count as overlapping.
  const rect inner{area.low + hairline, area.high - hairline};
  return std::ranges::any_of(covered, [&](const rect& each) { return each.overlaps(inner); });
}

void draw_list::build(stage& world, float pixels_per_unit) {
  // The view and scale are set before anything draws, because culling and glyph sharpness read
  // them.
  view_ = world.view.view();
  pixels_per_unit_ = pixels_per_unit;
  batches_.clear();
  glyphs.make_room();

  arrange(world.root(), arranged_);
  for (const placement& place : arranged_) {
    const graphic* look = place.target->look();
    if (look && look->enabled()) look->draw(*this, place);
  }
}

void draw_list::add_picture(const placement& place, const rect& area, const sheet_page& page, const rect& uv,
                            colour tint, material finish) {
  // Indexed by the value of `material`, so the order must follow that enum.
  constexpr shading by_material[] = {shading::plain, shading::grey, shading::white_flash};
  if (can_be_seen(place, area, tint)) add_quad(place, area, uv, tint, by_material[static_cast<int>(finish)], &page);
}

void draw_list::add_fill(const placement& place, const rect& area, colour tint) {
  if (can_be_seen(place, area, tint)) add_quad(place, area, {}, tint, shading::fill, nullptr);
}

void draw_list::add_glyph(const placement& place, char32_t code, vec2 pen, float size, float outline, colour tint) {
  // World units per cell pixel: text at twice the cell's font size gives 2.
  const float unit = size / glyph_cell::font_size;
  const vec2 low = pen - vec2{glyph_cell::pen_x, glyph_cell::side - glyph_cell::baseline} * unit;
  const rect area{low, low + vec2{glyph_cell::side * unit}};
  if (is_blank(code) || !can_be_seen(place, area, tint)) return;
  const std::optional<rect> cell = glyphs.cell_of(code);
  if (!cell) return;

  // The root of the determinant is the mean scale of the transform: doubling both sides gives 4,
  // and so 2. A mirrored transform has a negative determinant, hence the absolute value.
  const float screen_pixels_per_cell_pixel =
      unit * std::sqrt(std::abs(place.transform.determinant())) * pixels_per_unit_;
  // The outline is converted to cell pixels, so a width of 4 at a unit of 2 is 2. It then lowers
  // the distance level at which the glyph ends, which makes the shape wider.
  const float edge = glyph_cache::edge_level - std::min(outline / unit, widest_outline) / glyph_cache::distance_range;
  add_quad(place, area, *cell, tint, shading::glyph, &glyphs.page,
           {edge, screen_pixels_per_cell_pixel * glyph_cache::distance_range});
}

bool draw_list::can_be_seen(const placement& place, const rect& area, colour tint) const {
  if (to_byte(tint.a * place.alpha) == 0) return false;
  const rect bounds = place.transform.bounds(area);
  // A hole shows what lies outside its area, so being outside cannot rule a quad out.
  const bool confined = place.clip && place.clip->shape != mask_shape::hole;
  return bounds.overlaps(view_) && (!confined || bounds.overlaps(place.clip->area));
}

// A quad goes back to the last batch of its page, unless that would put it beneath something it should cover.
draw_batch& draw_list::batch_for(const sheet_page* page, const rect& area) {
  for (draw_batch& batch : batches_ | std::views::reverse) {
    // Tested before the overlap, since a quad added to this batch is drawn after those already in
    // it. A quad or a batch without a page fits with any page.
    if ((!page || !batch.page || batch.page == page) && batch.covered.size() < draw_batch::max_quads) return batch;
    if (batch.overlaps(area)) break;
  }
  return batches_.emplace_back();
}

void draw_list::add_quad(const placement& place, const rect& area, const rect& uv, colour tint, shading mode,
                         const sheet_page* page, vec2 glyph_edge) {
  draw_vertex vertex{.tint = {to_byte(tint.r), to_byte(tint.g), to_byte(tint.b), to_byte(tint.a * place.alpha)},
                     .mode = mode,
                     .glyph_edge = glyph_edge};
  if (place.clip) {
    // The shape is written one higher than its enumerator; a quad without a clip keeps the
    // vertex's default.
    vertex.clip_shape = static_cast<std::uint8_t>(1 + static_cast<int>(place.clip->shape));
    vertex.clip_centre = place.clip->area.centre();
    vertex.clip_half_size = place.clip->area.size() * 0.5f;
  }
  const rect bounds = place.transform.bounds(area);
  draw_batch& batch = batch_for(page, bounds);
  // A batch that held only fills takes the page of the first picture or glyph to join it. A fill
  // leaves the page as it is.
  if (page) batch.page = page;
  batch.covered.push_back(bounds);
  for (const vec2 corner : {vec2{0, 0}, vec2{1, 0}, vec2{1, 1}, vec2{0, 1}}) {
    // Exact at the corners, so that the pieces of a nine-slice meet without a crack.
    vertex.position = place.transform.apply(area.low * (vec2{1} - corner) + area.high * corner);
    vertex.uv = uv.low + uv.size() * corner;
    batch.vertices.push_back(vertex);
  }
}

}  // namespace orvanta
