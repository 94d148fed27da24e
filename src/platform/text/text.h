// Rich text, set in its object's rectangle. The tint is the colour of whatever no <color> tag covers; its alpha
// applies to all of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/graphic.h"
#include "platform/text/text_layout.h"

namespace orvanta {

class text : public graphic {
 public:
  using graphic::graphic;

  text_style style;
  float outline = 0;  // In world units; at most a fifth of the size.
  colour outline_tint = colours::black;

  // Shows all of it.
  void set(std::string_view markup);
  void set(int number) { set(std::to_string(number)); }
  const std::string& markup() const { return markup_; }

  // For typing text in: the rest keeps its place but is not drawn. Line breaks count as characters, tags do not.
  void show_only(int characters) { shown_characters_ = characters; }
  int character_count() const { return static_cast<int>(layout().characters.size()); }
  std::string shown_text() const;

  // Where every character lies, in the object's space.
  const text_layout& layout() const;
  // The centre of each character other than a line break.
  std::vector<vec2> glyph_centres() const;

  void draw(draw_list& list, const placement& place) const override;

 private:
  std::size_t shown_count() const;

  std::string markup_;
  std::optional<int> shown_characters_;

  mutable std::optional<text_layout> layout_;
  mutable text_style laid_out_style_;
  mutable vec2 laid_out_size_{0};
};

}  // namespace orvanta
