/*
 * Turns an object's picture or flat fill into quads on the draw list, in the object's own space.
 * An image settles its rectangle through bounds and goes out as one quad, or as up to nine when
 * stretched. Dimming works on copies of the tint and finish, so drawing leaves the component as it
 * was.
 */
#include "platform/scene/graphic.h"

#include <algorithm>
#include <array>

#include "platform/render/draw_list.h"
#include "platform/scene/placement.h"

namespace orvanta {
namespace {

constexpr float dimmed_brightness = 0.68f;

// The four grid lines of a nine-slice along one axis, in the object's space and on the page.
struct slice_lines {
  std::array<float, 4> at;
  std::array<float, 4> uv;
};

// Borders that do not fit shrink together: 30 and 30 over a length of 40 are scaled by 2/3 to 20
// each, which leaves no middle. The lines on the page are not scaled, so a squeezed border still
// shows all its pixels.
slice_lines slice_axis(const sprite& picture, const rect& area, int axis, float near, float far) {
  const float length = area.size()[axis];
  const float squeeze = near + far > length ? length / (near + far) : 1;
  const float uv_per_unit = picture.uv.size()[axis] / picture.size[axis];
  const float low = picture.uv.low[axis];
  const float high = picture.uv.high[axis];
  return {{area.low[axis], area.low[axis] + near * squeeze, area.high[axis] - far * squeeze, area.high[axis]},
          {low, low + near * uv_per_unit, high - far * uv_per_unit, high}};
}

}  // namespace

rect image::bounds() const {
  if (!picture) return {};
  switch (fit) {
    case image_fit::native: return {-picture->pivot, picture->size - picture->pivot};
    case image_fit::stretch: return self.local_rect();
    case image_fit::contain: break;
  }
  const vec2 room = self.size / picture->size;
  // A 200 by 200 sprite in a 100 by 50 object has room (0.5, 0.25). The smaller gives a half size
  // of 25, so a 50 by 50 picture.
  const vec2 half = picture->size * std::min(room.x, room.y) * 0.5f;
  const vec2 centre = self.local_rect().centre();
  return {centre - half, centre + half};
}

void image::draw(draw_list& list, const placement& place) const {
  if (!picture) return;
  colour shade = tint;
  material look = finish;
  if (place.dimmed) {
    shade = {tint.r * dimmed_brightness, tint.g * dimmed_brightness, tint.b * dimmed_brightness, tint.a};
    look = material::grey;
  }
  const rect area = bounds();
  if (fit != image_fit::stretch) return list.add_picture(place, area, *picture->page, picture->uv, shade, look);

  const slice_lines x = slice_axis(*picture, area, 0, picture->slice.left, picture->slice.right);
  const slice_lines y = slice_axis(*picture, area, 1, picture->slice.bottom, picture->slice.top);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const rect piece{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
      // A border of 0 makes an empty strip, so a sprite without borders comes down to its middle
      // piece.
      if (piece.size().x <= 0 || piece.size().y <= 0) continue;
      const rect uv{{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}};
      list.add_picture(place, piece, *picture->page, uv, shade, look);
    }
  }
}

void fill::draw(draw_list& list, const placement& place) const {
  list.add_fill(place, self.local_rect(), tint);
}

}  // namespace orvanta
