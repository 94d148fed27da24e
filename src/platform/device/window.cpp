/*
 * Opens the SDL window with its OpenGL ES 2 context and relates window points to the game's world.
 * The game keeps its shape: letterbox centres the largest area of that shape in whatever surface
 * there is, and drawing, pointer mapping and the opening size all rest on it. The video session
 * must begin before the window is made and outlast both window and context. Drawing works in
 * pixels, pointer mapping in window units, and the two can differ on a dense display.
 */
#include "platform/device/window.h"

#include <algorithm>
#include <charconv>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/base/fatal_error.h"

namespace orvanta {
namespace {

constexpr int smallest_side = 160;
constexpr int largest_side = 4096;
constexpr int tallest_window = 1440;
constexpr float share_of_display = 0.92f;

// Call it straight after the SDL call that failed, since SDL_GetError holds the latest message.
[[noreturn]] void fail(const std::string& what) {
  throw fatal_error(what + ": " + SDL_GetError());
}

screen_size fitted_to_display(screen_size shape) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return shape;
  // On a usable area of 1920x1040, the height is cut to 956, and a 1080x1920 shape opens as
  // 538x956.
  const int height = std::min(static_cast<int>(usable.h * share_of_display), tallest_window);
  const viewport fitted = letterbox(shape, {usable.w, height});
  return {fitted.width, fitted.height};
}

// Where the game lies in the window, in the window's own units from its top left.
rect game_rect(screen_size shape, vec2 window_size) {
  const viewport area = letterbox(shape, {static_cast<int>(window_size.x), static_cast<int>(window_size.y)});
  // Low is the bottom left corner. Window units count downwards, so the height of this rectangle
  // is negative, and remap thereby turns the vertical axis over.
  return {{area.x, area.y + area.height}, {area.x + area.width, area.y}};
}

vec2 remap(vec2 point, const rect& from, const rect& to) {
  // Does not clamp: a point in the bars beside the game lands outside the target. Neither side of
  // `from` may be zero.
  return to.low + (point - from.low) / from.size() * to.size();
}

}  // namespace

std::optional<screen_size> screen_size::parse(std::string_view text) {
  const auto side = [](std::string_view digits) {
    int value = 0;
    // The number must fill the whole text, so "1920x2" fails as a side. Empty or overflowing
    // digits leave the value at 0, which the range then refuses.
    const bool whole =
        std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr == digits.data() + digits.size();
    return whole && value >= smallest_side && value <= largest_side ? value : 0;
  };
  const auto cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  const screen_size read{side(text.substr(0, cross)), side(text.substr(cross + 1))};
  return read.width > 0 && read.height > 0 ? std::optional(read) : std::nullopt;
}

viewport letterbox(screen_size shape, screen_size surface) {
  // The tighter side sets the scale. A 1080x1920 shape on a 1920x1080 surface is scaled by 0.5625
  // to 608x1080, with 656 pixels to its left. Both sides of the shape must be above zero.
  const double scale = std::min(1.0 * surface.width / shape.width, 1.0 * surface.height / shape.height);
  const int width = std::max(1, static_cast<int>(std::lround(shape.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(shape.height * scale)));
  return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

struct window::video_session {
  explicit video_session(kind how) {
    const bool asked_for_driver = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (how == kind::offscreen) {
      // The override priority makes this win over an SDL_VIDEODRIVER set in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!asked_for_driver && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
      throw fatal_error("there is no display to open the window on");
    }
    // Without this, SDL would also report each touch as a mouse event, and one finger would arrive
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot use the display");

    // Left to itself, SDL falls back on a driver that shows nothing.
    if (how == kind::visible && !asked_for_driver && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
      // A constructor that throws never reaches its destructor, so the subsystem is closed by
      // hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw fatal_error("cannot connect to the display");
    }
  }
  ~video_session() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

window::window(const std::string& title, screen_size shape, kind how)
    : shape_(shape),
      session_(std::make_unique<video_session>(how)),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
  // The attributes apply to windows made afterwards, so they are set before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  // An offscreen window takes the exact shape, whatever the display measures.
  const screen_size opening = how == kind::visible ? fitted_to_display(shape) : shape;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opening.width,
                                 opening.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("cannot open the window");
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) fail("OpenGL ES 2 is not available");
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

// Defaulted here, where video_session is a complete type and can be deleted.
window::~window() = default;

void window::set_icon(const sprite& picture) {
  SDL_Surface* pixels = IMG_Load(picture.page->file.c_str());
  // A picture that does not load leaves the icon as it was. SDL keeps its own copy, so the surface
  // can be freed, and freeing null does nothing.
  if (pixels) SDL_SetWindowIcon(window_.get(), pixels);
  SDL_FreeSurface(pixels);
}

viewport window::game_area() const {
  screen_size surface;
  SDL_GL_GetDrawableSize(window_.get(), &surface.width, &surface.height);
  return letterbox(shape_, surface);
}

void window::present() {
  SDL_GL_SwapWindow(window_.get());
}

vec2 window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {width, height};
}

vec2 window::to_world(vec2 window_point, const rect& view) const {
  return remap(window_point, game_rect(shape_, size()), view);
}

vec2 window::to_window(vec2 world_point, const rect& view) const {
  return remap(world_point, view, game_rect(shape_, size()));
}

}  // namespace orvanta
