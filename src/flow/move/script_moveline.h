// The line that grows across the map during a travel, with an upright icon at its tip.
#pragma once

#include "platform/scene/object.h"

namespace orvanta {

class script_moveline : public component {
 public:
  explicit script_moveline(object& owner);

  void set_pos_all(float x, float y, float z, float angle1, float len1);
  void length(float len1);

 private:
  static constexpr float length1 = 40;  // Of the stretched pieces, as they are drawn.

  object& parts2;  // The edge,
  object& parts3;  // the end piece
  object& parts4;  // and the core.
  object& icon;
};

}  // namespace orvanta
