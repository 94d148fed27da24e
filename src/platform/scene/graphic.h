// The components that are drawn, and the mask that clips them.
#pragma once

#include "platform/base/colour.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace orvanta {

class draw_list;
struct placement;

class graphic : public component {
 public:
  explicit graphic(object& owner) : component(owner) { owner.graphic_ = this; }

  colour tint = colours::white;

  // Not called while the component is disabled, which is how a graphic blinks without hiding its object.
  virtual void draw(draw_list& list, const placement& place) const = 0;
};

enum class material { plain, grey, white_flash };

enum class image_fit {
  native,   // At the sprite's own size, standing on the sprite's own pivot.
  stretch,  // Over the object's rectangle, keeping the sprite's nine-slice borders.
  contain,  // As large as fits in the object's rectangle without distortion.
};

// A sprite, in the world and in the interface alike.
class image : public graphic {
 public:
  using graphic::graphic;

  const sprite* picture = nullptr;  // Null draws nothing.
  image_fit fit = image_fit::native;
  material finish = material::plain;

  // Where the picture lies in the object's space.
  rect bounds() const;
  void draw(draw_list& list, const placement& place) const override;
};

// The object's rectangle in one flat colour.
class fill : public graphic {
 public:
  using graphic::graphic;

  void draw(draw_list& list, const placement& place) const override;
};

enum class mask_shape { rectangle, ellipse, hole };

// While enabled, confines the drawing and the touches of the object's subtree to a shape that fills its rectangle.
// A hole keeps what is outside the ellipse.
class mask : public component {
 public:
  mask(object& owner, mask_shape outline) : component(owner), shape(outline) { owner.mask_ = this; }

  mask_shape shape;
};

}  // namespace orvanta
