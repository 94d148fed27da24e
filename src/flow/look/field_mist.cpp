/*
 * Keeps a fixed set of cloud sprites drifting over the field. The constructor makes them all and
 * leaves them inactive, and a cloud's active flag is the only record of whether it is in use.
 * mist_control() compares the active ones with data1.mist_alot and has set_mist() send out idle
 * ones, and each cloud switches itself off when its move ends.
 */
#include "flow/look/field_mist.h"

#include <algorithm>

#include "platform/scene/graphic.h"
#include "platform/tween/tween.h"
#include "state/data.h"

namespace orvanta {

namespace {

constexpr float edge = 540;
constexpr float depth = -2;

}  // namespace

field_mist::field_mist(object& owner, data& state, const sprite* cloud) : component(owner), data1(state) {
  for (object*& each : sp_mist) {
    each = &owner.instantiate("prefab/pf_sprite");
    each->set_sorting("MODE_LOOK", 10);
    each->set_active(false);
    image& look = each->get<image>();
    look.picture = cloud;
    look.tint = colours::white.with_alpha(0.2f);
  }
}

void field_mist::mist_control(bool reset) {
  random_source& random = data1.random;
  // Negative when there are more clouds than wanted; then nothing is added and the surplus drifts
  // away by itself.
  const int lacking = data1.mist_alot - alot_mist();
  if (reset) {
    for (int i = 0; i < lacking; ++i) set_mist({random.real(-400, 700), random.real(-400, 480), depth});
  } else if (lacking > 0) {
    set_mist({edge, random.real(-400, 700), depth});
  }
}

int field_mist::alot_mist() const {
  return static_cast<int>(std::ranges::count_if(sp_mist, &object::active));
}

void field_mist::set_mist(vec3 position) {
  const auto idle = std::ranges::find_if_not(sp_mist, &object::active);
  // With no idle cloud the request is dropped, so the number can never pass the size of the array.
  if (idle == sp_mist.end()) return;
  object& cloud = **idle;
  cloud.set_active(true);
  cloud.position = position;
  cloud.set_scale(data1.random.real(0.6f, 1.3f));
  // Speed is 20 to 50 units a second: from x 540 at 20 the way of 1080 takes 54 seconds. The floor
  // of 2 keeps the time positive for a start close to the left edge or beyond it.
  const float seconds = std::max((position.x + edge) / data1.random.real(20, 50), 2.0f);
  play(move_x(cloud, -edge, seconds).ease(ease::linear).on_complete([&cloud] { cloud.set_active(false); }));
}

void field_mist::mist_erase_all() {
  for (object* cloud : sp_mist) {
    // A move left running would go on shifting a cloud that had been sent out again, and would
    // switch it off at the old time.
    kill_tweens(*cloud);
    cloud->set_active(false);
  }
}

}  // namespace orvanta
