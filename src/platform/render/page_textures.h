// The sheet pages that are on the graphics card. Pages are decoded off the main thread when first drawn, and those
// that have gone unused the longest make way when there are too many.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace orvanta {

struct draw_batch;
struct sheet_page;

class page_textures {
 public:
  page_textures() = default;
  page_textures(const page_textures&) = delete;
  page_textures& operator=(const page_textures&) = delete;
  ~page_textures();

  // Whether every page of these batches can be drawn now. With `wait` it blocks until they can.
  bool fetch(const std::vector<draw_batch>& batches, bool wait);

  unsigned texture_of(const sheet_page* page) const { return entries_.at(page).texture; }

 private:
  using surface_pointer = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

  struct entry {
    std::future<surface_pointer> decoding;
    unsigned texture = 0;
    std::uint64_t last_used = 0;
  };

  static surface_pointer decode(const sheet_page* page);
  void keep_within_budget();

  std::map<const sheet_page*, entry> entries_;
  std::uint64_t fetches_ = 0;
};

// An empty texture, bound, with linear filtering and no wrapping.
unsigned make_texture();

}  // namespace orvanta
