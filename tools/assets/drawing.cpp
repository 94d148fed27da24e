/*
 * Reads the measures an SVG states and turns the SVG into pixels. parse_drawing takes the measures
 * from the root element's attributes, checks them and keeps the text itself, which rasterise later
 * gives to librsvg to draw through Cairo straight into a bitmap's memory. The two share nothing
 * but the drawing passed between them.
 */
#include "assets/drawing.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace orvanta {
namespace {

// Every device that runs the game has textures of this size.
constexpr int largest_side = 4096;

template <std::size_t count>
std::array<double, count> numbers_of(pugi::xml_node root, const char* attribute) {
  // A missing attribute reads as empty text, so the first extraction fails and it is refused like
  // a malformed one. Text left after the last number is refused too: "12px" yields 12 and then the
  // rest "px".
  std::istringstream text(root.attribute(attribute).value());
  std::array<double, count> numbers{};
  for (double& number : numbers) text >> number;
  std::string rest;
  if (!text || text >> rest) throw std::runtime_error(fmt::format("{} must be {} plain number(s)", attribute, count));
  return numbers;
}

void check_measures(const drawing& result) {
  const auto [width, height] = result.size;
  const auto [left, top, right, bottom] = result.slice;
  if (width <= 0 || height <= 0) throw std::runtime_error("width and height must be positive");
  if (std::ranges::min(result.slice) < 0 || left + right > width || top + bottom > height) {
    throw std::runtime_error("the borders of data-slice do not fit the picture");
  }
}

int pixel_count(double units, double pixels_per_unit) {
  // At 2 pixels per unit, 10.4 units make 20.8 and so 21 pixels, while 0.1 units round to 0 and
  // are raised to 1. The limit is tested before the cast, which is undefined for values beyond
  // int.
  const double pixels = std::round(units * pixels_per_unit);
  if (pixels > largest_side) throw std::runtime_error(fmt::format("a side is over {} pixels", largest_side));
  return std::max(1, static_cast<int>(pixels));
}

[[noreturn]] void throw_library_error(GError* error) {
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw std::runtime_error(message);
}

// Cairo keeps a premultiplied pixel as one native word, alpha in the top byte.
void cairo_to_rgba(bitmap& picture) {
  for (bitmap::pixel& pixel : picture.pixels) {
    std::uint32_t word = 0;
    std::memcpy(&word, pixel.data(), sizeof word);
    const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
    // The word 0x80402010 becomes red 0x40, green 0x20, blue 0x10 and alpha 0x80. Shifting the
    // whole word gives the same result on either byte order.
    pixel = {byte(16), byte(8), byte(0), byte(24)};
  }
}

}  // namespace

drawing parse_drawing(std::string name, std::string svg) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
    const auto before = svg.begin() + std::min(parsed.offset, std::ssize(svg));
    throw std::runtime_error(
        fmt::format("line {}: {}", std::count(svg.begin(), before, '\n') + 1, parsed.description()));
  }
  const pugi::xml_node root = document.child("svg");
  if (!root) throw std::runtime_error("has no <svg> element");

  // load_buffer parsed a copy of its own, so root stays usable after the text is moved away.
  drawing result{std::move(name), std::move(svg)};
  result.size = {numbers_of<1>(root, "width")[0], numbers_of<1>(root, "height")[0]};
  result.pivot = {result.size[0] / 2, result.size[1] / 2};
  if (root.attribute("data-pivot")) result.pivot = numbers_of<2>(root, "data-pivot");
  if (root.attribute("data-slice")) result.slice = numbers_of<4>(root, "data-slice");
  check_measures(result);
  return result;
}

bitmap rasterise(const drawing& source, double pixels_per_unit) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.svg.data()), source.svg.size(), &error),
      g_object_unref);
  if (!svg) throw_library_error(error);

  const auto [width, height] = source.size;
  // Declared before the surface, which draws into these pixels without owning them and so must be
  // destroyed first. They start as zeros, which is transparent.
  bitmap picture(pixel_count(width, pixels_per_unit), pixel_count(height, pixels_per_unit));
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(picture.pixels.front().data(), CAIRO_FORMAT_ARGB32, picture.width,
                                          picture.height, picture.width * static_cast<int>(sizeof(bitmap::pixel))),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);

  // Each axis is scaled by itself: a drawing must fill its whole pixels, or tiles would show seams.
  cairo_scale(pen.get(), picture.width / width, picture.height / height);
  const RsvgRectangle viewport{0, 0, width, height};
  if (!rsvg_handle_render_document(svg.get(), pen.get(), &viewport, &error)) throw_library_error(error);
  // Cairo may hold drawing back until the flush, so the pixels are read only after it.
  cairo_surface_flush(surface.get());
  cairo_to_rgba(picture);
  return picture;
}

}  // namespace orvanta
