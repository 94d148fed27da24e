/*
 * Fills one treasure button from the item table, choosing its tint, picture and scale by whether
 * the player owns the item.
 */
#include "script/widgets/script_btn_treasure.h"

#include "platform/text/text.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {

script_btn_treasure::script_btn_treasure(object& owner, data& state, const sprite_sheets& sheets)
    : component(owner),
      data1(state),
      sheets_(sheets),
      img_item(owner.find<image>("img_item")),
      text_name(owner.find<text>("text_name")) {}

void script_btn_treasure::setting(item_type item) {
  disp_item = item;
  set_active(item != item_type::NONE);
  // Leaves before the item table is read, so a hidden button keeps its last picture and name.
  if (item == item_type::NONE) return;

  const bool owned = data1.player1.owns(item);
  self.look()->tint = data1.color(owned ? color_name::TREASURE_BTN : color_name::TREASURE_RANK1);
  img_item.picture = sheets_.sprite_data(owned ? data1.item_p[item].img : "question");
  img_item.self.set_scale(owned ? 1 : 0.5f);
  // The name is shown even while the picture is still the question mark.
  text_name.set(data1.item_p[item].dispname);
}

}  // namespace orvanta
