// The king's advice on what to do next.
#pragma once

#include <string_view>

namespace orvanta {

struct player_status;

// For the first goal not yet reached. Items are named by their "ITEM_" placeholders.
std::string_view advice_for(const player_status& player);

}  // namespace orvanta
