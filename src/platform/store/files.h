// Whole files in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> read_file(const std::string& path);

// Replaces the file in one step: a reader sees all of the old bytes or all of the new. Only its owner may read it.
[[nodiscard]] bool write_file(const std::string& path, std::string_view bytes);

}  // namespace orvanta
