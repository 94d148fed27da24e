/*
 * Declares the launch options on a command line and fills launch_options as they are parsed;
 * find_assets later turns the asset option into a folder that exists.
 */
#include "app/command_line.h"

#include <filesystem>

#include "platform/base/fatal_error.h"
#include "platform/device/folders.h"

namespace orvanta {

std::string launch_options::find_assets() const {
  const std::string folder = asset_folder.empty() ? executable_folder() + "/assets" : asset_folder;
  // With an error code, a path that cannot be examined yields false instead of a filesystem
  // exception, so it ends in the same fatal_error as a missing folder.
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) throw fatal_error("there is no asset folder at " + folder);
  return folder;
}

void add_launch_options(command_line& arguments, launch_options& options) {
  arguments.add_option("--save", options.save_folder, "The folder of the saved game", "DIR");
  arguments.add_option("--settings", options.settings_file, "Settings to lay over the shipped ones", "FILE");
  arguments.add_option("--assets", options.asset_folder, "The built assets, if not beside the program", "DIR");
  // Text that does not parse answers false and leaves the screen as it was. The reference to
  // options must stay valid until parsing is done.
  const auto read_size = [&options](const std::string& text) {
    const std::optional<screen_size> size = screen_size::parse(text);
    if (size) options.screen = *size;
    return size.has_value();
  };
  arguments.add_option("--size", read_size, "The shape of the screen", "640x1136");
}

}  // namespace orvanta
