/*
 * Registers the components that show messages, marked-up text, hints and notices, with the
 * services each one needs.
 */
#include "app/game.h"
#include "app/wiring.h"
#include "script/ruby_text.h"
#include "script/script_message.h"
#include "script/text_info.h"
#include "script/widgets/script_btn_treasure.h"
#include "script/widgets/script_notification.h"
#include "script/widgets/script_panel_hint.h"

namespace orvanta {

void wire_script(game& played) {
  stage& world = played.stage1;
  data& data1 = *played.data1;
  world.define_component<script_message>("script_message", played.main1, played.ads_cont1);
  world.define_component<ruby_text>("ruby_text", data1, played.sprites);
  world.define_component<text_info>("text_info", data1, played.sound1);
  // Needs no services: rumour_presenter sets its text on the instance before calling disp_start.
  world.define_component<script_notification>("script_notification");
  world.define_component<script_panel_hint>("script_panel_hint", data1, played.sprites);
  world.define_component<script_btn_treasure>("script_btn_treasure", data1, played.sprites);
}

}  // namespace orvanta
