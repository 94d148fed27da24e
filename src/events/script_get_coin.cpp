/*
 * Writes a number in digit sprites from the left and hides the slots it does not need.
 */
#include "events/script_get_coin.h"

#include <cstdlib>

#include <fmt/core.h>

#include "flow/main/main_controller.h"

namespace orvanta {

script_get_coin::script_get_coin(object& owner, main_controller& hub) : component(owner), main1(hub) {
  for (std::size_t i = 0; i < digits_.size(); ++i) digits_[i] = &owner.find<image>(fmt::format("num{}", i + 1));
}

void script_get_coin::setting(int num, colour col) {
  for (image* digit : digits_) digit->set_active(digit == digits_.front());
  // Widening before taking the absolute value keeps the lowest int from overflowing. -47 becomes
  // "47" and fills the first two slots.
  const std::string figures = std::to_string(std::llabs(num));
  if (figures.size() > digits_.size()) return;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    digits_[i]->set_active(true);
    digits_[i]->picture = main1.sprite_data(fmt::format("num{}", figures[i]));
    digits_[i]->tint = col;
  }
}

}  // namespace orvanta
