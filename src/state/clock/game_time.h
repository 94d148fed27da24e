// The origin of the game clock, which shows Japan time.
#pragma once

#include "platform/device/date_time.h"

namespace orvanta {

inline constexpr date_time game_epoch = *to_date_time({2000, 1, 1});

}  // namespace orvanta
