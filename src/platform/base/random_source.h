// The seeded generator. Every device must draw the same kingdom from the same seed, so the arithmetic is spelled out
// here instead of being left to the standard distributions, which differ between libraries.
#pragma once

#include <cstdint>
#include <memory>

namespace orvanta {

class random_source {
 public:
  explicit random_source(std::int32_t first_seed = 0);
  ~random_source();

  // Restarts the sequence.
  void seed(std::int32_t value);

  // An integer in [low, high); `low` when that range is empty. Always takes one draw.
  int range(int low, int high);

  // A number in [low, high].
  float real(float low, float high);

 private:
  struct engine;
  std::unique_ptr<engine> engine_;
};

}  // namespace orvanta
