/*
 * Reads the title data file into a flat map of texts. Every failure, from an unreadable file to a
 * root that is not an object, becomes a `fatal_error` that names the path and the cause.
 */
#include "platform/net/title_data.h"

#include <fmt/core.h>

#include "platform/base/fatal_error.h"
#include "platform/store/files.h"
#include "platform/store/json_reader.h"
#include "platform/store/json_writer.h"

namespace orvanta {

title_values load_title_data(const std::string& path) {
  const auto bad_file = [&](std::string_view cause) {
    return fatal_error(fmt::format("title data file {}: {}", path, cause));
  };
  const std::optional<std::string> text = read_file(path);
  if (!text) throw bad_file("cannot be read");
  const json_document document(*text);
  if (!document.ok()) throw bad_file(document.error());
  if (!document.root().is_object()) throw bad_file("is not a JSON object");

  title_values values;
  for (const auto& [name, value] : document.root().members()) {
    const std::optional<std::string_view> plain = value.as_string();
    // A string is stored without its quotes, while other values are written back as JSON: "x"
    // becomes x, and the number 5 becomes the text 5.
    values[std::string(name)] = plain ? std::string(*plain) : json_writer().copy(value).take();
  }
  return values;
}

std::string shipped_title_data_path(const std::string& asset_folder) {
  return asset_folder + "/data/title_data.json";
}

}  // namespace orvanta
