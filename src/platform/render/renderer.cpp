/*
 * Turns the batches of a draw list into OpenGL draw calls. For a frame it builds the list, sends
 * new glyph cells to their texture, gets the picture pages ready, and only then clears and draws,
 * with one call per batch. The constructor sets up the program, buffers, vertex layout and
 * blending once, and drawing relies on that state staying bound. Saving a picture takes the same
 * path but waits for the pages, then reads the pixels back.
 */
#include "platform/render/renderer.h"

#include <array>
#include <cstddef>

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include "platform/base/fatal_error.h"
#include "platform/scene/stage.h"

namespace orvanta {
namespace {

// Clip distances leave here in screen pixels, so that the fragment shader can soften a clip edge
// over about one pixel at any zoom. The tint is multiplied by its alpha here, as the blending
// expects.
constexpr const char* vertex_shader = R"(
uniform vec2 half_view;
uniform float pixels_per_unit;
attribute vec4 place, tint, clip;
attribute vec2 kind, glyph_edge;
varying vec4 v_tint, v_clip, v_uv;
varying vec2 v_kind;

void main() {
  gl_Position = vec4(place.xy / half_view, 0.0, 1.0);
  v_uv = vec4(place.zw, glyph_edge);
  v_tint = vec4(tint.rgb * tint.a, tint.a);
  v_kind = kind;
  v_clip = vec4(place.xy - clip.xy, clip.zw) * pixels_per_unit;
})";

// v_kind holds the shading and the clip shape. All colours are premultiplied by their alpha. It samples a single page,
// because software OpenGL pays for every sampler on every pixel.
constexpr const char* fragment_shader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D page;
varying vec4 v_tint, v_clip, v_uv;
varying vec2 v_kind;

// A finer mipmap than the nearest keeps small icons crisp.
const float sharper = -0.4;

vec4 shaded() {
  vec4 texel = texture2D(page, v_uv.xy, sharper);
  if (v_kind.x > 3.5) return vec4(clamp((texel.a - v_uv.z) * v_uv.w + 0.5, 0.0, 1.0));
  if (v_kind.x > 2.5) return vec4(1.0);
  if (v_kind.x > 1.5) return vec4(texel.a);
  if (v_kind.x > 0.5) return vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a);
  return texel;
}

float unclipped() {
  if (v_kind.y < 0.5) return 1.0;
  vec2 room = v_clip.zw - abs(v_clip.xy);
  if (v_kind.y < 1.5) return clamp(min(room.x, room.y) + 0.5, 0.0, 1.0);
  vec2 radii = max(v_clip.zw, 0.01);
  float inside = clamp((1.0 - length(v_clip.xy / radii)) * min(radii.x, radii.y), 0.0, 1.0);
  return v_kind.y < 2.5 ? inside : 1.0 - inside;
}

void main() {
  gl_FragColor = shaded() * v_tint * unclipped();
})";

struct vertex_attribute {
  const char* name;
  int count;
  GLenum type;
  bool normalised;
  std::size_t offset;
};

// An entry may span neighbouring fields of draw_vertex: place reads position and uv, kind reads
// mode and clip_shape, clip reads the clip's centre and half size. Moving those fields apart
// breaks the shader's input. An entry's index here is also its attribute location.
constexpr vertex_attribute attributes[] = {
    {"place", 4, GL_FLOAT, false, offsetof(draw_vertex, position)},
    {"tint", 4, GL_UNSIGNED_BYTE, true, offsetof(draw_vertex, tint)},
    {"kind", 2, GL_UNSIGNED_BYTE, false, offsetof(draw_vertex, mode)},
    {"glyph_edge", 2, GL_FLOAT, false, offsetof(draw_vertex, glyph_edge)},
    {"clip", 4, GL_FLOAT, false, offsetof(draw_vertex, clip_centre)},
};

constexpr int indices_per_quad = 6;

void attach_shader(unsigned program, GLenum stage_type, const char* source) {
  const unsigned shader = glCreateShader(stage_type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The program keeps an attached shader alive, so this only marks it to go when the program goes.
  // A failed compile is not noticed here; it makes the link fail, and link_program reports that.
  glDeleteShader(shader);
}

unsigned link_program() {
  const unsigned program = glCreateProgram();
  attach_shader(program, GL_VERTEX_SHADER, vertex_shader);
  attach_shader(program, GL_FRAGMENT_SHADER, fragment_shader);
  // Bound locations take effect at the next link, so this must come before it.
  for (unsigned i = 0; i < std::size(attributes); ++i) glBindAttribLocation(program, i, attributes[i].name);
  glLinkProgram(program);

  int linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 256> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw fatal_error(std::string("the graphics driver refused the shader: ") + reason.data());
  }
  return program;
}

// Two triangles share four corners that run in order round the quad: quad 1 yields 4, 5, 6, 4, 6,
// 7. The last quad, 8191, ends at index 32767, which fits in 16 bits.
std::vector<std::uint16_t> quad_indices() {
  std::vector<std::uint16_t> indices;
  for (std::size_t quad = 0; quad < draw_batch::max_quads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
  }
  return indices;
}

}  // namespace

renderer::renderer(font_set& fonts) : list_(fonts), program_(link_program()) {
  glUseProgram(program_);

  glyph_texture_ = make_texture();
  const std::vector<std::uint8_t> blank(glyph_cache::page_side * glyph_cache::page_side);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, glyph_cache::page_side, glyph_cache::page_side, 0, GL_ALPHA,
               GL_UNSIGNED_BYTE, blank.data());

  glGenBuffers(1, &vertex_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  const std::vector<std::uint16_t> indices = quad_indices();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
  for (unsigned i = 0; i < std::size(attributes); ++i) {
    const vertex_attribute& each = attributes[i];
    glEnableVertexAttribArray(i);
    // This remembers the vertex buffer that is bound now. draw_batch_quads replaces the contents
    // of that buffer but not the buffer itself, so the layout need not be set again.
    glVertexAttribPointer(i, each.count, each.type, each.normalised, sizeof(draw_vertex),
                          reinterpret_cast<const void*>(each.offset));
  }

  glEnable(GL_BLEND);
  // Colours already carry their alpha, so the source is added unscaled; scaling it again would
  // darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
}

renderer::~renderer() {
  glDeleteBuffers(1, &index_buffer_);
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteTextures(1, &glyph_texture_);
  glDeleteProgram(program_);
}

bool renderer::draw(stage& world, const viewport& area, bool wait) {
  list_.build(world, area.height / world.view.view().size().y);
  upload_glyphs();
  // Leaving before the clear keeps this frame from spoiling the last one. The fresh glyph cells
  // have reached their texture by then, even though nothing is shown.
  if (!pages_.fetch(list_.batches(), wait)) return false;

  glViewport(area.x, area.y, area.width, area.height);
  glClear(GL_COLOR_BUFFER_BIT);
  // The shader divides positions by this, so the view has to be centred on the origin, where its
  // upper corner equals half its size.
  glUniform2f(glGetUniformLocation(program_, "half_view"), list_.view().high.x, list_.view().high.y);
  glUniform1f(glGetUniformLocation(program_, "pixels_per_unit"), list_.pixels_per_unit());
  for (const draw_batch& batch : list_.batches()) draw_batch_quads(batch);
  return true;
}

void renderer::upload_glyphs() {
  glBindTexture(GL_TEXTURE_2D, glyph_texture_);
  for (const glyph_cache::fresh_cell& cell : list_.glyphs.take_fresh()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, cell.x, cell.y, glyph_cell::side, glyph_cell::side, GL_ALPHA, GL_UNSIGNED_BYTE,
                    cell.distances.data());
  }
}

void renderer::draw_batch_quads(const draw_batch& batch) {
  const bool is_picture = batch.page && batch.page != &list_.glyphs.page;
  // A fill has no page, but the shader samples one regardless, so the glyph texture is bound and
  // the sample goes unused.
  glBindTexture(GL_TEXTURE_2D, is_picture ? pages_.texture_of(batch.page) : glyph_texture_);
  glBufferData(GL_ARRAY_BUFFER, batch.vertices.size() * sizeof(draw_vertex), batch.vertices.data(), GL_STREAM_DRAW);
  // The indices start at offset 0 of the bound index buffer, which covers max_quads quads, so a
  // batch must not hold more.
  glDrawElements(GL_TRIANGLES, batch.covered.size() * indices_per_quad, GL_UNSIGNED_SHORT, nullptr);
}

bool renderer::save_picture(stage& world, const viewport& area, const std::string& file) {
  draw(world, area, true);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
      SDL_CreateRGBSurfaceWithFormat(0, area.width, area.height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!picture) return false;
  // OpenGL counts rows from the bottom.
  for (int row = 0; row < area.height; ++row) {
    glReadPixels(area.x, area.y + area.height - 1 - row, area.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 static_cast<std::uint8_t*>(picture->pixels) + row * picture->pitch);
  }
  return IMG_SavePNG(picture.get(), file.c_str()) == 0;
}

}  // namespace orvanta
