/*
 * Builds the settings in layers: the defaults of the struct, then the asset folder's file, then
 * the overlay. Both files go through apply_file, which writes each member into the same result, so
 * a setting that the overlay leaves out keeps its earlier value. The first fault throws, with the
 * path of the file in the message.
 */
#include "platform/device/settings.h"

#include <fmt/core.h>

#include "platform/base/fatal_error.h"
#include "platform/device/uri.h"
#include "platform/store/files.h"
#include "platform/store/json_record.h"

namespace orvanta {
namespace {

fatal_error bad_file(const std::string& path, std::string_view cause) {
  return fatal_error(fmt::format("settings file {}: {}", path, cause));
}

// Stricter than reading a saved record: a misspelt name would otherwise pass unnoticed.
void read_setting(const std::string& path, std::string_view name, json_value value, settings& result) {
  bool known = false;
  // Visits every field, as each has its own type and the name is known only at run time; the one
  // that matches is read.
  settings::fields(result, [&](std::string_view field_name, auto& field) {
    if (field_name != name) return;
    known = true;
    if (!read_json(value, field)) throw bad_file(path, fmt::format("\"{}\" has a value of the wrong type", name));
  });
  if (!known) throw bad_file(path, fmt::format("there is no setting {}", to_json(name)));
}

void apply_file(const std::string& path, settings& result) {
  const std::optional<std::string> text = read_file(path);
  if (!text) throw bad_file(path, "cannot be read");
  const json_document document(*text);
  if (!document.ok()) throw bad_file(path, document.error());
  if (!document.root().is_object()) throw bad_file(path, "is not a JSON object");
  for (const auto& [name, value] : document.root().members()) read_setting(path, name, value, result);

  // These checks look at the merged result after each file, so the asset folder's file must
  // already pass them without help from the overlay.
  if (!result.backend_address.empty() && !is_web_address(result.backend_address)) {
    throw bad_file(path, "\"backend_address\" must be empty or begin with http:// or https://");
  }
  if (result.font_paths.empty()) throw bad_file(path, "\"font_paths\" names no font");
}

}  // namespace

settings load_settings(const std::string& asset_folder, const std::string& overlay_file) {
  settings result;
  apply_file(asset_folder + "/settings.json", result);
  if (!overlay_file.empty()) apply_file(overlay_file, result);
  return result;
}

}  // namespace orvanta
