#include "app/game.h"

#include "platform/audio/audio_device.h"
#include "platform/device/device_services.h"
#include "platform/device/settings.h"
#include "platform/net/backend.h"
#include "platform/scene/frame_time.h"
#include "presentation/script_item_icon.h"
#include "state/data.h"

namespace orvanta {

game::game(game_environment environment)
    : outside(std::move(environment)),
      random(outside.seed),
      assets(outside.asset_folder),
      fonts(outside.chosen.font_paths),
      data1(std::make_unique<data>(outside.log, random, outside.clock, outside.store,
                                   tables_in_folder(outside.asset_folder), outside.device.identifier())),
      sprites(assets),
      stage1(assets, fonts),
      effect1(stage1.root().add_child("effects"), *data1, sprites),
      sound1(stage1.root().add_child("sound"), outside.audio, *data1) {
  stage1.define_component<script_item_icon>("script_item_icon", *data1, sprites, effect1, sound1);
}

game::~game() = default;

void game::run_frame(const input_frame& input) {
  outside.server.poll();
  stage1.run_frame(input);
  outside.audio.update(frame_seconds);
}

void game::set_focus(bool focused) {
  if (focused) {
    outside.audio.resume();
  } else {
    outside.audio.pause();
  }
}

}  // namespace orvanta
