// The three bonuses that the mist offers.
#pragma once

#include <array>

#include "state/tables/parameters.h"

namespace orvanta {

class random_source;

using bonus_offer = std::array<bonus_set, 3>;

// The first eight mists are fixed, those up to the nineteenth are generous, and later ones are so one time in twenty.
bonus_offer offer_of_mist(int mist_count, random_source& random);

}  // namespace orvanta
