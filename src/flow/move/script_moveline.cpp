/*
 * Lays a line from a start point at an angle, stretching its body and moving its end piece to the
 * given length.
 */
#include "flow/move/script_moveline.h"

namespace orvanta {

script_moveline::script_moveline(object& owner)
    : component(owner),
      parts2(owner.find("parts2")),
      parts3(owner.find("parts3")),
      parts4(owner.find("parts4")),
      icon(owner.find("icon")) {}

void script_moveline::set_pos_all(float x, float y, float z, float angle1, float len1) {
  self.position = {x, y, z};
  self.rotation = angle1;
  length(len1);
}

void script_moveline::length(float len1) {
  parts2.position = {len1 / 2, 0, 1};
  parts4.position = {len1 / 2, 0, -1};
  // For a length of 120 the scale is 3 and the centre 60.
  parts2.scale = parts4.scale = {len1 / length1, 1};
  parts3.position = {len1, 0, 0};
  // Cancels the line's rotation, so it must follow it.
  icon.set_world_rotation(0);
}

}  // namespace orvanta
