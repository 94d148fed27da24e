// A game in progress on disk, for tests that start the real programs.
#pragma once

#include "support/playing.h"

namespace orvanta {

inline driver_options saving_in(const std::string& folder, date_time now = driver_options{}.time) {
  driver_options options;
  options.save_folder = folder;
  options.time = now;
  return options;
}

inline void save_seasoned_game(const driver_options& options) {
  seasoned_game(options)->played().main1.anytime_save();
}

}  // namespace orvanta
