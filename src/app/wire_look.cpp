/*
 * Registers mode_look and lets the main controller ask whether the look screen is in mid action.
 */
#include "app/game.h"
#include "app/wiring.h"
#include "flow/look/mode_look.h"

namespace orvanta {

void wire_look(game& played) {
  stage& world = played.stage1;
  world.define_component<mode_look>("mode_look", played.main1);
  played.main1.screen_busy_checks.emplace_back([&world] {
    // Looked up at each call, so an absent look controller counts as not busy.
    const mode_look* look1 = world.find<mode_look>("script_controller_look");
    return look1 && look1->in_mid_action();
  });
}

}  // namespace orvanta
