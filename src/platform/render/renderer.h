// Draws a stage with OpenGL ES 2 and one shader. It needs the window's context for as long as it lives.
#pragma once

#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/page_textures.h"

namespace orvanta {

// The part of the window that shows the game, in pixels from the lower left.
struct viewport {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
};

class renderer {
 public:
  explicit renderer(font_set& fonts);
  renderer(const renderer&) = delete;
  renderer& operator=(const renderer&) = delete;
  ~renderer();

  // Draws nothing and answers false while a picture on the stage is still being decoded: showing the last frame a
  // little longer is better than showing one with holes, or than holding up the game.
  bool try_draw(stage& world, const viewport& area) { return draw(world, area, false); }

  // Draws, however long it takes, and writes the result as a PNG file. False when the file cannot be written.
  [[nodiscard]] bool save_picture(stage& world, const viewport& area, const std::string& file);

 private:
  bool draw(stage& world, const viewport& area, bool wait);
  void upload_glyphs();
  void draw_batch_quads(const draw_batch& batch);

  draw_list list_;
  page_textures pages_;
  unsigned program_ = 0;
  unsigned glyph_texture_ = 0;
  unsigned vertex_buffer_ = 0;
  unsigned index_buffer_ = 0;
};

}  // namespace orvanta
