#include "menus/panels/rolling.h"

#include <initializer_list>

namespace orvanta {
namespace {

struct roll_step {
  int beyond;  // Taken when the gap left by the steps before it is larger than this.
  int amount;
};

int roll(int shown, int target, std::initializer_list<roll_step> steps) {
  const int towards = target > shown ? 1 : -1;
  for (const roll_step& step : steps) {
    if ((target - shown) * towards > step.beyond) shown += step.amount * towards;
  }
  return shown;
}

}  // namespace

int roll_counter(int shown, int held) {
  return roll(shown, held, {{1000, 500}, {200, 100}, {20, 10}, {0, 1}});
}

int roll_health(int shown, int health) {
  return roll(shown, health, {{0, 1}, {12, 10}, {80, 50}});
}

}  // namespace orvanta
