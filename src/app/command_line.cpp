#include "app/command_line.h"

#include <cstdio>
#include <filesystem>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "platform/base/fatal_error.h"
#include "platform/device/folders.h"

namespace orvanta {

std::string launch_options::find_assets() const {
  const std::string folder = asset_folder.empty() ? executable_folder() + "/assets" : asset_folder;
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) throw fatal_error("there is no asset folder at " + folder);
  return folder;
}

void add_launch_options(CLI::App& command_line, launch_options& options) {
  command_line.add_option("--save", options.save_folder, "The folder of the saved game")->type_name("DIR");
  command_line.add_option("--settings", options.settings_file, "Settings to lay over the shipped ones")
      ->type_name("FILE");
  command_line.add_option("--assets", options.asset_folder, "The built assets, if not beside the program")
      ->type_name("DIR");
  const auto read_size = [&options](const std::string& text) {
    const std::optional<screen_size> size = screen_size::parse(text);
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 640x1136, not " + text);
    options.screen = *size;
  };
  command_line.add_option_function<std::string>("--size", read_size, "The shape of the screen")->type_name("640x1136");
}

int run_program(CLI::App& command_line, int argc, char** argv, const std::function<void()>& program) {
  try {
    command_line.parse(argc, argv);
    program();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& asked_for_help) {
    return command_line.exit(asked_for_help);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}: {}\n", command_line.get_name(), fault.what());
    return EXIT_FAILURE;
  }
}

}  // namespace orvanta
