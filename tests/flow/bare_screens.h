// A game in which every screen other than the main scene and the volume screen is an empty scene, so that the main loop
// is tested alone.
#pragma once

#include <filesystem>

#include <gmock/gmock.h>

#include "support/playing.h"
#include "support/temp_folder.h"

namespace orvanta {

class bare_screens : public testing::Test {
 protected:
  bare_screens() {
    namespace fs = std::filesystem;
    const fs::path real = options.find_assets();
    for (const char* entry : {"art", "data", "prefab", "sound", "settings.json"}) {
      fs::create_symlink(real / entry, assets_ / entry);
    }
    fs::create_directory(assets_ / "scenes");
    for (const std::string scene : {"scenes/main.xml", "scenes/sub_sound.xml"}) {
      fs::create_symlink(real / scene, assets_ / scene);
    }
    for (const std::string scene :
         {"title", "mode_other", "mode_voice", "mode_move", "mode_hint", "mode_shop", "mode_look", "ending",
          "sub_itembox", "sub_area", "player_info", "sub_hint", "sub_textinfo"}) {
      assets_.write("scenes/" + scene + ".xml", "<object/>");
    }
    options.asset_folder = assets_.path();
  }

  // The title's first frame. The mist only counts its starts.
  void launch() {
    game = seasoned_game(options);
    main1().start_mist = [this] {
      ++mist_starts;
      data1().flg_mist_active = true;
    };
    game->step();
  }

  // Connected, with the sounds loaded, and at rest on the world map.
  void launch_to_map() {
    launch();
    game->played().backend_cont1.start_connect_all();
    game->step_until([this] {
      game->played().sound1.se_data_load();
      return data1().backend_success_all && data1().se_load_complete == sound_controller::SEMAX;
    });
    switch_to(gamemode::MOVE);
    game->sounds.clear();
  }

  void switch_to(gamemode mode) {
    data1().mode_next = mode;
    game->step(60);
  }

  // Within the present hour.
  void set_clock(int minute, int second) {
    const date_time now = game->clock.now();
    using namespace std::chrono;
    game->clock.advance(floor<hours>(now) + minutes(minute) + seconds(second) - now);
  }

  data& data1() { return game->data1(); }
  main_controller& main1() { return game->played().main1; }
  object& part(std::string_view name) { return main1().canvas1.find(name); }

  driver_options options;
  std::unique_ptr<driver> game;
  int mist_starts = 0;

 private:
  temp_folder assets_;
};

}  // namespace orvanta
