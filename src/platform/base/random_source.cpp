/*
 * Wraps a Mersenne Twister and scales each 32-bit draw to an integer or a real number by fixed
 * arithmetic.
 */
#include "platform/base/random_source.h"

#include <algorithm>
#include <random>

namespace orvanta {

struct random_source::engine : std::mt19937 {};

random_source::random_source(std::int32_t first_seed) : engine_(std::make_unique<engine>()) {
  seed(first_seed);
}

random_source::~random_source() = default;

void random_source::seed(std::int32_t value) {
  engine_->seed(static_cast<std::uint32_t>(value));
}

int random_source::range(int low, int high) {
  const std::uint64_t span = std::max<std::int64_t>(0, std::int64_t{high} - low);
  // Computes draw * span / 2^32: with a span of 10, a draw of 2147483648 gives 5. The largest
  // product still fits in 64 bits.
  return static_cast<int>(low + static_cast<std::int64_t>((*engine_)() * span >> 32));
}

float random_source::real(float low, float high) {
  // Keeps the top 24 bits of the draw, as many as a float holds exactly.
  return low + (high - low) * static_cast<float>((*engine_)() >> 8) / 16777215.0f;
}

}  // namespace orvanta
