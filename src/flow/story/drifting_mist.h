// A bank of clouds that drifts leftwards for ever, as behind the king's first talk and the ending. The larger a
// cloud, the nearer it seems: faster and fainter.
#pragma once

#include <array>

#include "platform/scene/object.h"

namespace orvanta {

class random_source;
struct sprite;

struct mist_bank {
  float lowest_y;
  float highest_y;
  float least_alpha;
  float most_alpha;
};

class drifting_mist : public component {
 public:
  drifting_mist(object& owner, const sprite* cloud, mist_bank bank, random_source& random);

  void on_update() override;

 private:
  static constexpr int cloud_count = 16;

  void set_mist(vec3 position, float scale);

  mist_bank bank_;
  std::array<object*, cloud_count> sp_mist{};
  std::array<float, cloud_count> mist_spd{};
};

}  // namespace orvanta
