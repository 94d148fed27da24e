// One picture of a stage as quads, in the few batches that the renderer draws. It needs no window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene/placement.h"
#include "platform/text/glyph_cache.h"

namespace orvanta {

// How the one shader treats a quad.
enum class shading : std::uint8_t { plain, grey, white_flash, fill, glyph };

struct draw_vertex {
  vec2 position;
  vec2 uv;
  std::array<std::uint8_t, 4> tint;
  shading mode;
  std::uint8_t clip_shape;  // 0 for none, else 1 + its mask_shape.
  std::uint16_t padding = 0;
  vec2 glyph_edge;  // The stored distance at which the edge lies, and how fast it changes per screen pixel.
  vec2 clip_centre;
  vec2 clip_half_size;
};

// The quads of one draw call, which all show the same page or none.
struct draw_batch {
  // Vertices are numbered in 16 bits.
  static constexpr std::size_t max_quads = 8192;

  const sheet_page* page = nullptr;
  std::vector<draw_vertex> vertices;
  std::vector<rect> covered;  // By each quad, in the world.

  bool overlaps(const rect& area) const;
};

class draw_list {
 public:
  explicit draw_list(font_set& fonts) : glyphs(fonts) {}

  glyph_cache glyphs;

  void build(stage& world, float pixels_per_unit);

  const rect& view() const { return view_; }
  float pixels_per_unit() const { return pixels_per_unit_; }
  const std::vector<draw_batch>& batches() const { return batches_; }

  // For graphics; areas and points are in the placed object's space.
  void add_picture(const placement& place, const rect& area, const sheet_page& page, const rect& uv, colour tint,
                   material finish);
  void add_fill(const placement& place, const rect& area, colour tint);
  void add_glyph(const placement& place, char32_t code, vec2 pen, float size, float outline, colour tint);

 private:
  bool can_be_seen(const placement& place, const rect& area, colour tint) const;
  draw_batch& batch_for(const sheet_page* page, const rect& area);
  void add_quad(const placement& place, const rect& area, const rect& uv, colour tint, shading mode,
                const sheet_page* page, vec2 glyph_edge = vec2{0});

  rect view_;
  float pixels_per_unit_ = 1;
  std::vector<placement> arranged_;
  std::vector<draw_batch> batches_;
};

}  // namespace orvanta
