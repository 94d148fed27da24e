// What the game and its driver share on the command line.
#pragma once

#include <string>

#include "platform/device/command_line.h"
#include "platform/device/window.h"

namespace orvanta {

struct launch_options {
  std::string save_folder;
  std::string settings_file;
  std::string asset_folder;  // Empty: "assets" beside the program.
  screen_size screen;

  // Throws fatal_error when there is no such folder.
  std::string find_assets() const;
};

void add_launch_options(command_line& arguments, launch_options& options);

}  // namespace orvanta
