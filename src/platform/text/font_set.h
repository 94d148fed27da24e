// The game's fonts. Each character comes from the first font that has it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace orvanta {

// Where a character is drawn within its square cell, in pixels from the top left.
struct glyph_cell {
  static constexpr int side = 72;
  static constexpr int font_size = 48;
  static constexpr int pen_x = 12;
  static constexpr int baseline = 54;
};

class font_set {
 public:
  // Throws fatal_error when a font cannot be opened.
  explicit font_set(const std::vector<std::string>& paths);

  bool has_glyph(char32_t code) const { return font_with(code) != nullptr; }

  // How far the character moves the pen, in font sizes.
  float advance(char32_t code);

  // The character's coverage, row by row over one cell. One that no font has is drawn as the first font's empty box.
  std::vector<std::uint8_t> rasterise(char32_t code) const;

 private:
  using font_pointer = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

  _TTF_Font* font_with(char32_t code) const;
  _TTF_Font* font_for(char32_t code) const;

  std::vector<font_pointer> fonts_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace orvanta
