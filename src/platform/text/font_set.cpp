/*
 * Opens the fonts in order of preference and answers from them, per character, how wide it is and
 * which pixels of its cell it covers. Both questions pick the font the same way, so width and
 * picture agree. Widths are remembered; pictures are drawn anew on each call.
 */
#include "platform/text/font_set.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "platform/base/fatal_error.h"

namespace orvanta {
namespace {

// Each open font holds the library open.
void close_font(TTF_Font* font) {
  // The font goes first, while the library that owns its resources is still open.
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace

font_set::font_set(const std::vector<std::string>& paths) {
  if (paths.empty()) throw fatal_error("the settings name no font");
  for (const std::string& path : paths) {
    // Initialisations are counted, so one per font pairs with the quit in `close_font`, or with
    // the one below when opening fails.
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(path.c_str(), glyph_cell::font_size);
    if (!font) {
      TTF_Quit();
      throw fatal_error("cannot open the font " + path);
    }
    // Unhinted outlines are not bent to the pixel grid of this one size, which suits glyphs that
    // are drawn at many.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    fonts_.emplace_back(font, close_font);
  }
}

TTF_Font* font_set::font_with(char32_t code) const {
  for (const font_pointer& font : fonts_) {
    if (TTF_GlyphIsProvided32(font.get(), code)) return font.get();
  }
  return nullptr;
}

TTF_Font* font_set::font_for(char32_t code) const {
  TTF_Font* font = font_with(code);
  // The constructor refuses an empty list, so there is a first font to fall back on.
  return font ? font : fonts_.front().get();
}

float font_set::advance(char32_t code) {
  const auto [entry, is_new] = advances_.try_emplace(code);
  if (is_new) {
    int pixels = 0;
    TTF_GlyphMetrics32(font_for(code), code, nullptr, nullptr, nullptr, nullptr, &pixels);
    // A character 24 pixels wide at font size 48 gives 0.5, which callers multiply by the size
    // they want.
    entry->second = static_cast<float>(pixels) / glyph_cell::font_size;
  }
  return entry->second;
}

std::vector<std::uint8_t> font_set::rasterise(char32_t code) const {
  std::vector<std::uint8_t> coverage(glyph_cell::side * glyph_cell::side);
  TTF_Font* font = font_for(code);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> drawn(
      TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  if (!drawn) return coverage;

  // The surface is a line of text; it grows to the left and upwards for a character that reaches out of the line.
  int min_x = 0;
  int max_y = 0;
  TTF_GlyphMetrics32(font, code, &min_x, nullptr, nullptr, &max_y, nullptr);
  // The pen stands at 12: a glyph with min_x -3 starts its surface at 9, while one with min_x 4
  // starts at 12, the gap being part of the surface.
  const int left = glyph_cell::pen_x + std::min(min_x, 0);
  const int top = glyph_cell::baseline - std::max(TTF_FontAscent(font), max_y);
  // Clips to the cell: with top at -2 the loop starts at y 0 and reads the surface from its row 2.
  for (int y = std::max(top, 0); y < std::min(top + drawn->h, glyph_cell::side); ++y) {
    const auto* row = static_cast<const std::uint8_t*>(drawn->pixels) + (y - top) * drawn->pitch;
    for (int x = std::max(left, 0); x < std::min(left + drawn->w, glyph_cell::side); ++x) {
      // A shaded surface has one byte per pixel, and its palette runs from background to
      // foreground, so the index itself is the coverage.
      coverage[y * glyph_cell::side + x] = row[x - left];
    }
  }
  return coverage;
}

}  // namespace orvanta
