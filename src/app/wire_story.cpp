/*
 * Registers the title, tuto_mes and ending with the main controller; the title also gets the
 * backend controller and the device.
 */
#include "app/game.h"
#include "app/wiring.h"
#include "flow/story/ending.h"
#include "flow/story/title.h"
#include "flow/story/tuto_mes.h"

namespace orvanta {

void wire_story(game& played) {
  stage& world = played.stage1;
  world.define_component<title>("title", played.main1, played.backend_cont1, played.outside.device);
  world.define_component<tuto_mes>("tuto_mes", played.main1);
  world.define_component<ending>("ending", played.main1);
}

}  // namespace orvanta
