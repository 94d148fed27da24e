/*
 * Keeps a short history of finger positions and a state, touch_on, that holds 0, 1 or 2 for the
 * fingers down. Each frame the history shifts by one, then the number of fingers picks one of
 * three readers, which compare the new state with the old to find a press, a drag, a pinch or a
 * release. The results stay in the shared fields for others to poll.
 */
#include "flow/main/touch_reader.h"

#include <algorithm>

#include "state/shared_fields.h"

namespace orvanta {
namespace {

// touch_cnt is 0 in the frame of the press, so a tap may last 20 frames.
constexpr int longest_tap_frames = 19;
constexpr float tap_radius = 10;
constexpr float top_speed = 40;  // World units a frame.
constexpr float glide_decay = 0.9f;
constexpr int shortest_flick_frames = 5;
constexpr int flick_span = 4;  // The release speed is the average over this many positions.
constexpr float slowest_flick = 5;
constexpr float pinch_share = 0.8f;  // How much of the change in distance becomes zoom,
constexpr float pinch_rest = 0.2f;   // and what is left.
constexpr float least_zoom = 0.44f;
constexpr float most_zoom = 2.2f;

vec3 drag_speed(vec2 movement) {
  const float length = magnitude(movement);
  // Shortens the movement but keeps its direction: (60, 80) has length 100 and becomes (24, 32).
  return {length > top_speed ? movement * (top_speed / length) : movement, 0};
}

vec3 release_speed(const touch_fields& touch) {
  // A shorter touch may not have filled the history, and the speed would be measured from a stale
  // or zeroed position.
  if (touch.touch_cnt < shortest_flick_frames) return vec3{0};
  const vec2 speed = (touch.touch_pos[0] - touch.touch_pos[flick_span]) / float{flick_span};
  return magnitude(speed) < slowest_flick ? vec3{0} : vec3{speed, 0};
}

void read_no_finger(touch_fields& touch) {
  if (touch.touch_on == 0) {
    // The glide after a release: a speed of 10 becomes 9, then 8.1.
    touch.touch_spd *= glide_decay;
    return;
  }
  touch.map_touch = touch.touch_on == 1 && touch.touch_cnt <= longest_tap_frames &&
                    magnitude(touch.touch_pos[0] - touch.touch_on_pos) < tap_radius;
  // Needs the older positions and touch_cnt, so it must come before the history is cleared below.
  touch.touch_spd = release_speed(touch);
  if (touch.touch_on == 2) touch.touch_multi_dist0 = 0;
  touch.touch_on = 0;
  forget_older_positions(touch);
}

void read_one_finger(vec2 finger, touch_fields& touch) {
  touch.touch_pos[0] = finger;
  if (touch.touch_on == 1) {
    touch.touch_multi_dist0 = 0;
    ++touch.touch_cnt;
    touch.touch_spd = drag_speed(finger - touch.touch_pos[1]);
    return;
  }
  if (touch.touch_on == 2) {
    touch.touch_pos.fill(finger);  // The finger that is left may be the other one: do not jump to it.
  } else {
    // Only a press from no finger restarts the count. After a pinch it runs on, so a long pinch
    // does not end as a tap.
    touch.touch_cnt = 0;
  }
  touch.touch_on = 1;
  touch.touch_on_pos = finger;
  touch.touch_spd = vec3{0};
}

void read_pinch(vec2 first, vec2 second, touch_fields& touch, map_view_fields& map) {
  const float distance = magnitude(second - first);
  touch.touch_pos[0] = first;
  touch.touch_pos_second = second;
  touch.touch_multi_center = (first + second) * 0.5f;
  if (touch.touch_on != 2) {
    touch.touch_on = 2;
    touch.touch_multi_dist0 = distance;
    touch.touch_on_pos = touch.touch_pos[1] = first;
    touch.touch_multi_center_last = touch.touch_multi_center;
    // Zoom is reckoned from the scale and distance at the start of the pinch, not from the last
    // frame, so errors do not add up.
    map.map_scale_stock = map.map_scale;
  }
  ++touch.touch_cnt;
  touch.touch_spd = drag_speed(touch.touch_multi_center - touch.touch_multi_center_last);
  touch.touch_multi_center_last = touch.touch_multi_center;
  touch.touch_multi_dist1 = distance;
  if (touch.touch_multi_dist0 == 0) return;
  // The shares add up to 1, so an unchanged distance leaves the scale alone. From 100 to 200
  // apart, a scale of 1 becomes 200 * 0.8 / 100 + 0.2 = 1.8.
  const float zoom = map.map_scale_stock * (distance * pinch_share / touch.touch_multi_dist0 + pinch_rest);
  map.map_scale = std::clamp(zoom, least_zoom, most_zoom);
}

}  // namespace

void read_fingers(std::span<const vec2> fingers, touch_fields& touch, map_view_fields& map) {
  // Copies from the back because the ranges overlap. Slot 0 keeps its value until a finger
  // overwrites it, and slot 1 is then the last frame's position.
  std::copy_backward(touch.touch_pos.begin(), touch.touch_pos.end() - 1, touch.touch_pos.end());
  // A tap is reported for a single frame.
  touch.map_touch = false;
  switch (fingers.size()) {
    case 1: return read_one_finger(fingers[0], touch);
    case 2: return read_pinch(fingers[0], fingers[1], touch, map);
    default: return read_no_finger(touch);
  }
}

void forget_touch(touch_fields& touch) {
  touch.touch_cnt = 0;
  touch.touch_on = 0;
  touch.touch_on_pos = vec2{0};
  touch.touch_spd = vec3{0};
  touch.touch_pos.fill(vec2{0});
  touch.touch_multi_dist0 = touch.touch_multi_dist1 = 0;
  touch.map_touch = false;
}

// The newest position stays because the next shift moves it to slot 1, from which the drag speed
// is measured.
void forget_older_positions(touch_fields& touch) {
  std::fill(touch.touch_pos.begin() + 1, touch.touch_pos.end(), vec2{0});
}

}  // namespace orvanta
