// What the game and its driver share on the command line.
#pragma once

#include <functional>
#include <string>

#include "platform/device/window.h"

namespace CLI {
class App;
}

namespace orvanta {

struct launch_options {
  std::string save_folder;
  std::string settings_file;
  std::string asset_folder;  // Empty: "assets" beside the program.
  screen_size screen;

  // Throws fatal_error when there is no such folder.
  std::string find_assets() const;
};

void add_launch_options(CLI::App& command_line, launch_options& options);

// Reads the command line and runs the program. Whatever stops it is told in one line, with a non-zero status.
int run_program(CLI::App& command_line, int argc, char** argv, const std::function<void()>& program);

}  // namespace orvanta
