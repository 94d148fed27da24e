/*
 * Registers the rumour views and the map's components with the stage. wire_map also gives the main
 * controller two callbacks: one tells whether the map is busy, the other starts the mist.
 */
#include "app/game.h"
#include "app/wiring.h"
#include "flow/move/area_view.h"
#include "flow/move/mist_proc.h"
#include "flow/move/mode_move.h"
#include "flow/move/script_land_info.h"
#include "flow/move/script_moveline.h"
#include "rumours/mode_voice.h"
#include "rumours/voice_views.h"
#include "state/data.h"

namespace orvanta {

void wire_rumours(game& played) {
  stage& world = played.stage1;
  data& data1 = *played.data1;
  world.define_component<script_voice>("script_voice", data1, played.sprites, played.effect1, played.sound1);
  world.define_component<script_voice_type2>("script_voice_type2", data1, played.sprites);
  world.define_component<script_voice_type3>("script_voice_type3", data1, played.sprites, played.sound1);
  world.define_component<script_voice_type4>("script_voice_type4", data1, played.sprites);
  world.define_component<mode_voice>("mode_voice", played.voice1, played.sprites, played.sound1);
}

void wire_map(game& played) {
  stage& world = played.stage1;
  main_controller& main1 = played.main1;
  world.define_component<mode_move>("mode_move", main1);
  world.define_component<area_view>("area_view", main1);
  world.define_component<script_land_info>("script_land_info", *played.data1);
  world.define_component<script_moveline>("script_moveline");
  // The map is looked up anew at each call, so the check holds no pointer to a mode_move that may
  // be gone, and no map means not busy.
  main1.screen_busy_checks.push_back([&world] {
    const mode_move* map = mode_move::on(world);
    return map && map->is_busy();
  });

  // Unlike the components above, this one is made at once, on the main controller's own object.
  // The callback below holds a reference to it, so it must stay there as long as start_mist can be
  // called.
  mist_proc& mist = main1.self.add<mist_proc>(main1, main1.self.scene().instantiate("prefab/pf_mist_show"));
  main1.start_mist = [&mist] { mist.start_mist(); };
}

}  // namespace orvanta
