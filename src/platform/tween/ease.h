// The easing curves.
#pragma once

namespace orvanta {

enum class ease {
  linear,
  in_sine,
  out_sine,
  in_out_sine,
  out_quad,
  in_cubic,
  out_cubic,
  out_quint,
  out_circ,
  in_back,
  out_back,
  out_elastic,
  out_bounce,
};

// Takes 0 to 0 and 1 to 1.
float eased(ease curve, float t);

}  // namespace orvanta
