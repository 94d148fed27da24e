/*
 * Builds one whole game and drives it frame by frame. The member initialisers make the services,
 * the stage and the main scene; the constructor's body then starts the rumours and registers the
 * components of each room. After that run_frame gives the server, the store, the stage and the
 * audio their turns, and set_focus pauses or resumes the sound and tells the backend controller.
 */
#include "app/game.h"

#include "app/wiring.h"
#include "flow/main/camera_fit.h"
#include "platform/audio/audio_device.h"
#include "platform/device/device_services.h"
#include "platform/device/settings.h"
#include "platform/net/backend.h"
#include "platform/scene/frame_time.h"
#include "platform/store/save_store.h"
#include "state/data.h"

namespace orvanta {
namespace {

// The rumour service knows nothing of the stage, so this takes its step for it.
class rumour_step : public component {
 public:
  rumour_step(object& owner, voice_controller& rumours) : component(owner), voice1(rumours) {}

  void on_update() override { voice1.update(); }

 private:
  voice_controller& voice1;
};

}  // namespace

// Members are initialised in the order of their declaration in the class, and later ones use
// earlier ones, so moving a declaration can break this. The announcer gets a game whose main1 does
// not exist yet; it may show nothing until the initialisers are done, and voice1 starts only in
// the body.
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
      sound1(stage1.root().add_child("sound"), outside.audio, *data1),
      announcer(*this),
      voice1(*data1, announcer),
      own_adverts(stage1),
      ads_cont1(outside.adverts ? *outside.adverts : own_adverts, outside.chosen, outside.log),
      main1(open_main_scene()),
      backend_cont1(main1.self.add<backend_controller>(outside.server, *data1, voice1, sound1)) {
  // Both need the saved game, which the main controller has loaded by now.
  sound1.set_volume();
  voice1.start();
  main1.self.add<rumour_step>(voice1);

  wire_main(*this);
  wire_rumours(*this);
  wire_map(*this);
  wire_look(*this);
  wire_story(*this);
  wire_script(*this);
  wire_events(*this);
  wire_menus(*this);
}

// Runs while main1 is still being initialised, so this and wire_panels may use only members
// declared before it. That is why the panels are registered apart from the other components.
main_controller& game::open_main_scene() {
  stage1.view = fit_camera(outside.screen.width, outside.screen.height);
  stage1.check_layouts();
  wire_panels(*this);
  object& controllers = stage1.add_scene("main").find("script_controller_main");
  return controllers.add<main_controller>(*data1, sprites, effect1, sound1, voice1, outside.device);
}

// Defined here because deleting data1 needs the complete type from state/data.h.
game::~game() = default;

// The server and the store go before the stage, so whatever they deliver is there for the same
// frame. Audio advances by the fixed frame_seconds, not by measured time.
void game::run_frame(const input_frame& input) {
  outside.server.poll();
  outside.store.answer_finished();
  stage1.run_frame(input);
  outside.audio.update(frame_seconds);
}

void game::set_focus(bool focused) {
  if (focused) {
    outside.audio.resume();
  } else {
    outside.audio.pause();
  }
  backend_cont1.focus_changed(focused);
}

}  // namespace orvanta
