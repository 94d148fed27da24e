/*
 * Turns the tags of a text into live objects and keeps them on their marker glyphs. Enabling
 * substitutes the text, rewrites its tags and makes one object for each; disabling destroys them.
 * The places are worked out again on each update, so the objects follow the glyphs when the layout
 * changes.
 */
#include "script/ruby_text.h"

#include <algorithm>

#include "platform/text/text.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {
namespace {

using enum insert_deco;

constexpr float panel_scale = 1.1f;

struct decoration_template {
  insert_deco type;
  std::string_view path;
  // Set only for the panels that show a number; null means there is no value to fill in.
  int item_parameter::*stat = nullptr;
};

// Needs an entry for every type that replace_inline_tags can report, because make_decoration uses
// the result of its search without a test.
constexpr decoration_template templates[] = {
    {IMAGE, "prefab/pf_img"},
    {BAR, "prefab/pf_panel_bar"},
    {TITLE, "prefab/pf_text_title"},
    {PANEL_ATK, "prefab/pf_panel_atk", &item_parameter::attack_p},
    {PANEL_DEF, "prefab/pf_panel_def", &item_parameter::defence_p},
    {PANEL_ROC, "prefab/pf_panel_rock", &item_parameter::atkrock_p},
    {PANEL_REC, "prefab/pf_panel_recover", &item_parameter::recover_p},
    {PANEL_DUR, "prefab/pf_panel_durable", &item_parameter::durable_p},
    {PANEL_GHO, "prefab/pf_panel_ghost", &item_parameter::atkghost_p},
    {PANEL_SPO, "prefab/pf_panel_spoil"},
    {HINT1S, "prefab/pf_hint_win1s"},
    {HINT2S, "prefab/pf_hint_win2s"},
    {HINT1M, "prefab/pf_hint_win1m"},
    {HINT2M, "prefab/pf_hint_win2m"},
    {HINT1F, "prefab/pf_hint_win1f"},
    {HINT2F, "prefab/pf_hint_win2f"},
    {HINT0, "prefab/pf_hint_win0"},
};

}  // namespace

ruby_text::ruby_text(object& owner, data& state, const sprite_sheets& sheets)
    : component(owner), data1(state), sheets_(sheets), text_(owner.get<text>()) {}

// The rewritten text replaces the tagged one, so enabling again without setting new contents finds
// no tags and makes no decorations.
void ruby_text::on_enable() {
  std::string t1 = data1.replace_text(text_.markup());
  imginfo = replace_inline_tags(t1, [this](std::string_view name) { return sheets_.sprite_data(name); });
  text_.set(t1);
  for (insert_info& info : imginfo) info.pf_img = make_decoration(info);
  place_decorations();
}

void ruby_text::on_disable() {
  for (const insert_info& info : imginfo) {
    if (info.pf_img) info.pf_img->destroy();
  }
  imginfo.clear();
}

object& ruby_text::make_decoration(const insert_info& info) {
  const decoration_template& kind = *std::ranges::find(templates, info.type, &decoration_template::type);
  object& made = self.instantiate(kind.path);
  if (info.type == IMAGE) {
    image& picture = made.get<image>();
    picture.picture = info.sp1;
    // Centred on the marker, wherever the sprite's own pivot is.
    picture.fit = image_fit::contain;
    // The object takes the sprite's full size and the scale then brings it to the height asked
    // for: 96 by 96 at 0.5 shows as 48 by 48.
    if (info.sp1) made.size = info.sp1->size;
    made.set_scale(info.scale);
  }
  if (is_between(info.type, PANEL_ATK, PANEL_SPO)) made.set_scale(panel_scale);
  // Reads the stat of the item that is current at this moment; a later change of item shows only
  // once the decorations are made again.
  if (kind.stat) made.find<text>("value").set(data1.item_p[data1.current_item].*kind.stat);
  // Picture and caption are optional in a template, so these two lookups serve all types alike.
  if (object* picture = made.try_find("picture")) picture->get<image>().picture = info.sp1;
  if (object* caption = made.try_find("caption")) caption->get<text>().set(info.subtext);
  return made;
}

void ruby_text::place_decorations() {
  if (imginfo.empty()) return;
  const std::vector<vec2> mojipos = text_.glyph_centres();
  for (const insert_info& info : imginfo) {
    // A marker without a glyph centre leaves its decoration where it was.
    if (info.pf_img && info.num1 < std::ssize(mojipos)) info.pf_img->position = {mojipos[info.num1], 0};
  }
}

// The order matters: hiding destroys the old decorations, and showing reads the new markup, which
// must be in place by then.
void set_decorated(text& target, std::string_view markup) {
  target.set_active(false);
  target.set(markup);
  target.set_active(true);
}

}  // namespace orvanta
