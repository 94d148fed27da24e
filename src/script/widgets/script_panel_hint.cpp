/*
 * Fills one row of the hint book from the hint table and the player's progress, and turns a tap
 * into a request for the hint view. disp must run first, as it stores the number that
 * open_hint_view later uses to find the hint.
 */
#include "script/widgets/script_panel_hint.h"

#include "menus/panels/drag_scroll.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {
namespace {

// Values of hint_have; with any other, disp shows no "mark_new".
constexpr int hint_unread = 1;
constexpr int hint_read = 2;

// Empty for a kind that has none.
std::string_view icon_of(hint_type kind) {
  switch (kind) {
    using enum hint_type;
    case RULE: return "menu_icon69";
    case TECH: return "menu_icon71";
    case KODAI:
    case MORI:
    case HIGH: return "menu_icon70";
    default: return {};
  }
}

}  // namespace

script_panel_hint::script_panel_hint(object& owner, data& state, const sprite_sheets& sheets)
    : component(owner),
      data1(state),
      sheets_(sheets),
      title(owner.find<text>("title")),
      img_icon(owner.find<image>("img_icon")),
      img_new(owner.find<image>("img_new")),
      img_item(owner.find<image>("img_item")),
      img_waku(owner.find<image>("img_waku")) {
  owner.get<button>().on_click = [this] { open_hint_view(); };
}

void script_panel_hint::disp(int num) {
  const hint_parameter& hint = data1.hint_p[num];
  hint_number = num;
  self.name = fmt::format("hint{}", num);
  title.set(hint.title);
  const std::string_view icon = icon_of(hint.type);
  img_icon.picture = icon.empty() ? nullptr : sheets_.sprite_data(icon);

  // A hint without an item can never count as won.
  const bool treasure_won = hint.item != item_type::NONE && data1.player1.owns(hint.item);
  img_waku.tint = data1.color(treasure_won ? color_name::CREAM_DARK : color_name::CREAM);
  img_item.set_active(treasure_won);
  // Hidden first, so that a row filled again does not keep the mark of its former hint.
  img_new.set_active(false);
  // A won treasure goes before an unread hint, so such a row shows "mark_get" even if it was never
  // opened.
  if (treasure_won) {
    img_item.picture = sheets_.sprite_data(data1.item_p[hint.item].img);
    show_mark("mark_get");
  } else if (data1.player1.hint_have[num] == hint_unread) {
    show_mark("mark_new");
  }
}

void script_panel_hint::show_mark(std::string_view sprite_name) {
  img_new.picture = sheets_.sprite_data(sprite_name);
  img_new.set_active(true);
}

void script_panel_hint::open_hint_view() {
  // A drag that ends on the row is meant to scroll, not to open it.
  if (touch_was_drag(data1)) return;
  data1.sub_next = submode::HINT_VIEW;
  data1.current_hint = hint_number;
  // A reference, so the change lands in the player's own record. Only unread turns to read; other
  // values stay.
  int& held = data1.player1.hint_have[hint_number];
  if (held == hint_unread) held = hint_read;
}

}  // namespace orvanta
