// One whole game: its services, wired to each other and to the scenes. Everything that reaches outside the process is
// handed in, so a run is a function of its seed, its start time and the touches.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/rumour_presenter.h"
#include "flow/main/main_controller.h"
#include "flow/online/Adscontrol.h"
#include "flow/online/backend_controller.h"
#include "flow/online/house_adverts.h"
#include "platform/base/random_source.h"
#include "platform/device/window.h"
#include "platform/device/window_loop.h"
#include "platform/scene/asset_store.h"
#include "platform/scene/stage.h"
#include "platform/text/font_set.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "presentation/sprite_sheets.h"
#include "rumours/voice_controller.h"

namespace orvanta {

class device_clock;
class device_services;
class logger;
class save_store;
struct settings;

// All of it must outlive the game.
struct game_environment {
  logger& log;
  const settings& chosen;
  const device_clock& clock;
  save_store& store;
  device_services& device;
  backend& server;
  audio_device& audio;
  advert_service* adverts = nullptr;  // Null: the game shows its own house card.
  std::string asset_folder;
  screen_size screen;
  std::int32_t seed = 0;
};

class game final : public application {
 public:
  explicit game(game_environment environment);
  ~game() override;

  stage& world() override { return stage1; }
  void run_frame(const input_frame& input) override;
  void set_focus(bool focused) override;

  const game_environment outside;
  random_source random;
  asset_store assets;
  font_set fonts;
  const std::unique_ptr<data> data1;
  sprite_sheets sprites;
  stage stage1;
  effect_controller effect1;
  sound_controller sound1;
  rumour_presenter announcer;
  voice_controller voice1;
  house_adverts own_adverts;
  Adscontrol ads_cont1;
  main_controller& main1;
  backend_controller& backend_cont1;

 private:
  main_controller& open_main_scene();
};

}  // namespace orvanta
