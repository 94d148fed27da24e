/*
 * Draws one pot of the shelf from the offer in item. The caller sets item first and then calls
 * disp, which switches between the open and the taken look and, for an open pot, fills in the
 * name, picture, contents and price.
 */
#include "menus/shop/panel_shopitem.h"

#include <fmt/core.h>

#include "platform/text/text.h"
#include "presentation/script_item_icon.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {
namespace {

// Up to three icons stand in one row; more keep the places that the layout gives them.
constexpr int row_length = 3;
constexpr float row_y = 24;
// The first index is the number of icons less one. Each row is centred on 48: two icons stand at
// -32 and 128, three at -92, 48 and 188.
constexpr float row_x[row_length][row_length] = {{48}, {-32, 128}, {-92, 48, 188}};

}  // namespace

panel_shopitem::panel_shopitem(object& owner, data& state, const sprite_sheets& sheets)
    : component(owner),
      data1(state),
      sheets_(sheets),
      name1(owner.find<text>("name1")),
      price(owner.find<text>("price")),
      textsub(owner.find<text>("textsub")),
      img_box(owner.find<image>("img_box")),
      obj_onoff(owner.find("obj_onoff")),
      img_movie(owner.find("img_movie")),
      sold_out_(owner.find("sold_out")) {
  // The icon objects are numbered from 1, the array from 0.
  for (int i = 0; i < shop_priset::most_items; ++i) {
    pf_item[i] = &owner.find<script_item_icon>(fmt::format("pf_item{}", i + 1));
  }
}

void panel_shopitem::disp(bool onoff) {
  for (const char* back : {"back1", "back2", "back3"}) self.find<image>(back).tint = data1.ToColor(item.col16h);
  img_movie.set_active(onoff && item.type == boxtype::MOVIE);
  obj_onoff.set_active(onoff);
  sold_out_.set_active(!onoff);
  // A taken pot keeps its old texts and icons, since only the parts switched above change.
  if (!onoff) return;

  name1.set(item.name);
  img_box.picture = sheets_.sprite_data(item.img);
  disp_contents();
  disp_price();
}

void panel_shopitem::disp_contents() {
  const int count = item.item_count();
  for (int i = 0; i < shop_priset::most_items; ++i) {
    // All six icons are set, the empty ones with NONE and 0, so nothing stays from an earlier
    // offer.
    pf_item[i]->disp_item(item.items[i].item, item.items[i].val);
    // With two items the second goes to row_x[1][1], which is 128. A count of 0 never reaches the
    // table, because i < count fails first.
    if (i < count && count <= row_length) pf_item[i]->self.position = {row_x[count - 1][i], row_y, 0};
  }
}

void panel_shopitem::disp_price() {
  switch (item.type) {
    case boxtype::GOLD:
      textsub.set("ゴールドと交換します");
      price.set(fmt::format("{}Ｇ", item.price));
      break;
    case boxtype::EVILCOIN:
      textsub.set("マモノコインと交換します");
      price.set(fmt::format("{}コイン", item.price));
      break;
    case boxtype::MOVIE:
      textsub.set("広告を見ると入手できます");
      // An advert has no price, so the text is emptied.
      price.set("");
      break;
    case boxtype::NONE: break;
  }
}

}  // namespace orvanta
