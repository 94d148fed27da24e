/*
 * Converts between QOI files and bitmaps in memory: a failed read gives nullopt, a failed write
 * throws.
 */
#include "assets/bitmap.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace orvanta {
namespace {

// Bytes per pixel double as QOI's channel count, so a pixel must be 3 or 4 bytes.
constexpr int channels = sizeof(bitmap::pixel);

}  // namespace

std::optional<bitmap> read_bitmap(const std::filesystem::path& file) {
  qoi_desc header{};
  const std::unique_ptr<void, decltype(&std::free)> bytes(qoi_read(file.c_str(), &header, channels), std::free);
  if (!bytes) return std::nullopt;
  bitmap picture(static_cast<int>(header.width), static_cast<int>(header.height));
  std::memcpy(picture.pixels.data(), bytes.get(), picture.pixels.size() * channels);
  return picture;
}

void write_bitmap(const bitmap& picture, const std::filesystem::path& file) {
  const qoi_desc header{static_cast<unsigned>(picture.width), static_cast<unsigned>(picture.height), channels,
                        QOI_SRGB};
  const std::string draft = file.string() + ".part";
  const int written = qoi_write(draft.c_str(), picture.pixels.data(), &header);
  // A nonzero result is the encoded length, and comparing it with the size on disk catches a draft
  // cut short.
  if (written == 0 || std::filesystem::file_size(draft) != static_cast<std::uintmax_t>(written)) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
  // The target is replaced only now, so a failed write leaves an earlier picture intact.
  std::filesystem::rename(draft, file);
}

}  // namespace orvanta
