/*
 * Flattens the shown part of the tree into a list in drawing order. Each object gets a copy of its
 * parent's placement and adds its own transform, alpha, sorting and clip, so siblings do not
 * affect each other.
 */
#include "platform/scene/placement.h"

#include <algorithm>
#include <tuple>

namespace orvanta {
namespace {

// Rectangles within rectangles intersect; otherwise the inner mask alone applies.
void apply_mask(placement& place, const object& masker, const affine& transform) {
  const mask* cover = masker.own_mask();
  if (!cover || !cover->enabled()) return;
  clip_region region{transform.bounds(masker.local_rect()), cover->shape};
  if (place.clip && place.clip->shape == mask_shape::rectangle && region.shape == mask_shape::rectangle) {
    const rect& outer = place.clip->area;
    for (int axis : {0, 1}) {
      region.area.low[axis] = std::max(region.area.low[axis], outer.low[axis]);
      // Keeps high from falling below low: 0 to 10 within 20 to 30 becomes the empty range 20 to
      // 20.
      region.area.high[axis] = std::max(region.area.low[axis], std::min(region.area.high[axis], outer.high[axis]));
    }
  }
  place.clip = region;
}

void collect(object& node, placement place, float z, std::vector<placement>& out) {
  affine local = node.local_transform();
  local.origin += node.jolt;
  place.target = &node;
  place.transform = place.transform * local;
  place.alpha *= std::clamp(node.group_alpha, 0.0f, 1.0f);
  place.dimmed |= node.dimmed;
  z += node.position.z;
  if (node.own_sorting()) {
    place.sorted = *node.own_sorting();
    // Depth changes only with a sorting. Under a sorted parent at z 1, a child at z 5 has depth 6
    // with its own sorting and 1 without.
    place.depth = z;
  }
  if (const object* masker = node.clipped_by.get(); masker && masker->shown()) {
    apply_mask(place, *masker, masker->world_transform());
  }
  apply_mask(place, node, place.transform);

  if (node.look() || node.touch()) out.push_back(place);
  for (const auto& child : node.children()) {
    if (child->shown() && child->alive()) collect(*child, place, z, out);
  }
}

}  // namespace

bool clip_region::keeps(vec2 point) const {
  if (shape == mask_shape::rectangle) return area.contains(point);
  const vec2 half = area.size() * 0.5f;
  // An empty area has no inside, so an ellipse then keeps nothing and the inverse shape
  // everything.
  const bool inside = half.x > 0 && half.y > 0 && magnitude((point - area.centre()) / half) <= 1;
  return inside == (shape == mask_shape::ellipse);
}

void arrange(object& root, std::vector<placement>& out) {
  out.clear();
  collect(root, {}, 0, out);
  // Stable, so that equal keys keep the walk's order of parents before children.
  std::ranges::stable_sort(out, {}, [](const placement& each) {
    return std::tuple{each.sorted.layer, each.sorted.order, -each.depth};
  });
}

}  // namespace orvanta
