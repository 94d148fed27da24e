// Turns a folder of SVGs and its sheet.json into texture pages and the index that the game reads.
#pragma once

#include <filesystem>

namespace orvanta {

// Writes <key>.json and <key>.<n>.qoi into `output`, the key being the name of `source`. `cache` belongs to this sheet
// alone and spares unchanged SVGs from being drawn again; the result is how many had to be drawn.
// Throws std::runtime_error naming every file at fault.
int build_sheet(const std::filesystem::path& source, const std::filesystem::path& output,
                const std::filesystem::path& cache);

}  // namespace orvanta
