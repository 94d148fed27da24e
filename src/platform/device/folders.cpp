/*
 * Finds the save folder from the environment and the program's folder from Linux's /proc.
 */
#include "platform/device/folders.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/fatal_error.h"

namespace orvanta {
namespace {

// Empty unless the variable holds an absolute path.
std::string folder_in(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

}  // namespace

std::string default_save_folder() {
  // A relative XDG_DATA_HOME counts as unset, and HOME is tried next: "/home/a" gives
  // "/home/a/.local/share/orvanta".
  if (const std::string data = folder_in("XDG_DATA_HOME"); !data.empty()) return data + "/orvanta";
  if (const std::string home = folder_in("HOME"); !home.empty()) return home + "/.local/share/orvanta";
  throw fatal_error("there is no home folder to keep the save in; name a folder with --save");
}

std::string executable_folder() {
  std::error_code failure;
  // The link leads to the running program whatever the working directory is; with the error code
  // passed, a failure is reported below.
  const auto program = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure) throw fatal_error("cannot find the program's own folder: " + failure.message());
  return program.parent_path().string();
}

}  // namespace orvanta
