/*
 * Registers the components of the events with the stage, each under the name that layouts use for
 * it. Three of them also receive the main controller, so this can run only once main1 exists; the
 * others are registered with no further arguments.
 */
#include "app/game.h"
#include "app/wiring.h"
#include "events/battle/event_battle.h"
#include "events/event_animal.h"
#include "events/event_finds.h"
#include "events/event_human.h"
#include "events/key_panel.h"
#include "events/script_get_coin.h"
#include "events/special/event_special.h"

namespace orvanta {

// A layout finds a component by the text given here, so renaming a class means keeping this text
// or changing the layouts with it.
void wire_events(game& played) {
  stage& world = played.stage1;
  world.define_component<event_standard>("event_standard", played.main1);
  world.define_component<event_battle>("event_battle");
  world.define_component<event_special>("event_special");
  world.define_component<event_animal>("event_animal");
  world.define_component<event_human>("event_human");
  world.define_component<event_get_gold>("event_get_gold");
  world.define_component<event_get_item>("event_get_item");
  world.define_component<key_panel>("key_panel");
  world.define_component<script_enemy>("script_enemy", played.main1);
  world.define_component<script_get_coin>("script_get_coin", played.main1);
}

}  // namespace orvanta
