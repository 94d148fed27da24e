// Pixels in memory, and their QOI files.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace orvanta {

// Rows run from the top; each pixel is red, green, blue and alpha, premultiplied.
struct bitmap {
  using pixel = std::array<std::uint8_t, 4>;

  bitmap() = default;
  bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  pixel& at(int x, int y) { return pixels[y * width + x]; }
  const pixel& at(int x, int y) const { return pixels[y * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<pixel> pixels;
};

// Nothing when the file is absent or is no QOI picture.
std::optional<bitmap> read_bitmap(const std::filesystem::path& file);

// The file appears whole or not at all, so an interrupted build leaves nothing half written.
void write_bitmap(const bitmap& picture, const std::filesystem::path& file);

}  // namespace orvanta
