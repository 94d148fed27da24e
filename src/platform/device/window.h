// The window and its OpenGL ES 2 context. The game keeps the shape that the window opened with; resizing letterboxes
// it.
#pragma once

#include <memory>
#include <string>

#include "platform/render/renderer.h"

struct SDL_Window;

namespace orvanta {

struct screen_size {
  int width = 640;
  int height = 1136;

  // Reads "640x1136"; nothing unless both sides are sensible.
  static std::optional<screen_size> parse(std::string_view text);
};

// The largest rectangle of that shape in the middle of a surface.
viewport letterbox(screen_size shape, screen_size surface);

class window {
 public:
  enum class kind {
    visible,    // As tall as suits the display.
    offscreen,  // Exactly the given size, and needs no display.
  };

  // Throws fatal_error when there is no display or no OpenGL ES 2.
  window(const std::string& title, screen_size shape, kind how);
  ~window();

  void set_icon(const sprite& picture);
  viewport game_area() const;
  void present();

  // Between a point of the window, as events give it, and the world.
  vec2 to_world(vec2 window_point, const rect& view) const;
  vec2 to_window(vec2 world_point, const rect& view) const;
  vec2 size() const;

 private:
  struct video_session;

  screen_size shape_;
  std::unique_ptr<video_session> session_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace orvanta
