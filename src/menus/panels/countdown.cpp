/*
 * Words the rest of the present game hour for display.
 */
#include "menus/panels/countdown.h"

#include "state/data.h"

namespace orvanta {

bool renewal_is_due(const data& data1) {
  return data1.player1.hour_of_map_renew != data1.hour_of_game();
}

std::string countdown_text(const data& data1) {
  if (renewal_is_due(data1)) return "・・・";
  // Minute 0 gives 59 and minute 58 gives 1; in minute 59 this is 0, and the seconds take over.
  const int minutes = 59 - data1.minute_of_game();
  return minutes >= 1 ? fmt::format("{}分", minutes) : fmt::format("{}秒", 59 - data1.scond_of_game());
}

}  // namespace orvanta
