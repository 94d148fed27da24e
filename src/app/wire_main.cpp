/*
 * Registers the icon and counter panels in wire_panels, and the sound settings, advert card and
 * system panels in wire_main. The two are apart because they run at different times: the first
 * while the main scene is still to be made, the second when all controllers are there.
 */
#include "app/game.h"
#include "app/wiring.h"
#include "flow/main/sound_settings.h"
#include "flow/online/house_adverts.h"
#include "flow/online/system_panels.h"
#include "menus/panels/counters.h"
#include "menus/panels/panel_good.h"
#include "menus/panels/panel_hp.h"
#include "presentation/script_item_icon.h"

namespace orvanta {

// The game's main1 and backend_cont1 are not initialised yet when this runs, so a component that
// needs either belongs in wire_main.
void wire_panels(game& played) {
  stage& world = played.stage1;
  data& data1 = *played.data1;
  world.define_component<script_item_icon>("script_item_icon", data1, played.sprites, played.effect1, played.sound1);
  world.define_component<panel_gold>("panel_gold", data1);
  world.define_component<panel_frog>("panel_frog", data1);
  world.define_component<panel_item>("panel_item", data1, played.sprites);
  world.define_component<panel_hp>("panel_hp", data1, played.sprites);
  world.define_component<panel_good>("panel_good", played.sprites);
}

void wire_main(game& played) {
  stage& world = played.stage1;
  world.define_component<sound_settings>("sound_settings", *played.data1, played.effect1, played.sound1);
  world.define_component<advert_card>("advert_card", played.main1);
  world.define_component<script_panel_error>("script_panel_error", played.main1, played.backend_cont1);
  world.define_component<script_panel_version>("script_panel_version", played.main1, played.outside.device,
                                               played.outside.chosen);
}

}  // namespace orvanta
