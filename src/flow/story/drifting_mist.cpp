/*
 * Fills a fixed pool of cloud sprites once, in the constructor, and from then on just moves them.
 * Position and size are random within the bank's limits; size decides speed and opacity. A cloud
 * that leaves on the left is reused on the right.
 */
#include "flow/story/drifting_mist.h"

#include <algorithm>

#include "platform/base/random_source.h"
#include "platform/scene/graphic.h"

namespace orvanta {

namespace {

constexpr float edge = 540;

}  // namespace

drifting_mist::drifting_mist(object& owner, const sprite* cloud, mist_bank bank, random_source& random)
    : component(owner), bank_(bank) {
  for (object*& each : sp_mist) {
    each = &owner.instantiate("prefab/pf_sprite");
    each->set_sorting("UI_SUBWIN", 10);
    each->set_active(false);
    each->get<image>().picture = cloud;
  }
  for (int i = 0; i < cloud_count; ++i) {
    const vec3 position{random.real(-400, 400), random.real(bank.lowest_y, bank.highest_y), 0};
    set_mist(position, random.real(0.4f, 1.2f));
  }
}

void drifting_mist::set_mist(vec3 position, float scale) {
  const auto idle = std::ranges::find_if_not(sp_mist, &object::active);
  if (idle == sp_mist.end()) return;
  object& cloud = **idle;
  cloud.set_active(true);
  cloud.position = position;
  cloud.set_scale(scale);
  // Scale 0.4 gives 0.76 and scale 1.2 gives 0.28 before the bank's limits apply; a bank with
  // most_alpha 0.4 cuts the first to 0.4.
  cloud.look()->tint.a = std::clamp(1 - 0.6f * scale, bank_.least_alpha, bank_.most_alpha);
  mist_spd[idle - sp_mist.begin()] = 2 * scale;
}

void drifting_mist::on_update() {
  for (int i = 0; i < cloud_count; ++i) {
    float& x = sp_mist[i]->position.x;
    x -= mist_spd[i];
    // Shifted by the full width instead of set to the edge, so the overshoot is kept: -541 becomes
    // 539.
    if (x < -edge) x += 2 * edge;
  }
}

}  // namespace orvanta
