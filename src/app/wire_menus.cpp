/*
 * Registers the components of the item box, player sheet, hints, shop and other menus. The item
 * box, the hint mode and the shop receive the whole main controller, while the rest get just the
 * services passed to them here, such as the data, sprites, sound or device.
 */
#include "app/game.h"
#include "app/wiring.h"
#include "menus/hints/hint_view.h"
#include "menus/hints/mode_hint.h"
#include "menus/item_box/animal_note.h"
#include "menus/item_box/item_box.h"
#include "menus/other/mode_other.h"
#include "menus/other/panel_news.h"
#include "menus/player_sheet/player_info.h"
#include "menus/shop/mode_shop.h"
#include "menus/shop/panel_shopitem.h"

namespace orvanta {

void wire_menus(game& played) {
  stage& world = played.stage1;
  data& data1 = *played.data1;
  device_services& device = played.outside.device;
  world.define_component<item_box>("item_box", played.main1);
  world.define_component<animal_note>("animal_note", data1);
  world.define_component<animal_one>("animal_one", data1, played.sprites);
  world.define_component<player_info>("player_info", data1, played.sound1);
  world.define_component<mode_hint>("mode_hint", played.main1);
  world.define_component<hint_view>("hint_view", data1, played.sound1);
  world.define_component<mode_other>("mode_other", data1, played.sound1, device, played.outside.chosen);
  world.define_component<panel_news>("panel_news", data1, played.sprites, device);
  world.define_component<script_panel_staff>("script_panel_staff", played.sound1);
  // Takes the same ads_cont1 that wire_script gives to script_message, so the shop and the
  // messages share one advert controller.
  world.define_component<mode_shop>("mode_shop", played.main1, played.ads_cont1);
  world.define_component<panel_shopitem>("panel_shopitem", data1, played.sprites);
}

}  // namespace orvanta
