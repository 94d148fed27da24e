// Finds the decoration tags of a long text and puts in their place the blanks that keep room for them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enumeration.h"
#include "platform/base/handle.h"

namespace orvanta {

class object;
struct sprite;

ORVANTA_ENUM(insert_deco, NONE, IMAGE, BAR, TITLE, PANEL_ATK, PANEL_DEF, PANEL_ROC, PANEL_REC, PANEL_DUR, PANEL_GHO,
             PANEL_SPO, HINT1S, HINT2S, HINT1M, HINT2M, HINT1F, HINT2F, HINT0);

inline constexpr int INSERTMAX = 20;

struct insert_info {
  insert_deco type = insert_deco::NONE;
  int num1 = 0;  // The marker's place among the glyphs; line breaks and markup make none.
  std::string subtext;
  float scale = 1;
  const sprite* sp1 = nullptr;
  handle<object> pf_img;
};

using sprite_lookup = std::function<const sprite*(std::string_view name)>;

// Rewrites the first INSERTMAX tags of `markup`, and answers their decorations in the order of the text.
std::vector<insert_info> replace_inline_tags(std::string& markup, const sprite_lookup& find_sprite);

}  // namespace orvanta
