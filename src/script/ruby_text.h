// Pictures, titles, bars, stat panels and hint windows set into a long text by tags such as [IMG:name] and [P_ATTACK].
// It goes on the text's own object and rewrites the text whenever it is enabled: set the text, then hide and show it.
#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "script/inline_tags.h"

namespace orvanta {

class data;
class sprite_sheets;
class text;

class ruby_text : public component {
 public:
  ruby_text(object& owner, data& state, const sprite_sheets& sheets);

  void on_enable() override;
  void on_disable() override;
  void on_update() override { place_decorations(); }

  std::vector<insert_info> imginfo;

 private:
  object& make_decoration(const insert_info& info);
  void place_decorations();

  data& data1;
  const sprite_sheets& sheets_;
  text& text_;
};

// Gives a text that carries a ruby_text new contents, and has its decorations made anew.
void set_decorated(text& target, std::string_view markup);

}  // namespace orvanta
