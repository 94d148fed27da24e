/*
 * Decodes picture files on other threads and turns the results into OpenGL textures on the calling
 * thread. A fetch stamps the pages that its batches show, starts decoding the new ones, drops the
 * stalest while over budget, and then uploads what has finished. texture_of may be asked for a
 * page only after a fetch with that page has answered true.
 */
#include "platform/render/page_textures.h"

#include <algorithm>

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include "platform/base/fatal_error.h"
#include "platform/render/draw_list.h"

namespace orvanta {
namespace {

constexpr double budget_bytes = 72 << 20;

// Four bytes a pixel, and a full mipmap chain adds a third (1/4 + 1/16 + ...). A 2048 by 2048 page
// with mipmaps counts as about 22.4 million bytes, so three fit the budget and a fourth does not.
double bytes_of(const sheet_page& page) {
  return 4.0 * page.pixels.x * page.pixels.y * (page.mipmaps ? 4.0 / 3 : 1);
}

unsigned upload(const SDL_Surface& pixels, bool mipmaps) {
  const unsigned texture = make_texture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.w, pixels.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels);
  // OpenGL ES 2 has mipmaps only for sides that are powers of two.
  if (mipmaps && (pixels.w & (pixels.w - 1)) == 0 && (pixels.h & (pixels.h - 1)) == 0) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  return texture;
}

}  // namespace

unsigned make_texture() {
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  return texture;
}

page_textures::~page_textures() {
  for (const auto& [page, held] : entries_) glDeleteTextures(1, &held.texture);
}

page_textures::surface_pointer page_textures::decode(const sheet_page* page) {
  surface_pointer pixels(IMG_Load(page->file.c_str()), SDL_FreeSurface);
  if (!pixels || pixels->format->format != SDL_PIXELFORMAT_RGBA32) {
    throw fatal_error("cannot read the picture " + page->file);
  }
  return pixels;
}

bool page_textures::fetch(const std::vector<draw_batch>& batches, bool wait) {
  ++fetches_;
  for (const draw_batch& batch : batches) {
    if (!batch.page || batch.page->file.empty()) continue;
    const auto [place, is_new] = entries_.try_emplace(batch.page);
    if (is_new) place->second.decoding = std::async(std::launch::async, decode, batch.page);
    place->second.last_used = fetches_;
  }
  // The pages of this call are stamped by now, so eviction cannot take one that is about to be
  // drawn.
  keep_within_budget();

  bool complete = true;
  for (auto& [page, held] : entries_) {
    if (!held.decoding.valid()) continue;
    if (wait || held.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      // get() leaves the future invalid, so a page is uploaded once. It also rethrows here what
      // decode threw on its own thread.
      held.texture = upload(*held.decoding.get(), page->mipmaps);
    } else if (held.last_used == fetches_) {
      complete = false;
    }
  }
  return complete;
}

void page_textures::keep_within_budget() {
  double bytes = 0;
  for (const auto& [page, held] : entries_) bytes += bytes_of(*page);
  while (bytes > budget_bytes) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.last_used; });
    // If even the stalest page belongs to this fetch, they all do: stay over budget rather than
    // drop a page in use.
    if (oldest->second.last_used == fetches_) return;
    bytes -= bytes_of(*oldest->first);
    glDeleteTextures(1, &oldest->second.texture);
    entries_.erase(oldest);
  }
}

}  // namespace orvanta
