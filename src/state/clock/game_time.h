// The origin of the game clock, which shows Japan time.
#pragma once

#include <cstdint>

#include "platform/device/date_time.h"

namespace orvanta {

inline constexpr date_time game_epoch = *to_date_time({2000, 1, 1});

// Whether some device clock could set this game hour: none reaches this far either side of the epoch, and the hours
// between two such hours still fit an int.
constexpr bool is_reachable_hour(int hour) {
  constexpr int farthest = 99'999'999;
  return hour >= -farthest && hour <= farthest;
}

// The fraction is cut off.
constexpr std::int64_t whole_seconds(time_span span) {
  return span / std::chrono::seconds{1};
}

}  // namespace orvanta
